#include "framework/mComponent/LabelElement.h"

#include "base/Log.h"
#include "base/Resources.h"
#include "base/Utf8.h"
#include "engine/LayoutLoader.h"
#include "engine/Text.h"
#include "framework/DynamicImage.h"
#include "framework/xml/XMLDecode.h"

#include <algorithm>
#include <utility>

namespace ironshoal {

namespace {

// Markup may come from the server, and must not be able to ask for glyphs of any size.
constexpr double SMALLEST_FONT = 1;
constexpr double LARGEST_FONT = 200;

Alignment alignmentOfCode(double code) {
    if (code == 0) {
        return ALIGN_CENTER;
    }
    return code == 2 ? ALIGN_RIGHT : ALIGN_LEFT;
}

/// The share of a line's spare room that lies to its left.
float leftShare(Alignment alignment) {
    if (alignment == ALIGN_CENTER) {
        return 0.5F;
    }
    return alignment == ALIGN_RIGHT ? 1 : 0;
}

/// The punctuation mark that a record begins with, if any. It must stay on the line of the record before.
std::string_view leadingStop(const XMLRecord& record) {
    constexpr std::string_view STOPS = ",.!?:;)，。、！？：；）";
    const std::string_view first = utf8::prefix(record.text, 1);
    return !record.linefeed && STOPS.find(first) != STOPS.npos ? first : std::string_view();
}

} // namespace

/// Collects the pieces line by line, and places them once every line's height is known.
class LabelElement::Lines {
public:
    enum class Seat { Bottom, Middle };

    explicit Lines(const LabelElement& label) : label_(label) { startLine(); }

    bool isLineEmpty() const { return lines_.back().items.empty(); }
    float room() const { return label_.dimentWidth_ - lines_.back().size.w; }

    void startLine() { lines_.push_back({.alignment = label_.hortype_}); }
    void align(Alignment alignment) { lines_.back().alignment = alignment; }

    void append(Node& piece, Seat seat) {
        Line& line = lines_.back();
        line.items.push_back({&piece, line.size.w, seat});
        line.size.w += piece.getSize().w;
        line.size.h = std::max({line.size.h, piece.getSize().h, seat == Seat::Middle ? label_.fontSize_ : 0});
    }

    std::size_t count() const { return lines_.size(); }

    /// Drops the lines after the first `count`, and gives their pieces.
    std::vector<Node*> dropAfter(std::size_t count) {
        std::vector<Node*> dropped;
        for (auto line = lines_.begin() + static_cast<std::ptrdiff_t>(count); line != lines_.end(); ++line) {
            std::ranges::transform(line->items, std::back_inserter(dropped), &Item::piece);
        }
        lines_.resize(count);
        return dropped;
    }

    /// The last piece of the last line, and the room that the line leaves after it.
    std::pair<Node*, float> lastPiece() const {
        const Line& line = lines_.back();
        return {line.items.empty() ? nullptr : line.items.back().piece, label_.dimentWidth_ - line.size.w};
    }

    /// The last piece of the last line has changed its width.
    void refit() {
        Line& line = lines_.back();
        line.size.w = 0;
        for (Item& item : line.items) {
            item.x = line.size.w;
            line.size.w += item.piece->getSize().w;
        }
    }

    /// Gives the size of the block.
    Size place() const {
        const bool bounded = label_.dimentWidth_ != UNBOUNDED_WIDTH;
        float y = 0;
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            const float spare = bounded ? std::max(0.0F, label_.dimentWidth_ - line->size.w) : 0;
            for (const Item& item : line->items) {
                const float lift = item.seat == Seat::Middle ? (line->size.h - item.piece->getSize().h) / 2 : 0;
                item.piece->setPosition({spare * leftShare(line->alignment) + item.x, y + lift});
            }
            y += line->size.h + label_.leading_;
        }
        return {bounded ? label_.dimentWidth_ : lines_.front().size.w, y};
    }

private:
    struct Item {
        Node* piece;
        float x;
        Seat seat;
    };

    struct Line {
        Alignment alignment;
        Size size = {};
        std::vector<Item> items = {};
    };

    const LabelElement& label_;
    std::vector<Line> lines_;
};

LabelElement::LabelElement(std::string text, float fontSize, Color color, StyleSet style)
    : text_(std::move(text)), fontSize_(fontSize), fontColor_(color), style_(style) {}

void LabelElement::init() {
    Widget::init();
    setAnchorPoint(ANCHOR_CENTER);
    markDirty();
}

Ref<Node> LabelElement::fromLayout(const RichTextKeys& keys) {
    const auto label = create<LabelElement>(keys.text, keys.fontSize, keys.color, cssstyle::alter);
    label->setHorType(keys.alignment == HAlign::Left     ? ALIGN_LEFT
                      : keys.alignment == HAlign::Center ? ALIGN_CENTER
                                                         : ALIGN_RIGHT);
    label->setLeading(keys.leading);
    label->setDimentWidth(keys.width.value_or(UNBOUNDED_WIDTH));
    return label;
}

std::string LabelElement::getPlainText() const {
    std::string plain;
    for (const XMLRecord& record : XMLDecode::decodexml(text_)) {
        plain += (record.linefeed && !plain.empty() ? "\n" : "") + record.text;
    }
    return plain;
}

void LabelElement::setStyle(StyleSet style) {
    style_ = style;
    markDirty();
}

const MarkupStyle* LabelElement::getStyleByKey(std::string_view key) const {
    const auto found = std::ranges::find(style_, key, &MarkupStyle::key);
    return found == style_.end() ? nullptr : &*found;
}

void LabelElement::markDirty() {
    dirty_ = true;
    requestLayout();
}

void LabelElement::updataViewRightNow() {
    if (!std::exchange(dirty_, false)) {
        return;
    }
    for (const auto& piece : std::exchange(pieces_, {})) {
        piece->removeFromParent();
    }
    Lines lines(*this);
    const std::vector<XMLRecord> records = XMLDecode::decodexml(text_);
    for (auto next = records.begin(); next != records.end();) {
        const XMLRecord& record = *next++;
        if (record.linefeed) {
            lines.startLine();
        }
        if (record.src.empty()) {
            addText(lines, record, next == records.end() ? "" : leadingStop(*next));
        } else {
            addImage(lines, record);
        }
    }
    if (lineLimit_ && lines.count() > *lineLimit_) {
        cutAfter(lines, *lineLimit_);
    }
    setSize(lines.place());
}

MarkupStyle LabelElement::styleOf(const XMLRecord& record) const {
    MarkupStyle style{record.className, fontColor_};
    if (record.className.empty()) {
        style.color = record.color.value_or(fontColor_);
        if (record.size > 0) {
            style.size = static_cast<float>(std::clamp(*record.size, SMALLEST_FONT, LARGEST_FONT));
        }
    } else if (const MarkupStyle* named = getStyleByKey(record.className)) {
        style = *named;
    } else {
        ASSERT("class:<LabelElement> can not find style by key:" + record.className);
    }
    return style;
}

void LabelElement::addText(Lines& lines, const XMLRecord& record, std::string_view stop) {
    Font& font = Font::getInstance();
    const MarkupStyle style = styleOf(record);
    const FontStyle type{style.size.value_or(fontSize_)};
    // The mark that follows takes part in the breaking, but is not shown here.
    const std::string text = record.text + std::string(stop);
    for (std::string_view rest = text; rest.size() > stop.size();) {
        // On an empty line at least one character is taken, so the layout always advances.
        const auto longWord = lines.isLineEmpty() ? Font::LongWord::Break : Font::LongWord::Leave;
        const Font::Line line = font.firstLine(rest, type, std::max(0.0F, lines.room()), longWord);
        const bool isLast = line.next >= rest.size() - stop.size();
        // Blanks at the end of a record are kept: they part it from the next one.
        const std::string_view shown = rest.substr(0, isLast ? rest.size() - stop.size() : line.length);
        if (!shown.empty()) {
            const auto label = create<Text>(std::string(shown), type.size, style.color);
            adopt(label, record);
            lines.append(*label, Lines::Seat::Bottom);
            if (record.align) {
                lines.align(alignmentOfCode(*record.align));
            }
        }
        if (isLast) {
            return;
        }
        rest.remove_prefix(line.next);
        lines.startLine();
    }
}

void LabelElement::addImage(Lines& lines, const XMLRecord& record) {
    if (!staysInside(record.src)) {
        ASSERT("<LabelElement> image outside the resource folders: " + record.src, DEBUG_WARN);
        return;
    }
    const Ref<Sprite> image = record.imgtype == 0 ? create<DynamicImage>(record.src) : create<Sprite>(record.src);
    if (image->getSize().w > lines.room()) {
        lines.startLine();
    }
    adopt(image, record);
    lines.append(*image, Lines::Seat::Middle);
    if (record.align) {
        lines.align(alignmentOfCode(*record.align));
    }
}

void LabelElement::cutAfter(Lines& lines, std::size_t count) {
    constexpr std::string_view ELLIPSIS = "…";
    Font& font = Font::getInstance();
    std::vector<Node*> dropped = lines.dropAfter(std::max<std::size_t>(count, 1));
    // A word wider than a whole line would leave none of itself on the kept lines: its start fills their room.
    if (auto* start = dropped.empty() ? nullptr : dynamic_cast<Text*>(dropped.front())) {
        std::string word;
        for (Node* piece : dropped) {
            const auto* text = dynamic_cast<Text*>(piece);
            if (!text) {
                break;
            }
            word += text->getString();
        }
        const FontStyle type{start->getFontSize()};
        if (font.firstLine(word, type, dimentWidth_, Font::LongWord::Leave).length == 0) {
            // The blank before the word was where the line broke.
            const auto* before = dynamic_cast<Text*>(lines.lastPiece().first);
            const std::string gap = before && !before->getString().ends_with(' ') ? " " : "";
            const float room =
                std::max(0.0F, lines.lastPiece().second - font.measure(ELLIPSIS, type) - font.measure(gap, type));
            start->setString(gap + word.substr(0, font.firstLine(word, type, room).length));
            lines.append(*start, Lines::Seat::Bottom);
            dropped.erase(dropped.begin());
        }
    }
    for (Node* piece : dropped) {
        std::erase_if(pieces_, [piece](const Ref<Node>& kept) { return kept.get() == piece; });
        piece->removeFromParent();
    }
    const auto [last, room] = lines.lastPiece();
    auto* text = dynamic_cast<Text*>(last);
    if (!text) {
        return;
    }
    // The mark takes the style of the words that it follows, and the last of them give way until it fits.
    const FontStyle type{text->getFontSize()};
    const float mark = font.measure(ELLIPSIS, type);
    std::string words = text->getString();
    if (mark > room) {
        const float kept = std::max(0.0F, font.measure(words, type) - (mark - room));
        words.resize(font.firstLine(words, type, kept, Font::LongWord::Leave).length);
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    text->setString(words + std::string(ELLIPSIS));
    lines.refit();
}

void LabelElement::adopt(const Ref<Widget>& piece, const XMLRecord& record) {
    piece->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    if (!record.e.empty()) {
        piece->setTouchEnabled(true);
        piece->addTouchEventListener(
            handler(this, [this, link = record.e](TouchEventType phase) { listener_(link, phase); }));
    }
    addChild(piece);
    pieces_.push_back(piece);
}

} // namespace ironshoal
