/*
 * Sets the titles of a two-tab window and supplies the page for each tab, opening on the
 * enhancement page unless the arguments name another.
 */
#include "uiscript/window/enhancement/UniverseLabWindow.h"

#include "app/data/EventType.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"
#include "uiscript/window/enhancement/MechaEnhancementCanvas.h"
#include "uiscript/window/enhancement/UniverseCopyCanvas.h"

namespace ironshoal {
namespace {

constexpr int TITLE = 1305;
constexpr int ENHANCEMENT = 1306;
constexpr int COPIES = 1307;

} // namespace

void UniverseLabWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(TITLE));
    setMenuTitlebyIndex(UniverseLabArguments::Enhancement, display::trans(ENHANCEMENT));
    setMenuTitlebyIndex(UniverseLabArguments::Copies, display::trans(COPIES));
    playerUIEffect();
}

void UniverseLabWindow::windowUpdata(const UniverseLabArguments& arguments) {
    turnPage(arguments.page.value_or(UniverseLabArguments::Enhancement));
}

// Any index other than `Copies` gives the enhancement page.
Ref<Page> UniverseLabWindow::createPageByIndex(int tab) {
    if (tab == UniverseLabArguments::Copies) {
        return create<UniverseCopyCanvas>();
    }
    return create<MechaEnhancementCanvas>();
}

void UniverseLabWindow::exitClickListener() {
    // Tells listeners on leaving, rather than after each raise, that the player's power may have
    // changed; delivery waits for the next frame.
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

} // namespace ironshoal
