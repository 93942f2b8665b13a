/*
 * Sets its texts side by side, each starting where the one before it ends, and lays the row out
 * again after each change of a text or its area. The texts are made in `init`, so a string set
 * before that is ignored.
 */
#include "framework/mComponent/richColorLabel.h"

#include "framework/GlobalEnum.h"

namespace ironshoal {

namespace {

constexpr float DEFAULT_ROW_HEIGHT = 18;

} // namespace

void richColorLabel::init() {
    Widget::init();
    for (const Color color : colors_) {
        labels_.push_back(add<Text>("", fontSize_.value_or(DEFAULT_SIZE), color));
        labels_.back()->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    }
}

void richColorLabel::setStringByIndex(std::string_view text, int position) {
    if (const auto label = getLabel(position)) {
        label->setString(text);
        arrange();
    }
}

void richColorLabel::setSizeByIndex(Size area, int position) {
    const auto sized = getLabel(position);
    if (!sized) {
        return;
    }
    sized->setSize(area);
    sized->setAlignment(HAlign::Left, VAlign::Top);
    for (const auto& label : labels_) {
        label->setAnchorPoint(ANCHOR_TOP_LEFT);
    }
    arrange();
}

Ref<Text> richColorLabel::getLabel(int position) const {
    // Position 1 is `labels_[0]`; 0 and negative positions give null.
    return position >= 1 && position <= std::ssize(labels_) ? labels_[position - 1] : nullptr;
}

void richColorLabel::arrange() {
    // Texts 40 and 25 wide stand at 0 and 40, and the row becomes 65 wide. Its height ignores
    // wrapped lines.
    float x = 0;
    for (const auto& label : labels_) {
        label->setPosition({x, 0});
        x += label->getSize().w;
    }
    setSize({x, fontSize_.value_or(DEFAULT_ROW_HEIGHT)});
}

} // namespace ironshoal
