/*
 * Turns the inside of one tag into an element: the first piece between spaces gives the type, and
 * the others are attributes or a lone slash. A piece that cannot be read refuses the whole tag.
 * While an element is open it serves as a template, from which records and nested elements copy
 * their attributes. Its line feed is handed out just once, to whichever asks first.
 */
#include "framework/xml/XMLElement.h"

#include "base/Strings.h"

#include <utility>

namespace ironshoal {

namespace {

void inherit(std::string& own, const std::string& outer) {
    if (own.empty()) {
        own = outer;
    }
}

template <class T>
void inherit(std::optional<T>& own, const std::optional<T>& outer) {
    // An own value of 0 counts as set, so align 0 holds inside an outer align 2.
    if (!own) {
        own = outer;
    }
}

} // namespace

std::optional<XMLElement> XMLElement::read(std::string_view inside) {
    const std::vector<std::string> pieces = split(inside, " ");
    XMLElement element;
    if (!element.setXMLType(pieces.front())) {
        return std::nullopt;
    }
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        if (!piece->empty() && !element.setKeyValue(*piece)) {
            return std::nullopt;
        }
    }
    return element;
}

void XMLElement::inheritFrom(XMLElement& outer) {
    // Taking the record also clears the outer line feed. The first span in a paragraph thus starts
    // the line, and text after that span stays on it.
    const XMLRecord inherited = outer.takeRecord();
    content_.linefeed = content_.linefeed || inherited.linefeed;
    inherit(content_.className, inherited.className);
    inherit(content_.color, inherited.color);
    inherit(content_.size, inherited.size);
    inherit(content_.align, inherited.align);
    inherit(content_.src, inherited.src);
    inherit(content_.imgtype, inherited.imgtype);
    inherit(content_.e, inherited.e);
}

XMLRecord XMLElement::takeRecord() {
    XMLRecord record = content_;
    content_.linefeed = false;
    return record;
}

bool XMLElement::setXMLType(std::string_view name) {
    closing_ = name.starts_with('/');
    if (closing_) {
        name.remove_prefix(1);
    }
    if (name == "span") {
        type_ = XMLFlag::Span;
    } else if (name == "event" || (name == "img" && !closing_)) {
        // An image shares the type of a link, so one left open is ended by a closing event tag. A
        // closing img is refused and shown as text.
        type_ = XMLFlag::Event;
    } else if (name == "p") {
        type_ = XMLFlag::Paragraph;
        content_.linefeed = true;
    } else {
        return false;
    }
    return true;
}

bool XMLElement::setKeyValue(std::string_view piece) {
    if (piece == "/") {
        complete_ = true;
        return true;
    }
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) {
        // Spaces split values too: e='two words' leaves the piece words', which has no equals
        // sign, so the whole tag is refused.
        return false;
    }
    std::string value(piece.substr(equals + 1));
    std::erase_if(value, [](char character) { return character == '\'' || character == '"'; });
    // An empty value leaves the attribute unset, so it can still be inherited.
    if (!value.empty()) {
        setAttribute(piece.substr(0, equals), std::move(value));
    }
    return true;
}

// Unknown keys are ignored and do not refuse the tag.
void XMLElement::setAttribute(std::string_view key, std::string value) {
    if (key == "class") {
        content_.className = std::move(value);
    } else if (key == "color") {
        content_.color = mcolor(value);
    } else if (key == "size") {
        content_.size = parseNumber(value);
    } else if (key == "align") {
        content_.align = parseNumber(value);
    } else if (key == "imgtype") {
        content_.imgtype = parseNumber(value);
    } else if (key == "e") {
        content_.e = std::move(value);
    } else if (key == "src") {
        // With no space before the closing slash, the slash ends up in the value: src='frame.png'/
        // arrives here as frame.png/ once the quotes are gone.
        if (value.ends_with('/')) {
            value.pop_back();
            complete_ = true;
        }
        content_.src = std::move(value);
    }
}

} // namespace ironshoal
