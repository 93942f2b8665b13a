/*
 * Shows one of three images according to its status, with a caption below. Touches drive the
 * status through `followTouch`, which also calls the click listener when the touch ends on the
 * button. Image changes go through `setStatus` or `loadTextures`, which keep the shown image and
 * the status in step.
 */
#include "uiscript/control/RichButton.h"

#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/Command.h"

namespace ironshoal {
namespace {

constexpr float CAPTION_SIZE = 22;
constexpr Vec2 ICON_POSITION{45, 61};
constexpr Vec2 CAPTION_POSITION{45, 17};

} // namespace

RichButton::RichButton(std::string_view normal, std::string_view selected, std::string_view disabled,
                       std::string caption)
    : Widget(SIZE), icon_(create<Sprite>()), caption_(create<Text>(std::move(caption), CAPTION_SIZE, COLOR_ACID_BLUE)) {
    // Needs `icon_`, which the initialiser list has already created.
    loadTextures(normal, selected, disabled);
}

void RichButton::init() {
    Widget::init();
    addChild(icon_);
    addChild(caption_);
    // Default positions are set here, so an owner's own positions must come after `init`.
    setIconPosition(ICON_POSITION);
    setTextPosition(CAPTION_POSITION);
    caption_->setMaxWidth(SIZE.w);
    setTouchEnabled(true);
    addTouchEventListener(handler(this, &RichButton::followTouch));
}

void RichButton::setStatus(Status status) {
    if (std::exchange(status_, status) != status) {
        // The status serves as index, so `images_` must keep the order of the enum: normal,
        // pressed, disabled.
        icon_->loadTexture(images_[static_cast<std::size_t>(status)]);
    }
}

void RichButton::loadTextures(std::string_view normal, std::string_view selected, std::string_view disabled) {
    images_ = {std::string(normal), std::string(selected), std::string(disabled)};
    status_ = Status::Normal;
    // Loaded directly, because `setStatus` would skip the new image if the status were already
    // normal.
    icon_->loadTexture(normal);
}

void RichButton::setString(std::string_view caption) {
    caption_->setString(caption);
}

void RichButton::setColor(Color color) {
    caption_->setColor(color);
}

void RichButton::setFontSize(float size) {
    caption_->setFontSize(size);
}

void RichButton::setTextPosition(Vec2 position) {
    caption_->setPosition(position);
}

void RichButton::setIconPosition(Vec2 position) {
    icon_->setPosition(position);
}

void RichButton::followTouch(TouchEventType type) {
    // Movement counts as holding, so the pressed image stays while the finger drifts.
    const bool held = type == TouchEventType::began || type == TouchEventType::moved;
    setStatus(held ? Status::Pressed : Status::Normal);
    if (type == TouchEventType::ended) {
        clicked_();
        Command::playSound("uiclick");
    }
}

} // namespace ironshoal
