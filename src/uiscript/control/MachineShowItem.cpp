/*
 * Shows a mecha's picture and passes its record to `showCardOf` on a tap. The look given at
 * construction takes effect in `init`, which decides there whether to read the outline and start
 * the animation.
 */
#include "uiscript/control/MachineShowItem.h"

#include "app/data/player/macheInfo.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "framework/Command.h"
#include "uiscript/control/PropControl.h"

#include <fmt/core.h>

namespace ironshoal {
namespace {

/// Guns and cannons stand still.
constexpr int FIRST_ANIMATED_SERIES = 3;

} // namespace

std::vector<Vec2> readOutline(int sid) {
    // Pairs of numbers, as the art build writes them beside the picture.
    const auto numbers = findnmb(Resources::getInstance().read(fmt::format("res/outlines/{}.txt", sid)).value_or(""));
    std::vector<Vec2> points;
    // Starts at the second number of a pair, so a leftover number is dropped: five numbers give
    // two points.
    for (std::size_t index = 1; index < numbers.size(); index += 2) {
        points.emplace_back(numbers[index - 1], numbers[index]);
    }
    return points;
}

MachineShowItem::MachineShowItem(int sid, int count, MachineShowLook look)
    : mecha_(std::make_shared<macheInfo>(sid, count)), look_(look) {}

void MachineShowItem::init() {
    TouchSpriteNode::init();
    loadTexture(mecha_->row.picture);
    setTouchEnabled(look_.touchable);
    if (look_.touchable) {
        setPolygon(readOutline(mecha_->sid));
    }
    if (look_.animated && mecha_->row.attcaktype >= FIRST_ANIMATED_SERIES) {
        runAction(Command::getAnimateByKey(mecha_->row.animation, Command::Repeat::Forever));
    }
}

// Needs the final scale and a freshly set position, since each call shifts again. A 200 by 100
// picture at scale 0.5, placed at (300, 200), moves to (250, 175).
void MachineShowItem::center() {
    setPosition(getPosition() - (getSize() * getScale()).center());
}

// Changes the record that a later tap hands to the showcase.
void MachineShowItem::setCount(int count) {
    mecha_->setCount(count);
}

void MachineShowItem::touchEnded() {
    showCardOf(mecha_);
}

} // namespace ironshoal
