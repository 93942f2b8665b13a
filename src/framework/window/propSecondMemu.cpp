/*
 * Shows a caption over an image that is visible only while the button is chosen.
 */
#include "framework/window/propSecondMemu.h"

#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/GlobalEnum.h"

namespace ironshoal {

void propSecondMemu::init() {
    constexpr float FONT_SIZE = 22;
    constexpr float PADDING = 8;
    Layout::init();
    setAnchorPoint(ANCHOR_CENTER);
    bg_ = create<Sprite>("res/images/player_filter01.png");
    enclose(bg_);
    text_ = create<Text>(caption_, FONT_SIZE);
    // Leaves 8 units free on either side: 160 - 16 = 144.
    text_->setMaxWidth(SIZE.w - 2 * PADDING);
    enclose(text_);
    onTap(handler(this, &propSecondMemu::choose));
    // Comes last, as it needs both the image and the text.
    setState(State::Normal);
}

void propSecondMemu::setState(State state) {
    const bool chosen = state == State::Chosen;
    bg_->setVisible(chosen);
    text_->setColor(chosen ? COLOR_WHITE : display::COLOR_BLUE);
    // A chosen button takes no taps, so it cannot report itself twice in a row.
    setTouchEnabled(!chosen);
}

void propSecondMemu::choose() {
    // The state changes before the listeners run, so they see a button that is already chosen.
    setState(State::Chosen);
    SECOND_CLICK.dispatchEvent(*this);
}

} // namespace ironshoal
