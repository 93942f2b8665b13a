/*
 * Builds a holder with the mark at its origin and the title beside it, then places the holder on
 * the panel. The position comes last because it depends on the measured width of the finished
 * text.
 */
#include "framework/mComponent/PopupTitle.h"

#include "engine/Sprite.h"
#include "engine/Text.h"

#include <utility>

namespace ironshoal {

namespace {

constexpr float TITLE_SIZE = 30;
constexpr Vec2 TITLE_TEXT_AT{69, 29};
constexpr float TITLE_SHIFT = -10;
constexpr float TITLE_MAX_WIDTH = 480;

} // namespace

Ref<Text> addPopupTitle(Node& panel, std::string text) {
    const auto holder = panel.add<Node>();
    holder->add<Sprite>("pop_tittle_icon_tips.png")->setAnchorPoint(ANCHOR_BOTTOM_LEFT);

    const auto title = holder->add<Text>(std::move(text), TITLE_SIZE);
    title->setName("pop_title");
    title->setBold(true);
    title->enableShadow();
    title->setMaxWidth(TITLE_MAX_WIDTH);
    title->setAnchorPoint(ANCHOR_CENTER_LEFT);
    title->setPosition(TITLE_TEXT_AT);

    const Size size = panel.getSize();
    // The mark starts at 0, so the title's right edge is the width of the pair. On a panel of 600
    // by 400, a text 120 wide ends at 69 + 120 = 189, and the holder goes to x = 300 - 94.5 - 10 =
    // 195.5 and y = 334.
    holder->setPosition({size.w / 2 - title->getBoundingBox().right() / 2 + TITLE_SHIFT, size.h - POPUP_TITLE_HEIGHT});
    return title;
}

} // namespace ironshoal
