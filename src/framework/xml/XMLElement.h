/// One tag of the markup, while it is read and while it is open.
#pragma once

#include "framework/xml/XMLRecord.h"

#include <string_view>

namespace ironshoal {

enum class XMLFlag { Span = 1, Event = 3, Paragraph = 4 };

class XMLElement {
public:
    /// Reads what stands between a tag's brackets; nothing when that is no tag of ours.
    static std::optional<XMLElement> read(std::string_view inside);

    XMLFlag type() const { return type_; }
    bool isClosing() const { return closing_; }
    bool isSelfClosing() const { return complete_; }
    bool checkMatching(const XMLElement& closing) const { return closing.type_ == type_; }

    /// Takes over every attribute that this element does not set itself, and the outer one's pending line feed.
    void inheritFrom(XMLElement& outer);

    /// A record with this element's attributes. Only a paragraph's first record starts a line.
    XMLRecord takeRecord();

private:
    XMLElement() = default;

    bool setXMLType(std::string_view name);
    bool setKeyValue(std::string_view piece);
    void setAttribute(std::string_view key, std::string value);

    XMLFlag type_ = XMLFlag::Span;
    bool closing_ = false;
    bool complete_ = false;
    XMLRecord content_;
};

} // namespace ironshoal
