#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "framework/Flags.h"
#include "framework/debug/DebugUI.h"
#include "framework/display.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/mComponent/ScrollScreenMsg.h"
#include "gallery/Gallery.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

/// Overlays are never seen over nothing: they are shown over the sample base's city, as a player meets them.
void openBackdrop(Driver& game) {
    gallery::enterCity(game);
    game.settle();
}

} // namespace

// The kit is shown where the game uses it: its dialogs, toasts, rich text and bars with the game's own words.

SHOT(MUIAlter) {
    gallery::open(game, windows::BuffShowWindow);
    game.tap("cell/btn_info");
}

SHOT(MUIAlter_question) {
    constexpr int COST = 120;
    openBackdrop(game);
    TipsManager::diamondTip(COST);
    game.tap("pop_checkbox");
}

/// The longest of the game's help texts.
SHOT(MUIAlter_long) {
    gallery::open(game, windows::HonorWindow);
    game.tap("btn_info");
}

SHOT(ScrollScreenMsg) {
    openBackdrop(game);
    constexpr int TIMED_OUT = 2368;
    constexpr int DELETED = 2087;
    ScrollScreenMsg::show(TIMED_OUT);
    ScrollScreenMsg::show(DELETED);
}

SHOT(MUILoading) {
    openBackdrop(game);
    MUILoading::show();
}

SHOT(MUILoading_text) {
    openBackdrop(game);
    MUILoading::show(999);
}

/// Chat lines carry every kind of markup: colours, links and images.
SHOT(LabelElement) {
    gallery::open(game, windows::ChatWindow);
}

/// The commander's experience and energy.
SHOT(MUIProgressBar) {
    gallery::open(game, windows::PlayerInfoWindow);
}

/// The console of the hidden debug mode, with what the log took down while the commander came in.
SHOT(DebugUI) {
    Flags::getInstance().DEBUG_TAG = true;
    openBackdrop(game);
    DebugUI::show();
}

} // namespace ironshoal
