/*
 * Keeps one label inside a scroll view and puts off placing it. Changes to the text, the size or
 * the vertical alignment raise a dirty flag and request a layout, so several of them cost one
 * placing. The label is laid out first, because placing needs its final height.
 */
#include "framework/mComponent/LabelArea.h"

#include <utility>

namespace ironshoal {

LabelArea::LabelArea(std::string text, Size size, float fontSize, Color color, StyleSet style)
    : label_(create<LabelElement>(std::move(text), fontSize, color, style)), initialSize_(size) {}

void LabelArea::init() {
    ScrollView::init();
    label_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    addChild(label_);
    setSize(initialSize_);
}

void LabelArea::setString(std::string_view text) {
    if (text != label_->getString()) {
        label_->setString(text);
        markDirty();
    }
}

void LabelArea::setVerType(Alignment alignment) {
    vertype_ = alignment;
    markDirty();
}

void LabelArea::setSize(Size size) {
    ScrollView::setSize(size);
    label_->setDimentWidth(size.w);
    markDirty();
}

float LabelArea::getTextHeight() {
    label_->updataViewRightNow();
    return label_->getSize().h;
}

void LabelArea::updataViewRightNow() {
    label_->updataViewRightNow();
    // The flag is cleared before placing, so a mark made meanwhile survives for the next pass.
    if (std::exchange(dirty_, false)) {
        placeText();
    }
}

void LabelArea::markDirty() {
    dirty_ = true;
    requestLayout();
}

// In a box 200 high, a text of 120 leaves 80 spare: y is 40 when centred, 80 at the top and
// otherwise 0. A text of 300 scrolls and sits at 0.
void LabelArea::placeText() {
    const float spare = getSize().h - label_->getSize().h;
    const bool scrolls = spare < 0;
    setBounceEnabled(scrolls);
    setInnerContainerSize(scrolls ? label_->getSize() : getSize());
    scrollToTop();

    float y = 0;
    if (!scrolls && vertype_ == ALIGN_CENTER) {
        y = spare / 2;
    } else if (!scrolls && vertype_ == ALIGN_TOP) {
        y = spare;
    }
    label_->setPosition({0, y});
}

} // namespace ironshoal
