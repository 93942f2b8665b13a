/// How amounts, durations and dates are written on screen, and how wide a text counts.
#pragma once

#include "base/Clock.h"
#include "base/Edition.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ironshoal {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// How an edition writes numbers. French groups thousands with a narrow no-break space and writes a decimal comma,
/// as "1 234 567" and "8,5 %"; the other editions write "1,234,567" and "8.5%".
class NumberStyle {
public:
    static NumberStyle of(Edition edition);
    /// That of the edition whose texts are shown; English while none are.
    static NumberStyle running();

    /// "999", "1.23k", "12.3m": three digits at most, cut and never rounded.
    std::string money(std::int64_t amount) const;
    /// "1,234,567".
    std::string thousands(std::int64_t number) const;
    /// The shortest form that keeps 14 significant digits: "2.5", "0.04", "3".
    std::string decimal(double number) const;
    /// With that many decimals, rounded: "0.0".
    std::string fixed(double number, int decimals) const;
    /// "8.5%".
    std::string percent(double number) const;

private:
    NumberStyle(std::string_view groupMark, char decimalMark, std::string_view percentMark)
        : groupMark_(groupMark), decimalMark_(decimalMark), percentMark_(percentMark) {}

    std::string withDecimalMark(std::string text) const;

    std::string_view groupMark_;
    char decimalMark_;
    std::string_view percentMark_;
};

/// The running edition's `NumberStyle::money`.
std::string moneyFormat(std::int64_t amount);
/// The running edition's `NumberStyle::thousands`.
std::string thousandsFormat(std::int64_t number);

/// A caption and its value joined by a colon as the edition sets it: "Defence glory: 5", "防御荣誉：5", and in French
/// "Gloire défensive : 5", with the no-break space that French sets before ":", ";", "!" and "?".
std::string labelFormat(Edition edition, std::string_view caption, std::string_view value);
/// The running edition's `labelFormat`.
std::string labelFormat(std::string_view caption, std::string_view value);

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

/// Cuts after the last whole character, as a reader sees it, that fits into `width` half-width units.
DisplaySplit splitDisplayString(std::string_view text, int width);

namespace mbit32 {

/// Whether entry `position` of a mask of awards or flags is set, counting from 1 at the lowest bit.
constexpr bool getPositionBit(std::uint32_t mask, int position) {
    return position >= 1 && position <= 32 && (mask >> (position - 1) & 1) != 0;
}

} // namespace mbit32
} // namespace ironshoal
