/// Character-wise work on UTF-8 text. Malformed bytes count as one replacement character each, so any input is safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ironshoal::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The number of characters.
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

} // namespace ironshoal::utf8
