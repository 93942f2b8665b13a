#include "command/windows/SystemWindows.h"
#include "gallery/Gallery.h"

namespace ironshoal {

SHOT(HelpsystemWindow) {
    game.login();
    game.tap("btn_icon_help");
}

} // namespace ironshoal
