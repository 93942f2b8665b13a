/// How a window opens: its title flickers on, and its content is uncovered from the top down behind a line of light.
#pragma once

#include "engine/Node.h"

#include <optional>

namespace ironshoal {

/// The image behind a window, for this design size.
std::string windowBackground();

struct OpeningEffect {
    Ref<Node> titleBackground;
    Ref<Node> titleTextBackground;
    Ref<Node> titleLabel;
    Ref<Node> closeButton;
    /// Any list, even an empty one, holds the uncovering back a little.
    std::optional<std::vector<Ref<Node>>> risingNodes;
    Size coverSize;
    Callback<> done;
    std::string coverImage = windowBackground();
};

/// No tap lands until it has ended, or the window has gone.
void uieffect(Node& window, OpeningEffect effect);

} // namespace ironshoal
