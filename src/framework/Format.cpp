/*
 * Writes numbers, durations and dates as text, and measures text by display width. `NumberStyle`
 * holds an edition's marks; `moneyFormat`, `thousandsFormat` and the shorter `labelFormat` ask for
 * the running edition at each call. Money and durations cut what does not fit rather than round
 * it.
 */
#include "framework/Format.h"

#include "base/Utf8.h"
#include "framework/Language.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ironshoal {
namespace {

// French sets the same narrow no-break space between groups of digits and before a percent sign.
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";

// The colon of a caption, the Chinese editions' full-width one, which carries its own space.
constexpr std::string_view colonOf(Edition edition) {
    switch (edition) {
    case Edition::SimplifiedChinese:
    case Edition::TraditionalChinese: return "\uFF1A";
    case Edition::French: return "\u00A0: ";
    case Edition::English: break;
    }
    return ": ";
}

Edition runningEdition() {
    return LanguageTranform::hasInstance() ? LanguageTranform::getInstance().edition() : Edition::English;
}

struct MoneyUnit {
    std::uint64_t size;
    char letter;
};

// Largest first, because `money` takes the first unit that the amount reaches.
constexpr std::array MONEY_UNITS{MoneyUnit{1'000'000'000, 'b'}, MoneyUnit{1'000'000, 'm'}, MoneyUnit{1'000, 'k'}};

std::uint64_t magnitude(std::int64_t number) {
    // Negating after the cast keeps the lowest 64-bit value right, whose positive counterpart does
    // not fit the signed type.
    return number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
}

// Cuts digits rather than a quotient, which as a double would make 4,100 into 4.09k.
std::string inUnits(std::uint64_t amount, MoneyUnit unit, char decimalMark) {
    constexpr std::size_t SIGNIFICANT_DIGITS = 3;
    const auto whole = std::to_string(amount / unit.size);
    // Hundredths of the unit, padded so that 1,050 gives "05" and not "5": 50 / 10 = 5.
    auto decimals = fmt::format("{:02}", amount % unit.size / (unit.size / 100));
    // Whole digits use up the three first: "12" leaves one decimal, "123" none. The `min` keeps
    // longer amounts from wrapping the subtraction below zero.
    decimals.resize(SIGNIFICANT_DIGITS - std::min(whole.size(), SIGNIFICANT_DIGITS));
    // With only zeros left, or nothing, the search gives `npos`, and `npos + 1` is 0, so all is
    // erased: 2,000 becomes "2k", and 4,100 "4.1k".
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return decimals.empty() ? whole + unit.letter : whole + decimalMark + decimals + unit.letter;
}

int takeWidth(std::string_view& text) {
    constexpr char32_t LAST_ASCII = 0x7F;
    return utf8::take(text) > LAST_ASCII ? 2 : 1;
}

} // namespace

NumberStyle NumberStyle::of(Edition edition) {
    return edition == Edition::French ? NumberStyle(NARROW_NO_BREAK_SPACE, ',', NARROW_NO_BREAK_SPACE)
                                      : NumberStyle(",", '.', "");
}

NumberStyle NumberStyle::running() {
    return of(runningEdition());
}

std::string NumberStyle::money(std::int64_t amount) const {
    for (const auto unit : MONEY_UNITS) {
        if (magnitude(amount) >= unit.size) {
            return (amount < 0 ? "-" : "") + inUnits(magnitude(amount), unit, decimalMark_);
        }
    }
    return std::to_string(amount);
}

std::string NumberStyle::thousands(std::int64_t number) const {
    constexpr std::size_t GROUP = 3;
    auto digits = std::to_string(magnitude(number));
    // Works from the right, so an insertion never shifts the places still to come, however many
    // bytes the mark has. In 1234567 the marks go in at 4, then at 1.
    for (auto end = digits.size(); end > GROUP; end -= GROUP) {
        digits.insert(end - GROUP, groupMark_);
    }
    return (number < 0 ? "-" : "") + digits;
}

std::string NumberStyle::decimal(double number) const {
    // Fourteen digits hide binary noise, so 0.1 + 0.2 reads "0.3"; from 1e14 on, the result
    // switches to exponent form.
    return withDecimalMark(fmt::format("{:.14g}", number));
}

std::string NumberStyle::fixed(double number, int decimals) const {
    return withDecimalMark(fmt::format("{:.{}f}", number, decimals));
}

std::string NumberStyle::percent(double number) const {
    return decimal(number) + std::string(percentMark_) + "%";
}

std::string NumberStyle::withDecimalMark(std::string text) const {
    std::ranges::replace(text, '.', decimalMark_);
    return text;
}

std::string moneyFormat(std::int64_t amount) {
    return NumberStyle::running().money(amount);
}

std::string thousandsFormat(std::int64_t number) {
    return NumberStyle::running().thousands(number);
}

std::string labelFormat(Edition edition, std::string_view caption, std::string_view value) {
    return fmt::format("{}{}{}", caption, colonOf(edition), value);
}

std::string labelFormat(std::string_view caption, std::string_view value) {
    return labelFormat(runningEdition(), caption, value);
}

std::string timeFormat(std::int64_t seconds) {
    if (seconds >= SECONDS_PER_DAY) {
        return fmt::format("{}d{}h", seconds / SECONDS_PER_DAY, seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR);
    }
    if (seconds >= SECONDS_PER_HOUR) {
        return fmt::format("{}h{}m", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
    }
    if (seconds >= SECONDS_PER_MINUTE) {
        return fmt::format("{}m{}s", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    }
    return fmt::format("{}s", seconds);
}

std::string global_numberToTimeFormat(std::int64_t seconds, std::string_view separator, bool withoutSeconds) {
    const auto text = fmt::format("{:02}{}{:02}", seconds / SECONDS_PER_HOUR, separator,
                                  seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
    return withoutSeconds ? text : fmt::format("{}{}{:02}", text, separator, seconds % SECONDS_PER_MINUTE);
}

std::string dataTimeFormat(Timestamp time) {
    // The offset is added by hand and the sum read as UTC, because `gmtime` applies no zone of its
    // own.
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(time + Clock::getInstance().zoneOffset()));
}

int mlen(std::string_view text) {
    int width = 0;
    while (!text.empty()) {
        width += takeWidth(text);
    }
    return width;
}

DisplaySplit splitDisplayString(std::string_view text, int width) {
    auto rest = text;
    // `rest` catches up with `next` only after a cluster has fitted. With width 3, "a中b" spends 1
    // and 2, then "b" brings it to -1, leaving head "a中" and rest "b". A first cluster that is too
    // wide gives an empty head, so a caller that loops must allow for no progress.
    for (auto next = rest; !next.empty() && (width -= mlen(utf8::takeCluster(next))) >= 0;) {
        rest = next;
    }
    return {text.substr(0, text.size() - rest.size()), rest};
}

} // namespace ironshoal
