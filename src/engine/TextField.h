/// A box that the player types into, with a blinking cursor at the end of its text.
#pragma once

#include "engine/Layout.h"
#include "engine/Text.h"

namespace ironshoal {

enum class TextFieldEvent { Attach, Insert, DeleteBackward, Detach };

/// A tap gives it the keyboard; Return, Escape, a tap elsewhere or leaving the scene take it away. Text that has grown
/// beyond the box scrolls so that its end shows.
class TextField : public Layout {
public:
    explicit TextField(Size size = {200, 44}, float fontSize = FontStyle{}.size);

    const std::string& getString() const { return string_; }
    /// Raises no event, and is not held to the field's limits.
    void setString(std::string_view string);

    void setPlaceHolder(std::string_view text);
    void setPlaceHolderColor(Color color);
    void setColor(Color color);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontSize(float size);
    void setAlignment(HAlign alignment);
    /// The free space inside the box, on each side of the text.
    void setPadding(float padding);
    void setSize(Size size) override;

    /// In characters; 0 sets no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setPasswordEnabled(bool hidden);
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    /// Text wraps from the top, and Return starts a new line.
    void setMultiLine(bool multiLine);

    /// Sets the one listener.
    void addEventListenerTextField(Callback<void(TextFieldEvent)> listener) { listener_ = std::move(listener); }
    /// Sets the one handler of the Return key, which runs after the keyboard has detached.
    void onReturn(Callback<> returned) { returned_ = std::move(returned); }

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return attached_; }

    // What the keyboard does to the field that holds it.
    void insertText(std::string_view text);
    void deleteBackward();
    void pressReturn();
    /// Shows what an input method has composed so far; it is no part of the string until it is inserted.
    void setComposition(std::string_view text);

protected:
    void onExit() override { detachWithIME(); }
    void onTouchEnded(const Touch& touch) override;

private:
    bool accepts(char32_t character) const;
    void refresh();
    void showCursor();
    void hideCursor();
    void refreshCursor();

    std::string string_;
    std::string placeholder_;
    std::string composition_;
    Ref<Node> viewport_;
    Ref<Text> label_;
    Ref<Layout> cursor_;
    Callback<void(TextFieldEvent)> listener_;
    Callback<> returned_;
    Color color_ = DEFAULT_COLOR;
    Color placeholderColor_ = Color::hex(0x6f8ca6);
    HAlign alignment_ = HAlign::Left;
    float padding_ = 10;
    int maxLength_ = 0;
    bool hidden_ = false;
    bool digitsOnly_ = false;
    bool multiLine_ = false;
    bool attached_ = false;
};

} // namespace ironshoal
