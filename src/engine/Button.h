/// A button with an optional title, and the check box.
#pragma once

#include "engine/Sprite.h"
#include "engine/Text.h"

namespace ironshoal {

/// Touchable from the start. Being bright, touchable and visible are three separate states.
class Button : public Sprite {
public:
    /// Without a pressed image it darkens while pressed; without a disabled one it turns grey while not bright.
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setSize(Size size) override;

    /// The title is bold, outlined and centred, and shrinks to fit the button.
    const Ref<Text>& getTitle();
    std::string getTitleText() const { return title_ ? title_->getString() : std::string(); }
    void setTitleText(std::string_view text) { getTitle()->setString(text); }
    void setTitleColor(Color color);
    void setTitleFontSize(float size) { getTitle()->setFontSize(size); }

    /// A button that is not bright looks disabled, whether or not it can be touched.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Keeps the pressed look, as a chosen tab does.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    /// Sets both bright and touchable.
    void setEnabled(bool enabled);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onPressChanged() override { refreshLook(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void refreshLook();
    void placeTitle();

    std::string normalImage_;
    std::string pressedImage_;
    std::string disabledImage_;
    Ref<Text> title_;
    Color titleColor_ = DEFAULT_COLOR;
    bool bright_ = true;
    bool highlighted_ = false;
};

/// A tap first reaches the tap handler and the touch listener, which see the old state, and then flips the box.
class CheckBox : public Button {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view pressedBox = {}, std::string_view tick = {});

    void loadTick(std::string_view tick);

    bool isSelected() const { return selected_; }
    /// Tells no listener.
    void setSelected(bool selected);

    /// Called from a tap's handler, keeps that tap from flipping the box.
    void veto() { vetoed_ = true; }
    /// Sets the one handler that gets the new state after a tap has flipped the box.
    void onToggle(Callback<void(bool)> toggled) { toggled_ = std::move(toggled); }

protected:
    void onTouchEnded(const Touch& touch) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    /// A tick larger than the box reaches out of it.
    bool drawsBeyondBox() const override;

private:
    /// Centred on the box, and scaled as the box's image is.
    Rect tickBox() const;

    SpriteFrame tick_;
    Callback<void(bool)> toggled_;
    bool selected_ = false;
    bool vetoed_ = false;
};

} // namespace ironshoal
