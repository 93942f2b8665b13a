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

/// Takes the first character as a reader sees it off a text that is not empty: a letter with its combining marks, a
/// flag (two regional indicators, or a black flag with its tags), a keycap, an emoji with its variation selector and
/// skin tone and the emoji that zero-width joiners join to it, a Hangul syllable of jamo, or a CR LF.
std::string_view takeCluster(std::string_view& text);
/// The longest beginning of a text that ends between two characters as a reader sees them and holds at most `count`
/// characters: where text is cut to a length, a flag, a joined family, a skin tone or a keycap stays whole or goes.
std::string_view cut(std::string_view text, std::size_t count);

} // namespace ironshoal::utf8
