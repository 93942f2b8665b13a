/*
 * Keeps secrets by key in two places: libsecret, and a map that is saved as CBOR in a sealed file.
 * Each operation tries the service first while `useService_` holds, and passes the call's error to
 * `succeeded`, whose answer becomes the new flag. Lookups fall through to the map, which the
 * constructor fills once from the file.
 */
#include "platform/store/Keychain.h"

#include "base/Log.h"

#include <libsecret/secret.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace ironshoal {
namespace {

const SecretSchema SCHEMA{"org.ironshoal.Keychain",
                          SECRET_SCHEMA_NONE,
                          {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Takes ownership of the error and frees it, so callers must not touch it afterwards.
bool succeeded(GError* error) {
    if (!error) {
        return true;
    }
    ASSERT(std::string("<Keychain> no secret service: ") + error->message, DEBUG_WARN);
    g_error_free(error);
    return false;
}

} // namespace

// Without a session bus address the service is not tried. Parsing reports bad content as a
// non-object instead of throwing, and the map then starts empty.
Keychain::Keychain(const std::string& folder, SecretService use)
    : folder_(folder), useService_(use == SecretService::WhereAvailable && std::getenv("DBUS_SESSION_BUS_ADDRESS")),
      file_(folder, "keychain") {
    const auto stored = nlohmann::json::from_cbor(file_.read().value_or(""), true, false);
    if (stored.is_object()) {
        stored.get_to(filed_);
    }
}

std::string Keychain::get(const std::string& key) const {
    if (useService_) {
        GError* error = nullptr;
        const std::unique_ptr<gchar, decltype(&secret_password_free)> value(
            secret_password_lookup_sync(&SCHEMA, nullptr, &error, "folder", folder_.c_str(), "key", key.c_str(),
                                        nullptr),
            secret_password_free);
        // A missing entry is no error: the flag stays set and the map is searched next.
        useService_ = succeeded(error);
        if (value) {
            return value.get();
        }
    }
    const auto found = filed_.find(key);
    return found == filed_.end() ? "" : found->second;
}

void Keychain::set(const std::string& key, const std::string& value) {
    if (useService_) {
        GError* error = nullptr;
        secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Ironshoal account", value.c_str(), nullptr,
                                   &error, "folder", folder_.c_str(), "key", key.c_str(), nullptr);
        useService_ = succeeded(error);
    }
    // Tested again instead of using an else, so a value the service has just refused still reaches
    // the file.
    if (!useService_) {
        filed_[key] = value;
        saveFile();
    }
}

void Keychain::remove(const std::string& key) {
    if (useService_) {
        GError* error = nullptr;
        secret_password_clear_sync(&SCHEMA, nullptr, &error, "folder", folder_.c_str(), "key", key.c_str(), nullptr);
        useService_ = succeeded(error);
    }
    // Done even when the service worked, since `get` would otherwise still find an entry in the
    // map.
    if (filed_.erase(key) > 0) {
        saveFile();
    }
}

void Keychain::saveFile() const {
    std::string content;
    nlohmann::json::to_cbor(filed_, content);
    file_.write(content);
}

} // namespace ironshoal
