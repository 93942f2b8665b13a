/// Small texts that screens keep on the device from one run to the next.
#pragma once

#include "platform/KeyStore.h"

namespace ironshoal::display {

inline void saveKey(const std::string& key, std::string value) {
    KeyStore::getInstance().set(key, std::move(value));
}

/// Empty for a key that was never saved.
inline std::string getKey(const std::string& key) {
    return KeyStore::getInstance().get(key);
}

} // namespace ironshoal::display
