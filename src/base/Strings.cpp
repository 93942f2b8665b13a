/*
 * Splits texts and reads integers, decimals and colours out of them. Number parsing goes through
 * `parseWhole`, which accepts a text only when all of it is the number.
 */
#include "base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ironshoal {
namespace {

template <class Number, class Format>
std::optional<Number> parseWhole(std::string_view text, Format format) {
    Number value{};
    const char* end = text.data() + text.size();
    // `from_chars` ignores the locale and takes a leading minus but no plus or space. "12a" stops
    // early and an overflow sets `error`, so both give nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value, format);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it yields the whole text as one piece.
    // Neighbouring separators leave empty pieces: "a,,b" at "," gives "a", "" and "b".
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::int64_t> findnmb(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789";
    std::vector<std::int64_t> numbers;
    for (auto from = text.find_first_of(DIGITS); from != text.npos;) {
        const auto to = text.find_first_not_of(DIGITS, from);
        // The piece holds digits only, so parsing can fail only by overflow, which becomes the
        // largest value. Signs are not part of a piece: "x-5" gives 5.
        numbers.push_back(
            parseInteger(text.substr(from, to - from)).value_or(std::numeric_limits<std::int64_t>::max()));
        // When the digits reach the end of the text, `to` is `npos`; this search then finds
        // nothing and ends the loop.
        from = text.find_first_of(DIGITS, to);
    }
    return numbers;
}

std::optional<std::int64_t> parseInteger(std::string_view text, int base) {
    return parseWhole<std::int64_t>(text, base);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text, std::chars_format::general);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

Color mcolor(std::string_view text) {
    // The zeros fill in missing digits and keep each `substr` in range: "ff8" gives 255, 128, 0.
    const std::string digits = std::string(text) + "000000";
    const auto channel = [&digits](std::size_t at) {
        // A pair that is not hexadecimal counts as 0, and so does one like "-5", which parses as
        // negative.
        return static_cast<std::uint8_t>(std::max<std::int64_t>(parseInteger(digits.substr(at, 2), 16).value_or(0), 0));
    };
    return {channel(0), channel(2), channel(4)};
}

} // namespace ironshoal
