/// A plain text in one style. It shows its string as it stands, and is measured as soon as anything changes.
#pragma once

#include "engine/Font.h"
#include "engine/Widget.h"

namespace ironshoal {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Anchored at its centre, and as large as its string unless given an area. A string that is too long for its area or
/// its greatest width is set in smaller type, within limits, so that one layout serves all editions.
class Text : public Widget {
public:
    explicit Text(std::string string = {}, float fontSize = FontStyle{}.size, Color color = DEFAULT_COLOR);

    const std::string& getString() const { return string_; }
    void setString(std::string_view string);

    Color getColor() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    float getFontSize() const { return style_.size; }
    void setFontSize(float size);
    void setBold(bool bold);
    /// A width of 0 removes the outline.
    void enableOutline(Color color, float width = 2);
    void enableShadow(Color color = COLOR_BLACK.withAlpha(160), Vec2 offset = {1, -2});

    /// Sets the area. Lines wrap at its width; a width or a height of 0 follows the string.
    void setSize(Size area) override;
    /// Keeps a text without an area on one line of at most this width.
    void setMaxWidth(float width);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
    /// Extra space between lines.
    void setLeading(float leading);

    /// The size of the lines themselves.
    Size getTextSize() const { return textSize_; }
    /// The box of the lines within the node.
    Rect getTextBox() const;
    /// Whether the string fails to fit even in the smallest type allowed.
    bool overflows() const;
    /// The point of the node at the bottom right of the last character.
    Vec2 getEndOfText() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// But for its outline, as the answer allows.
    bool drawsBeyondBox() const override { return false; }

private:
    struct Line {
        std::size_t offset;
        std::size_t length;
        float width;
    };

    void typeset();
    void breakLines();
    Vec2 lineOrigin(std::size_t index) const;
    void drawLines(Renderer& renderer, const DrawState& state, Color color, float outline, Vec2 offset,
                   EmojiInk emojiInk = EmojiInk::OwnColours) const;

    std::string string_;
    FontStyle style_;
    FontStyle fitted_;
    Size area_;
    Size textSize_;
    float maxWidth_ = 0;
    float leading_ = 0;
    float outline_ = 0;
    Color color_;
    Color outlineColor_;
    Color shadowColor_ = COLOR_BLACK.withAlpha(0);
    Vec2 shadowOffset_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Center;
    std::vector<Line> lines_;
};

} // namespace ironshoal
