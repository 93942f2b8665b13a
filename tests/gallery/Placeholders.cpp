/*
 * Searches the texts on screen for wording that does not belong there. One search looks for
 * samples from `stagedWords` that were not typed in, and for fixed patterns; the other looks at
 * the character before each French punctuation mark. Both return the offending texts themselves,
 * so that a failed expectation of an empty list prints them.
 */
#include "gallery/Placeholders.h"

#include "base/Utf8.h"
#include "framework/xml/XMLDecode.h"
#include "gallery/Gallery.h"

#include <algorithm>
#include <regex>

namespace ironshoal::gallery {
namespace {

/// Shorter pieces of a sample, such as a name or a number, may well be the game's own.
constexpr std::size_t SHORTEST_LINE = 12;

/// The lines of a sample as a rich text shows them, without their markup.
std::vector<std::string> plainLines(std::string_view markup) {
    std::vector<std::string> lines{""};
    for (const XMLRecord& record : XMLDecode::decodexml(markup)) {
        // The break comes before the record's own text. Records without one extend the current
        // line, so words split by markup join up again.
        if (record.linefeed) {
            lines.emplace_back();
        }
        lines.back() += record.text;
    }
    // Sizes are in bytes: in UTF-8 a common Chinese character takes three, so four of them are
    // long enough. Empty lines have to go as well, because `find` locates an empty string in every
    // text.
    std::erase_if(lines, [](const std::string& line) { return line.size() < SHORTEST_LINE; });
    return lines;
}

bool isStockFiller(const std::string& text) {
    // The first two patterns must match the whole text, so "Tab 2" is caught but "Tab 2 of 5" is
    // not; the third finds its word anywhere.
    static const std::array FILLERS{
        std::regex(
            R"(^\s*(tab|filter|page|new page|item|row|entry|option|button|label|title|text|slot|sample|test)\s*#?\d+\s*$)",
            std::regex::icase),
        std::regex(R"(^\s*(plain|tabbed|empty|blank|bare|sample|test) (frame|window|page|panel|screen)\s*$)",
                   std::regex::icase),
        std::regex(R"(\b(lorem|ipsum|placeholder|dummy)\b)", std::regex::icase),
    };
    return std::ranges::any_of(FILLERS, [&](const std::regex& filler) { return std::regex_search(text, filler); });
}

} // namespace

std::vector<std::string> placeholderTexts(const Driver& game) {
    std::vector<std::string> staged;
    for (const std::string& sample : stagedWords()) {
        if (std::ranges::count(game.typedTexts(), sample) == 0) {
            std::ranges::copy(plainLines(sample), std::back_inserter(staged));
        }
    }
    std::vector<std::string> found;
    for (const std::string& text : game.texts()) {
        const auto isStaged = [&](const std::string& line) { return text.find(line) != std::string::npos; };
        if (isStockFiller(text) || std::ranges::any_of(staged, isStaged)) {
            found.push_back(text);
        }
    }
    return found;
}

std::vector<std::string> unspacedPunctuation(const Driver& game) {
    const auto unspaced = [](std::string_view text) {
        // Decoded first, because a no-break space is one code point but several bytes.
        const std::u32string marks = utf8::decode(text);
        const auto isDigit = [](char32_t c) { return c >= '0' && c <= '9'; };
        const auto isOneOf = [](char32_t c, std::u32string_view set) { return set.find(c) != set.npos; };
        for (std::size_t at = 1; at < marks.size(); ++at) {
            const char32_t mark = marks[at];
            const char32_t before = marks[at - 1];
            const char32_t after = at + 1 < marks.size() ? marks[at + 1] : U' ';
            const bool time = mark == ':' && isDigit(before) && isDigit(after);
            const bool address = mark == ':' && after == '/';
            // "Niveau: 3" is reported and "Niveau : 3" is not. In "Quoi ?!" the second mark passes
            // because it follows another mark.
            if (isOneOf(mark, U":;!?") && !isOneOf(before, U" \n\u00A0\u202F:;!?") && !time && !address) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> found;
    for (const std::string& text : game.texts()) {
        const bool typed = std::ranges::any_of(
            game.typedTexts(), [&](const std::string& line) { return text.find(line) != std::string::npos; });
        if (!typed && unspaced(text)) {
            found.push_back(text);
        }
    }
    return found;
}

} // namespace ironshoal::gallery
