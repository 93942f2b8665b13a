/// The head of the game's dialogs: the notice mark and the title beside it, centred as a pair on the panel's top band.
#pragma once

#include "base/Ref.h"

#include <string>

namespace ironshoal {

class Node;
class Text;

/// The height of the band at the top of a dialog's panel that the title stands in.
inline constexpr float POPUP_TITLE_HEIGHT = 66;

/// Puts the title on the band at the top of the panel, whose size must be final. Gives the title's label.
Ref<Text> addPopupTitle(Node& panel, std::string title);

} // namespace ironshoal
