/*
 * Chooses a button's image, shade and title look from whether it is bright, pressed or
 * highlighted, and builds the check box on top. State changes go through refreshLook, which loads
 * the image and has placeTitle adjust the title; draw then adds grey or a press shade where no
 * image of its own shows the state.
 */
#include "engine/Button.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace ironshoal {
namespace {

constexpr Color PRESSED_SHADE{185, 185, 185};
constexpr Color TITLE_OUTLINE{8, 22, 38, 210};
constexpr Color DISABLED_TITLE{168, 178, 188};
constexpr float TITLE_OUTLINE_WIDTH = 1.6F;
constexpr float TITLE_MARGIN = 9;
constexpr float TITLE_SINK = 1.5F;

} // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normalImage_ = normal;
    pressedImage_ = pressed;
    disabledImage_ = disabled;
    // Looked up now, so that a missing one shows as a fault without waiting for a press.
    SpriteFrameCache::getInstance().get(pressed);
    SpriteFrameCache::getInstance().get(disabled);
    refreshLook();
}

void Button::setSize(Size size) {
    Sprite::setSize(size);
    placeTitle();
}

const Ref<Text>& Button::getTitle() {
    if (!title_) {
        title_ = create<Text>();
        title_->setBold(true);
        title_->setAlignment(HAlign::Center);
        title_->enableOutline(TITLE_OUTLINE, TITLE_OUTLINE_WIDTH);
        placeTitle();
    }
    // A title taken off the button is still held by title_, so it is put back here with its text
    // and style.
    if (!title_->getParent()) {
        addChild(title_);
    }
    return title_;
}

void Button::setTitleColor(Color color) {
    titleColor_ = color;
    placeTitle();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Button::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    refreshLook();
}

void Button::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setBright(enabled);
}

bool Button::onTouchBegan(const Touch& touch) {
    Director::getInstance().buttonPressed.dispatchEvent();
    return Sprite::onTouchBegan(touch);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    DrawState look = state;
    look.grey = look.grey || (!bright_ && disabledImage_.empty());
    // Without a pressed image of its own the button would look the same while pressed, so it is
    // shaded. Being highlighted alone does not shade it.
    if (isPressed() && (pressedImage_.empty() || pressedImage_ == normalImage_)) {
        look.tint = look.tint * PRESSED_SHADE;
    }
    Sprite::draw(renderer, look);
}

void Button::refreshLook() {
    // Not being bright wins over being pressed. If the image wanted has no name, the normal one
    // stands in, and draw makes up the difference.
    const std::string& wanted = !bright_ ? disabledImage_ : isPressed() || highlighted_ ? pressedImage_ : normalImage_;
    loadTexture(wanted.empty() ? normalImage_ : wanted);
    placeTitle();
    invalidate();
}

void Button::placeTitle() {
    if (title_) {
        title_->setPosition(getSize().center() - Vec2(0, isPressed() ? TITLE_SINK : 0));
        // A button 100 wide leaves 82 for the text, and one 10 wide gives 0 rather than -8.
        title_->setMaxWidth(std::max(0.0F, getSize().w - 2 * TITLE_MARGIN));
        title_->setColor(bright_ ? titleColor_ : DISABLED_TITLE);
    }
}

CheckBox::CheckBox(std::string_view box, std::string_view pressedBox, std::string_view tick) : Button(box, pressedBox) {
    loadTick(tick);
}

void CheckBox::loadTick(std::string_view tick) {
    change(tick_, SpriteFrameCache::getInstance().get(tick));
}

void CheckBox::setSelected(bool selected) {
    change(selected_, selected);
}

void CheckBox::onTouchEnded(const Touch& touch) {
    // Read before the base call, which may end the press. The veto is cleared before that call
    // too, so one left from earlier cannot block this tap.
    const bool tapped = isPressed();
    vetoed_ = false;
    Button::onTouchEnded(touch);
    if (tapped && !vetoed_) {
        setSelected(!selected_);
        toggled_(selected_);
    }
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    Button::draw(renderer, state);
    if (selected_ && tick_) {
        renderer.drawImage(tick_, tickBox(), state);
    }
}

bool CheckBox::drawsBeyondBox() const {
    const Rect tick = tickBox();
    return selected_ && tick_ && (tick.w > getSize().w || tick.h > getSize().h);
}

Rect CheckBox::tickBox() const {
    const Size box = getSpriteFrame().size();
    // If a box image 40 high is shown at 60, a tick of 20 by 20 becomes 30 by 30.
    const Size tick = tick_.size() * (box.empty() ? 1 : getSize().h / box.h);
    return {getSize().center() - tick.center(), tick};
}

} // namespace ironshoal
