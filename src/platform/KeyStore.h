/// The device's store of small texts by key, written to its file at every change.
#pragma once

#include "base/Service.h"

#include <map>
#include <string>

namespace ironshoal {

class KeyStore : public Service<KeyStore> {
public:
    /// A file that is missing or damaged gives an empty store. Without a file, nothing outlasts the run.
    explicit KeyStore(std::string file = {});

    /// Empty for a key that was never set.
    std::string get(const std::string& key) const;
    void set(const std::string& key, std::string value);

private:
    std::string file_;
    std::map<std::string, std::string> values_;
};

} // namespace ironshoal
