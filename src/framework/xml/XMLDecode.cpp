/*
 * Scans the markup once from left to right and hands plain stretches and bracketed tags in turn to
 * a builder. The builder keeps a stack of open elements. An opening tag first takes over what the
 * enclosing element has set, so the top of the stack alone styles the next text. Text goes on
 * filling the last record until an element opens or closes, and line feeds inside it split it into
 * further records of the same style.
 */
#include "framework/xml/XMLDecode.h"

#include "base/Strings.h"
#include "framework/xml/Literal.h"
#include "framework/xml/XMLElement.h"

#include <utility>

namespace ironshoal::XMLDecode {

namespace {

class RecordBuilder {
public:
    /// Takes a tag with its brackets.
    void addTag(std::string_view tag) {
        std::optional<XMLElement> element = XMLElement::read(tag.substr(1, tag.size() - 2));
        if (!element) {
            // A refused tag joins the text around it, brackets included, and does not start a new
            // record.
            addText(tag);
        } else if (element->isClosing()) {
            close(*element);
        } else {
            open(std::move(*element));
        }
    }

    void addText(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (!lastTakesText_) {
            records_.push_back(open_.empty() ? XMLRecord{} : open_.back().takeRecord());
            // The line break after a closed paragraph waits here for the next text that is not
            // empty, which then starts a new line.
            records_.back().linefeed |= std::exchange(paragraphClosed_, false);
            lastTakesText_ = true;
        }
        const std::vector<std::string> lines = split(withoutLiteralMarks(text), "\n");
        records_.back().text += lines.front();
        for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
            startLine(*line);
        }
    }

    std::vector<XMLRecord> finish() { return std::move(records_); }

private:
    void open(XMLElement element) {
        if (!open_.empty()) {
            element.inheritFrom(open_.back());
        }
        if (element.isSelfClosing()) {
            records_.push_back(element.takeRecord());
        } else {
            open_.push_back(std::move(element));
        }
        lastTakesText_ = false;
    }

    void close(const XMLElement& closing) {
        // Only the innermost open element can be closed. A closing tag of another type is dropped
        // without being shown.
        if (open_.empty() || !open_.back().checkMatching(closing)) {
            return;
        }
        paragraphClosed_ |= closing.type() == XMLFlag::Paragraph;
        open_.pop_back();
        lastTakesText_ = false;
    }

    void startLine(const std::string& text) {
        // A record that is still empty is taken over, which is why blank lines vanish.
        if (!records_.back().text.empty()) {
            // The copy keeps the style. For "a\n\nb" the blank line adds a second record, which b
            // then fills: two records, not three.
            records_.push_back(records_.back());
        }
        records_.back().text = text;
        records_.back().linefeed = true;
    }

    std::vector<XMLElement> open_;
    std::vector<XMLRecord> records_;
    bool lastTakesText_ = false;
    bool paragraphClosed_ = false;
};

} // namespace

std::vector<XMLRecord> decodexml(std::string_view markup) {
    if (markup.empty()) {
        return {XMLRecord{}};
    }
    RecordBuilder builder;
    std::size_t plainStart = 0;
    std::optional<std::size_t> tagStart;
    for (std::size_t at = 0; at < markup.size(); ++at) {
        if (markup[at] == '<') {
            // A later '<' replaces an earlier one, so a stray '<' before a real tag stays plain
            // text.
            tagStart = at;
        } else if (markup[at] == '>' && tagStart) {
            builder.addText(markup.substr(plainStart, *tagStart - plainStart));
            plainStart = at + 1;
            builder.addTag(markup.substr(*tagStart, plainStart - *tagStart));
            tagStart.reset();
        }
    }
    builder.addText(markup.substr(plainStart));
    return builder.finish();
}

} // namespace ironshoal::XMLDecode
