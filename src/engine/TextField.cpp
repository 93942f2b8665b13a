/*
 * Edits a line or block of text that an input method feeds in. Typed text and the text still being
 * composed are kept apart, and refresh rebuilds label, colours, scroll position and cursor from
 * both after every change. The director holds the one focused field, so attaching a field first
 * detaches another. Listeners are told after the field's state is up to date.
 */
#include "engine/TextField.h"

#include "base/Utf8.h"
#include "engine/Action.h"
#include "engine/Director.h"

namespace ironshoal {
namespace {

constexpr float CURSOR_WIDTH = 3;
constexpr double CURSOR_PERIOD = 0.4;
constexpr char32_t HIDDEN_CHARACTER = U'•';

} // namespace

TextField::TextField(Size size, float fontSize) : Layout(size), viewport_(add<Node>()) {
    viewport_->setClippingEnabled(true);
    label_ = viewport_->add<Text>("", fontSize);
    label_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    setTouchEnabled(true);
    refresh();
}

// Takes the string as it is; the character filter and the length limit apply in insertText.
void TextField::setString(std::string_view string) {
    string_ = string;
    refresh();
}

void TextField::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void TextField::setPlaceHolderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setColor(Color color) {
    color_ = color;
    refresh();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    refresh();
}

void TextField::setAlignment(HAlign alignment) {
    alignment_ = alignment;
    refresh();
}

void TextField::setPadding(float padding) {
    padding_ = padding;
    refresh();
}

void TextField::setSize(Size size) {
    Layout::setSize(size);
    refresh();
}

void TextField::setPasswordEnabled(bool hidden) {
    hidden_ = hidden;
    refresh();
}

void TextField::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    refresh();
}

void TextField::attachWithIME() {
    auto& director = Director::getInstance();
    if (attached_ || !isRunning()) {
        return;
    }
    if (const auto other = director.getFocus()) {
        // Has to come before the new focus is set, because detaching clears the director's focus.
        other->detachWithIME();
    }
    director.focus_ = sharedAs<TextField>();
    attached_ = true;
    showCursor();
    listener_(TextFieldEvent::Attach);
}

void TextField::detachWithIME() {
    // The exchange makes a second call do nothing, also one that comes from the listener.
    if (std::exchange(attached_, false)) {
        Director::getInstance().focus_.reset();
        composition_.clear();
        hideCursor();
        listener_(TextFieldEvent::Detach);
    }
}

void TextField::insertText(std::string_view text) {
    std::u32string accepted = utf8::decode(text);
    std::erase_if(accepted, [this](char32_t character) { return !accepts(character); });
    std::string joined = string_ + utf8::encode(accepted);
    // A maximum of 0 or less means no limit.
    if (maxLength_ > 0) {
        // What the limit leaves no room for goes whole: a flag or a family is never cut in two, also where its second
        // half comes in a text of its own.
        joined = std::string(utf8::cut(joined, static_cast<std::size_t>(maxLength_)));
    }
    // What was being composed goes in any case, also where the limit leaves no room for what it came to.
    const bool inserted = joined != string_;
    // Cleared before setString, whose refresh would otherwise show the composed text after the
    // text it has become.
    composition_.clear();
    setString(std::move(joined));
    if (inserted) {
        listener_(TextFieldEvent::Insert);
    }
}

void TextField::deleteBackward() {
    // While something is being composed, the finished text stays untouched.
    if (!string_.empty() && composition_.empty()) {
        // The last character as the reader sees it: a flag or a thumb with its skin tone goes at one press.
        setString(std::string(utf8::cut(string_, utf8::length(string_) - 1)));
        listener_(TextFieldEvent::DeleteBackward);
    }
}

void TextField::pressReturn() {
    if (multiLine_) {
        insertText("\n");
    } else {
        detachWithIME();
        returned_();
    }
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::onTouchEnded(const Touch& touch) {
    // Read before the base class handles the end of the touch, which may reset it.
    const bool tapped = isPressed();
    Layout::onTouchEnded(touch);
    if (tapped) {
        attachWithIME();
    }
}

bool TextField::accepts(char32_t character) const {
    if (digitsOnly_) {
        return character >= U'0' && character <= U'9';
    }
    // Line feeds pass only in a field of several lines; other control characters are refused.
    return character == U'\n' ? multiLine_ : character >= U' ' && character != U'\x7F';
}

void TextField::refresh() {
    const std::string typed = string_ + composition_;
    const Vec2 inset{padding_, multiLine_ ? padding_ : 0};
    const Size view{getSize().w - 2 * inset.x, getSize().h - 2 * inset.y};
    // Keeps space for the cursor behind text that fills the whole width.
    const float room = view.w - CURSOR_WIDTH;
    viewport_->setPosition(inset);
    viewport_->setSize(view);

    label_->setString(typed.empty() ? placeholder_
                      : hidden_     ? utf8::encode(std::u32string(utf8::length(typed), HIDDEN_CHARACTER))
                                    : typed);
    label_->setColor(typed.empty() ? placeholderColor_ : color_);
    // A long placeholder shrinks to fit, while typed text on one line keeps its size and runs past
    // the edge.
    label_->setMaxWidth(typed.empty() ? room : 0);
    label_->setSize({multiLine_ ? room : 0, 0});

    // A text too large for the box shows its end.
    const Size spare{room - label_->getSize().w, view.h - label_->getSize().h};
    // With 40 to spare, left, centre and right give 0, 20 and 40. With -40 the minimum is -40 for
    // all three, which pushes the start out on the left. Several lines hang from the top until
    // they are too high, then rest on the bottom.
    label_->setPosition({std::min(spare.w, spare.w * static_cast<float>(alignment_) / 2),
                         multiLine_ ? std::max(0.0F, spare.h) : spare.h / 2});
    // Comes last, as the cursor is placed by the label's new position and lines.
    refreshCursor();
}

void TextField::showCursor() {
    cursor_ = viewport_->add<Layout>(Size(), DEFAULT_COLOR);
    cursor_->runAction(action::forever(action::sequence(
        {action::delay(CURSOR_PERIOD / 2), action::hide(), action::delay(CURSOR_PERIOD / 2), action::show()})));
    refresh();
}

void TextField::hideCursor() {
    // The exchange empties cursor_ first, so that refresh skips it. There must be a cursor, which
    // holds because detachWithIME calls this only for an attached field.
    std::exchange(cursor_, nullptr)->removeFromParent();
    refresh();
}

void TextField::refreshCursor() {
    if (cursor_) {
        const float lineHeight = FontStyle{getFontSize()}.lineHeight();
        const bool empty = string_.empty() && composition_.empty();
        // Without typed text the label holds the placeholder, so the cursor goes to the start of
        // its top line and not to its end.
        const Vec2 end = empty ? Vec2(0, label_->getSize().h - lineHeight) : label_->getEndOfText();
        cursor_->setSize({CURSOR_WIDTH, getFontSize()});
        // Centres the cursor, which is as high as the font size, in the higher line.
        cursor_->setPosition(label_->getPosition() + end + Vec2(0, (lineHeight - getFontSize()) / 2));
    }
}

} // namespace ironshoal
