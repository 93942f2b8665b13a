/// How amounts, durations and dates are written on screen, and how wide a text counts.
#pragma once

#include "base/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ironshoal {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// "999", "1.23k", "12.3m": three digits at most, cut and never rounded.
std::string moneyFormat(std::int64_t amount);
/// "1,234,567".
std::string thousandsFormat(std::int64_t number);

/// The two largest units: "1d1h", "1h0m", "1m1s", "59s".
std::string timeFormat(std::int64_t seconds);
/// "01:02:05"; the hours do not wrap at a day.
std::string global_numberToTimeFormat(std::int64_t seconds, std::string_view separator = ":",
                                      bool withoutSeconds = false);
/// "2027-03-02 07:05", in the device's time zone.
std::string dataTimeFormat(Timestamp time);

/// The width in half-width units: 1 for an ASCII character, 2 for any other.
int mlen(std::string_view text);

struct DisplaySplit {
    std::string_view head;
    std::string_view rest;
};

/// Cuts after the last whole character that fits into `width` half-width units.
DisplaySplit splitDisplayString(std::string_view text, int width);

namespace mbit32 {

/// Whether entry `position` of a mask of awards or flags is set, counting from 1 at the lowest bit.
constexpr bool getPositionBit(std::uint32_t mask, int position) {
    return position >= 1 && position <= 32 && (mask >> (position - 1) & 1) != 0;
}

} // namespace mbit32
} // namespace ironshoal
