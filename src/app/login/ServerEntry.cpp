/*
 * Reads a JSON array of servers into entries and treats the list as a whole: it comes back
 * complete or not at all. The small helpers settle what an absent, null or mistyped field means,
 * and throw where no default will do.
 */
#include "app/login/ServerEntry.h"

#include <nlohmann/json.hpp>

namespace ironshoal {
namespace {

using nlohmann::json;

// A field that is null counts as absent.
bool has(const json& entry, const char* field) {
    return entry.contains(field) && !entry[field].is_null();
}

bool isMarked(const json& entry, const char* field) {
    // Any value but false marks the entry, even 0, since JSON numbers and booleans never compare
    // equal.
    return has(entry, field) && entry[field] != false;
}

std::string textOf(const json& entry, const char* field) {
    return has(entry, field) ? entry[field].get<std::string>() : "";
}

int wholeNumber(const json& value) {
    // Refuses 1.0 and "1" too, instead of converting them.
    if (!value.is_number_integer()) {
        throw std::invalid_argument("not a whole number");
    }
    return value.get<int>();
}

ServerEntry parseEntry(const json& entry) {
    // sid and address are required, and at() throws without them; the other fields have defaults.
    return {.sid = wholeNumber(entry.at("sid")),
            .name = textOf(entry, "name"),
            .address = entry.at("address"),
            .isopen = has(entry, "isopen") ? wholeNumber(entry["isopen"]) : ServerEntry::OPEN,
            .hot = isMarked(entry, "hot"),
            .rise = isMarked(entry, "rise"),
            .language = has(entry, "language") ? std::optional(wholeNumber(entry["language"])) : std::nullopt,
            .desc = textOf(entry, "desc"),
            .closedesc = textOf(entry, "closedesc")};
}

} // namespace

std::optional<std::vector<ServerEntry>> parseServerEntries(std::string_view text) {
    try {
        const json list = json::parse(text);
        std::vector<ServerEntry> entries;
        // Throws when the text holds something other than an array. An empty array gives an empty
        // list, not nothing.
        std::ranges::transform(list.get_ref<const json::array_t&>(), std::back_inserter(entries), parseEntry);
        return entries;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace ironshoal
