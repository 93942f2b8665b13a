/// A number that floats to a place and fades away.
#pragma once

#include "engine/TextAtlas.h"

#include <optional>

// The fight scene has a class of the same name.
namespace ironshoal::label {

class fightLabel : public TextAtlas {
public:
    fightLabel();

    /// The label removes itself at the end.
    void floatTo(Vec2 target, std::optional<std::string_view> text = std::nullopt);
};

} // namespace ironshoal::label
