#include "framework/xml/Literal.h"

namespace ironshoal {

namespace {

// The markup has no escapes. An invisible word joiner after "<" or "#" spoils the tag name or the number that would
// follow, and does no harm where the text ends up in a plain label.
constexpr std::string_view MARK = "\u2060";

} // namespace

std::string literal(std::string_view text) {
    std::string result;
    for (const char character : text) {
        result += character;
        if (character == '<' || character == '#') {
            result += MARK;
        }
    }
    return result;
}

std::string withoutLiteralMarks(std::string_view text) {
    std::string result;
    for (auto mark = text.find(MARK); mark != std::string_view::npos; mark = text.find(MARK)) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + MARK.size());
    }
    return result += text;
}

} // namespace ironshoal
