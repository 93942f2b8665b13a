/*
 * Decides whether a text or a name that a player typed may stand. The text check tests the
 * encoding and the length, then looks for banned words in a lower-case copy. The name check first
 * tests the ends, the characters and the width, then hands the name on to the text check.
 */
#include "server/core/Words.h"

#include "base/Utf8.h"
#include "server/core/Result.h"

#include <algorithm>
#include <array>

namespace ironshoal::server {
namespace {

/// Insults, and what would let a player pass for the staff.
constexpr std::array<std::string_view, 14> BANNED_WORDS{"admin",  "moderator", "idiot",   "moron",  "fuck",
                                                        "shit",   "merde",     "connard", "salaud", "管理员",
                                                        "管理員", "白痴",      "白癡",    "混蛋"};

constexpr std::string_view NOT_IN_NAMES = "=,/\\%";
constexpr char32_t DELETE = 0x7F;

bool isLetter(char character) {
    return character >= 'a' && character <= 'z';
}

/// A word in Latin letters counts only when it stands alone, so that "badminton" may be said.
bool holdsWord(std::string_view text, std::string_view word) {
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        const bool joined = (at > 0 && isLetter(text[at - 1])) || (end < text.size() && isLetter(text[end]));
        // A word that does not start with a Latin letter counts wherever it stands, since Chinese
        // is written without spaces.
        if (!joined || !isLetter(word.front())) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string folded(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        // The bytes of characters beyond ASCII lie outside this range, so UTF-8 stays intact.
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return lower;
}

void requireFitText(std::string_view text, std::size_t maxLength) {
    const std::u32string characters = utf8::decode(text);
    // Malformed bytes do not come back the same from decoding and encoding.
    require(utf8::encode(characters) == text);
    require(characters.size() <= maxLength, Result::TextTooLong);
    const std::string lower = folded(text);
    for (const std::string_view word : BANNED_WORDS) {
        if (holdsWord(lower, word)) {
            refuse(Result::RefusedWord, std::string(word));
        }
    }
}

void requireFitName(std::string_view name, std::size_t maxWidth) {
    require(!name.empty() && name.front() != ' ' && name.back() != ' ', Result::BadName);
    require(name.find_first_of(NOT_IN_NAMES) == name.npos, Result::BadName);
    std::size_t width = 0;
    for (const char32_t character : utf8::decode(name)) {
        require(character >= ' ' && character != DELETE, Result::BadName);
        // A name of two Chinese characters and three Latin letters is 7 wide.
        width += character < DELETE ? 1 : 2;
    }
    require(width <= maxWidth, Result::TextTooLong);
    // No character is narrower than 1, so a name that got here cannot exceed this limit in
    // characters; its encoding and its words are still to be tested.
    requireFitText(name, maxWidth);
}

} // namespace ironshoal::server
