/*
 * Keeps all values in memory, reads the file once at construction and rewrites it whole on a
 * change.
 */
#include "platform/KeyStore.h"

#include "base/Log.h"
#include "base/Resources.h"

#include <nlohmann/json.hpp>

namespace ironshoal {

using nlohmann::json;

KeyStore::KeyStore(std::string file) : file_(std::move(file)) {
    // The last argument turns exceptions off, so damaged text gives a value that is no object.
    const auto stored = json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values_[key] = value;
        }
    }
}

std::string KeyStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void KeyStore::set(const std::string& key, std::string value) {
    // Setting an empty text for an unknown key also ends here and stores nothing.
    if (get(key) == value) {
        return;
    }
    values_[key] = std::move(value);
    // Invalid UTF-8 is replaced in the file instead of throwing.
    if (!file_.empty() && !writeFile(file_, json(values_).dump(1, ' ', false, json::error_handler_t::replace))) {
        ASSERT("<KeyStore> cannot write " + file_, DEBUG_ERROR);
    }
}

} // namespace ironshoal
