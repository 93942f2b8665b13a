#include "base/Utf8.h"

#include <array>
#include <bit>

namespace ironshoal::utf8 {
namespace {

/// The least character that needs a sequence of each length; a longer form of a smaller one is malformed.
constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

char32_t skipMalformed(std::string_view& text) {
    text.remove_prefix(1);
    return REPLACEMENT;
}

} // namespace

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) {
        text.remove_prefix(1);
        return lead;
    }
    if (size == 1 || size >= LEAST_OF_LENGTH.size() || size > text.size()) {
        return skipMalformed(text);
    }
    char32_t value = lead & (0x7FU >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return skipMalformed(text);
        }
        value = value << 6 | (byte & 0x3F);
    }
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
        value = isCharacter(value) ? value : REPLACEMENT;
        const int trailing =
            (value >= LEAST_OF_LENGTH[2]) + (value >= LEAST_OF_LENGTH[3]) + (value >= LEAST_OF_LENGTH[4]);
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
    return text.substr(0, text.size() - rest.size());
}

} // namespace ironshoal::utf8
