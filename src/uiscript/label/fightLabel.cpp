/*
 * Draws its string from a picture atlas of 36 by 43 cells and ends its own life after 0.7 seconds:
 * 0.5 of travel, then 0.2 of fading.
 */
#include "uiscript/label/fightLabel.h"

#include "engine/Action.h"

namespace ironshoal::label {

namespace {

constexpr Size DIGIT_SIZE{36, 43};
constexpr double FLOAT_TIME = 0.5;
constexpr double FADE_TIME = 0.2;

} // namespace

fightLabel::fightLabel() : TextAtlas("", "res/images/bmpfont/font_bmgSmall.png", DIGIT_SIZE) {}

void fightLabel::floatTo(Vec2 target, std::optional<std::string_view> text) {
    // Without a text the label keeps the string it has.
    if (text) {
        setString(*text);
    }
    runAction(action::sequence({action::moveTo(FLOAT_TIME, target), action::fadeOut(FADE_TIME), action::removeSelf()}));
}

} // namespace ironshoal::label
