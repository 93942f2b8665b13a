/// Cutting texts apart and reading numbers from them, without regard to the locale.
#pragma once

#include "base/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

/// The pieces between the occurrences of `separator`, empty ones included; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Every run of decimal digits as a number; signs and points only separate.
std::vector<std::int64_t> findnmb(std::string_view text);

/// The number that is the whole of `text`, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text, int base = 10);
std::optional<double> parseNumber(std::string_view text);

/// The colour "RRGGBB". A short text is padded with zeros, and a pair that is not hexadecimal counts as 0.
Color mcolor(std::string_view text);

} // namespace ironshoal
