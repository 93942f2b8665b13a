/*
 * Decodes, encodes, measures and cuts UTF-8, both by character and by what a reader sees as one
 * character. The decoding functions rest on take, which moves the front of a view past one
 * character and always consumes at least a byte, so their loops end on malformed input too.
 * takeCluster sorts characters into kinds with kindOf and joins neighbours by rules on those
 * kinds; cut builds on it. The functions that return views point into the caller's text, which
 * must outlive them.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace ironshoal::utf8 {
namespace {

/// The least character that needs a sequence of each length; a longer form of a smaller one is malformed.
constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

// The gap from 0xD800 to 0xDFFF holds the UTF-16 surrogates, which are not characters on their
// own.
bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Drops one byte rather than the length its lead byte claimed, so a good character right after a
// broken sequence is still read.
char32_t skipMalformed(std::string_view& text) {
    text.remove_prefix(1);
    return REPLACEMENT;
}

// Both ends are included.
struct Range {
    char32_t first;
    char32_t last;
};

bool within(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(
        ranges, [character](Range range) { return character >= range.first && character <= range.last; });
}

/// What never stands alone but goes with the character before it: combining marks (the keycap among them), the
/// zero-width non-joiner, variation selectors, skin tones and the tags of a flag.
constexpr std::array EXTENDING{
    Range{0x0300, 0x036F},   Range{0x0483, 0x0489}, Range{0x0591, 0x05BD},   Range{0x05BF, 0x05BF},
    Range{0x05C1, 0x05C2},   Range{0x05C4, 0x05C5}, Range{0x05C7, 0x05C7},   Range{0x0610, 0x061A},
    Range{0x064B, 0x065F},   Range{0x0670, 0x0670}, Range{0x06D6, 0x06DC},   Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8},   Range{0x06EA, 0x06ED}, Range{0x1AB0, 0x1AFF},   Range{0x1DC0, 0x1DFF},
    Range{0x200C, 0x200C},   Range{0x20D0, 0x20FF}, Range{0x302A, 0x302F},   Range{0x3099, 0x309A},
    Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F}, Range{0x1F3FB, 0x1F3FF}, Range{0xE0020, 0xE007F},
    Range{0xE0100, 0xE01EF},
};

/// The pictographs that a zero-width joiner may join into one emoji.
constexpr std::array PICTOGRAPHIC{
    Range{0x00A9, 0x00A9},   Range{0x00AE, 0x00AE},   Range{0x203C, 0x203C},   Range{0x2049, 0x2049},
    Range{0x2122, 0x2122},   Range{0x2139, 0x2139},   Range{0x2194, 0x21AA},   Range{0x231A, 0x23FF},
    Range{0x24C2, 0x24C2},   Range{0x25AA, 0x27BF},   Range{0x2934, 0x2935},   Range{0x2B05, 0x2B55},
    Range{0x3030, 0x3030},   Range{0x303D, 0x303D},   Range{0x3297, 0x3299},   Range{0x1F000, 0x1F1E5},
    Range{0x1F200, 0x1F3FA}, Range{0x1F400, 0x1FAFF}, Range{0x1FC00, 0x1FFFD},
};

constexpr char32_t JOINER = 0x200D;
constexpr Range REGIONAL_INDICATORS{0x1F1E6, 0x1F1FF};

/// What decides where a character as a reader sees it ends. Leading, Vowel and Trailing are the jamo of Hangul,
/// Syllable a syllable written whole that may still take a final consonant, and Closed one that has it.
enum class Kind { Other, Control, Extend, Joiner, Regional, Pictographic, Leading, Vowel, Trailing, Syllable, Closed };

Kind kindOf(char32_t character) {
    constexpr char32_t FIRST_SYLLABLE = 0xAC00;
    constexpr char32_t LAST_SYLLABLE = 0xD7A3;
    constexpr char32_t TRAILING_JAMO = 28;
    if (character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029) {
        return Kind::Control;
    }
    // No table or range below starts before 0xA9, so plain Latin text skips the searches.
    if (character < 0xA9) {
        return Kind::Other;
    }
    if (character == JOINER) {
        return Kind::Joiner;
    }
    if (within(EXTENDING, character)) {
        return Kind::Extend;
    }
    if (within({&REGIONAL_INDICATORS, 1}, character)) {
        return Kind::Regional;
    }
    if (within(PICTOGRAPHIC, character)) {
        return Kind::Pictographic;
    }
    if ((character >= 0x1100 && character <= 0x115F) || (character >= 0xA960 && character <= 0xA97C)) {
        return Kind::Leading;
    }
    if ((character >= 0x1160 && character <= 0x11A7) || (character >= 0xD7B0 && character <= 0xD7C6)) {
        return Kind::Vowel;
    }
    if ((character >= 0x11A8 && character <= 0x11FF) || (character >= 0xD7CB && character <= 0xD7FB)) {
        return Kind::Trailing;
    }
    // Whole syllables come in runs of 28, the first of each without a final consonant: 0xAC00
    // leaves remainder 0 and is Syllable, 0xAC01 leaves 1 and is Closed.
    if (character >= FIRST_SYLLABLE && character <= LAST_SYLLABLE) {
        // A syllable without a final consonant may still take one.
        return (character - FIRST_SYLLABLE) % TRAILING_JAMO == 0 ? Kind::Syllable : Kind::Closed;
    }
    return Kind::Other;
}

/// Whether a Hangul jamo joins the jamo or syllable before it.
bool continuesSyllable(Kind before, Kind next) {
    // The order is leading, vowel, trailing: 0x1100, 0x1161, 0x11A8 form one syllable, while a
    // leading jamo after a vowel starts the next.
    switch (before) {
    case Kind::Leading:
        return next == Kind::Leading || next == Kind::Vowel || next == Kind::Syllable || next == Kind::Closed;
    case Kind::Vowel:
    case Kind::Syllable: return next == Kind::Vowel || next == Kind::Trailing;
    case Kind::Trailing:
    case Kind::Closed: return next == Kind::Trailing;
    default: return false;
    }
}

} // namespace

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading one bits is the length of the sequence: 0xE2 is 11100010, so 3 bytes.
    // ASCII has none.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) {
        text.remove_prefix(1);
        return lead;
    }
    // One leading bit marks a continuation byte, which cannot start a character; five or more fit
    // no valid lead, and a size beyond the text means it was cut off. Checking this first keeps
    // the table index and the substr below in range.
    if (size == 1 || size >= LEAST_OF_LENGTH.size() || size > text.size()) {
        return skipMalformed(text);
    }
    // Masks off the length bits, then each further byte adds six. For E2 82 AC the value goes 0x2,
    // 0x82, 0x20AC.
    char32_t value = lead & (0x7FU >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return skipMalformed(text);
        }
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes need.
    if (value < LEAST_OF_LENGTH[size] || !isCharacter(value)) {
        return skipMalformed(text);
    }
    text.remove_prefix(size);
    return value;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += take(text);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t value : characters) {
        // A surrogate or a value that is too large is written as the replacement character, so the
        // result is always well-formed.
        value = isCharacter(value) ? value : REPLACEMENT;
        // Each threshold reached adds a byte: 0x20AC passes 0x80 and 0x800, so two trailing bytes
        // follow the lead.
        const int trailing =
            (value >= LEAST_OF_LENGTH[2]) + (value >= LEAST_OF_LENGTH[3]) + (value >= LEAST_OF_LENGTH[4]);
        // Shifting leaves the length bits in the low byte, and the cast drops the rest: for two
        // trailing bytes 0xFF80 becomes 0x3FE0, and with the top bits of 0x20AC the lead is 0xE2.
        const unsigned lengthMark = trailing == 0 ? 0 : 0xFF80U >> trailing;
        text += static_cast<char>(lengthMark | value >> (6 * trailing));
        for (int index = trailing - 1; index >= 0; --index) {
            text += static_cast<char>(0x80 | (value >> (6 * index) & 0x3F));
        }
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        take(text);
    }
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        take(rest);
    }
    // What was consumed is the difference in size, so malformed bytes stay in the result
    // unchanged. A count past the end returns the whole text.
    return text.substr(0, text.size() - rest.size());
}

std::string_view takeCluster(std::string_view& text) {
    const std::string_view whole = text;
    const Kind first = kindOf(take(text));
    // A control character never takes marks or joiners; CR followed by LF is the one pair.
    if (first == Kind::Control) {
        if (whole.front() == '\r' && text.starts_with('\n')) {
            text.remove_prefix(1);
        }
        return whole.substr(0, whole.size() - text.size());
    }
    Kind before = first;
    int indicators = first == Kind::Regional ? 1 : 0;
    while (!text.empty()) {
        // Looks ahead on a copy, so a character that does not join stays in `text` for the next
        // call.
        std::string_view rest = text;
        const Kind next = kindOf(take(rest));
        // A pictograph joins only directly after a joiner and in a cluster that began with one, so
        // a letter followed by a joiner does not swallow an emoji. Regional indicators pair up: of
        // four in a row, the third finds `indicators` at 2 and starts a second flag.
        const bool joins = next == Kind::Extend || next == Kind::Joiner ||
                           (next == Kind::Pictographic && before == Kind::Joiner && first == Kind::Pictographic) ||
                           (next == Kind::Regional && before == Kind::Regional && indicators == 1) ||
                           continuesSyllable(before, next);
        if (!joins) {
            break;
        }
        indicators += next == Kind::Regional ? 1 : 0;
        before = next;
        text = rest;
    }
    return whole.substr(0, whole.size() - text.size());
}

std::string_view cut(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view after = rest;
        const std::size_t characters = length(takeCluster(after));
        // Testing before subtracting keeps the unsigned count from wrapping. Two emoji with a
        // joiner between them are 3 characters, so with 2 left the whole cluster goes, and nothing
        // after it is tried.
        if (characters > count) {
            break;
        }
        count -= characters;
        rest = after;
    }
    return text.substr(0, text.size() - rest.size());
}

} // namespace ironshoal::utf8
