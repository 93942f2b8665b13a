/*
 * Breaks a string into lines, shrinks the type until they fit, and draws them aligned in the
 * node's box. Changes that affect the measure go through typeset, which leaves the lines, their
 * total size and the fitted style for the measuring and drawing methods to share. Alignment,
 * colours, outline and shadow only alter the drawing and need no new line breaks.
 */
#include "engine/Text.h"

#include "engine/Renderer.h"

#include <limits>

namespace ironshoal {
namespace {

/// Below this share of its size, a text would no longer look like its neighbours.
constexpr float SMALLEST_SHARE = 0.62F;
constexpr float SHRINK_STEP = 1;
/// A line's box is a little higher than its letters, so this much of it may stick out.
constexpr float SPARE_SHARE = 0.2F;

// Needs the enumerators in the order 0, 1, 2, which become 0, 0.5 and 1.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

Text::Text(std::string string, float fontSize, Color color)
    : string_(std::move(string)), style_{fontSize}, color_(color) {
    setAnchorPoint(ANCHOR_CENTER);
    typeset();
}

void Text::setString(std::string_view string) {
    if (string_ != string) {
        string_ = string;
        typeset();
    }
}

void Text::setFontSize(float size) {
    style_.size = size;
    typeset();
}

void Text::setBold(bool bold) {
    style_.bold = bold;
    typeset();
}

void Text::enableOutline(Color color, float width) {
    change(outlineColor_, color);
    change(outline_, width);
}

void Text::enableShadow(Color color, Vec2 offset) {
    change(shadowColor_, color);
    change(shadowOffset_, offset);
}

void Text::setSize(Size area) {
    area_ = area;
    typeset();
}

void Text::setMaxWidth(float width) {
    maxWidth_ = width;
    typeset();
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
    change(horizontal_, horizontal);
    change(vertical_, vertical);
}

void Text::setLeading(float leading) {
    leading_ = leading;
    typeset();
}

// As y points up, top alignment puts all the spare height below the lines. Lines larger than the
// node make the spare negative and stick out by the same shares.
Rect Text::getTextBox() const {
    const Size size = getSize();
    return {{(size.w - textSize_.w) * shareOf(horizontal_), (size.h - textSize_.h) * (1 - shareOf(vertical_))},
            textSize_};
}

bool Text::overflows() const {
    // With an area width the lines wrap instead, so the greatest width has no say.
    const bool tooWide = area_.w <= 0 && maxWidth_ > 0 && textSize_.w > maxWidth_;
    // An area 30 high accepts lines up to 34 high at type size 20.
    const bool tooHigh = area_.h > 0 && textSize_.h > area_.h + fitted_.size * SPARE_SHARE;
    return !string_.empty() && (tooWide || tooHigh);
}

Vec2 Text::getEndOfText() const {
    // The last line always exists, since breakLines adds at least one. Taking the baseline off
    // again leads from the letters' baseline to the bottom of the line.
    return lineOrigin(lines_.size() - 1) + Vec2(lines_.back().width, -fitted_.baseline());
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    // Drawn from back to front: shadow, outline, then the letters on top. The shadow is as wide as
    // the outlined text.
    if (shadowColor_.a > 0) {
        drawLines(renderer, state, shadowColor_, outline_, shadowOffset_, EmojiInk::Shape);
    }
    if (outline_ > 0) {
        drawLines(renderer, state, outlineColor_, outline_, {});
    }
    drawLines(renderer, state, color_, 0, {});
}

void Text::typeset() {
    // Starts from the wanted style each time, so a shorter string gets its larger type back. From
    // size 20 the floor is 12.4, and whole steps end at 13.
    fitted_ = style_;
    for (breakLines(); overflows() && fitted_.size - SHRINK_STEP >= style_.size * SMALLEST_SHARE; breakLines()) {
        fitted_.size -= SHRINK_STEP;
    }
    // The class's own setSize would overwrite area_ and call typeset again.
    Widget::setSize({area_.w > 0 ? area_.w : textSize_.w, area_.h > 0 ? area_.h : textSize_.h});
    invalidate();
}

void Text::breakLines() {
    const float wrapWidth = area_.w > 0 ? area_.w : std::numeric_limits<float>::max();
    lines_.clear();
    textSize_ = {};
    std::size_t offset = 0;
    // An empty string is one empty line, and so is what follows a last line feed.
    for (bool more = true; more;) {
        const auto line = Font::getInstance().firstLine(std::string_view(string_).substr(offset), fitted_, wrapWidth);
        lines_.push_back({offset, line.length, line.width});
        textSize_.w = std::max(textSize_.w, line.width);
        offset += line.next;
        // After "a\n" the offset is at the end, but the line feed asks for one more, empty line.
        // That line advances by nothing, which ends the loop and also keeps offset - 1 from being
        // read at 0.
        more = offset < string_.size() || (line.next > 0 && string_[offset - 1] == '\n');
    }
    // Leading lies only between lines: three lines of 20 with a leading of 5 make 70.
    textSize_.h = static_cast<float>(lines_.size()) * (fitted_.lineHeight() + leading_) - leading_;
}

Vec2 Text::lineOrigin(std::size_t index) const {
    const float above = static_cast<float>(index) * (fitted_.lineHeight() + leading_);
    return {(getSize().w - lines_[index].width) * shareOf(horizontal_),
            getTextBox().top() - above - fitted_.lineHeight() + fitted_.baseline()};
}

void Text::drawLines(Renderer& renderer, const DrawState& state, Color color, float outline, Vec2 offset,
                     EmojiInk emojiInk) const {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const auto line = std::string_view(string_).substr(lines_[index].offset, lines_[index].length);
        renderer.drawText(line, fitted_, outline, lineOrigin(index) + offset, color, state, emojiInk);
    }
}

} // namespace ironshoal
