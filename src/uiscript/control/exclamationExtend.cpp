/*
 * Keeps one mark per widget as a named child, made at the first showing and afterwards only shown
 * or hidden.
 */
#include "uiscript/control/exclamationExtend.h"

#include "engine/Sprite.h"

namespace ironshoal::exclamationExtend {
namespace {

constexpr std::string_view MARK_NAME = "exclamation";
constexpr Vec2 CORNER_INSET{13, 13};
constexpr int MARK_ORDER = 99;

} // namespace

void showExclamation(Node& widget, bool shown, std::optional<Vec2> position) {
    // Once the mark exists, `position` is ignored. Hiding a mark that was never shown creates
    // nothing.
    if (const auto mark = widget.getChildByName(MARK_NAME)) {
        mark->setVisible(shown);
    } else if (shown) {
        const auto newMark = create<Sprite>("public_icon_remind.png");
        // The name is how later calls find this mark instead of adding a second one.
        newMark->setName(std::string(MARK_NAME));
        newMark->setPosition(position.value_or(widget.getSize().at(ANCHOR_TOP_RIGHT) - CORNER_INSET));
        widget.addChild(newMark, MARK_ORDER);
    }
}

bool getExclamationStatus(const Node& widget) {
    const auto mark = widget.getChildByName(MARK_NAME);
    return mark && mark->isVisible();
}

} // namespace ironshoal::exclamationExtend
