/*
 * Answers a tap with a click and a 0.3 second flash under a screen mask, then lets the subclass
 * act.
 */
#include "uiscript/view/city/MapButton.h"

#include "engine/Action.h"
#include "framework/Command.h"
#include "framework/ScreenMask.h"

namespace ironshoal {

Ref<Action> MapButton::flash(double seconds) {
    return action::sequence({action::tintTo(seconds, COLOR_BLACK), action::tintTo(seconds, COLOR_WHITE)});
}

void MapButton::touchEnded() {
    constexpr double FLASH_TIME = 0.15;
    Command::playSound("uiclick");
    ScreenMask::show(*this);
    // The mask goes first, so that it does not cover what flashEnded opens.
    const auto answer = handler(this, [this] {
        ScreenMask::hide();
        flashEnded();
    });
    runAction(action::sequence({flash(FLASH_TIME), action::call(answer)}));
}

void PlaceHolderButton::init() {
    MapButton::init();
    // Ground tiles take taps within this four-cornered shape only.
    if (getImageName() != CITY_ICON) {
        setPolygon({{98, 8}, {8, 46}, {132, 99}, {222, 61}});
    }
}

} // namespace ironshoal
