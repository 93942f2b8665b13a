/// The device's store of secrets: the desktop's secret service where one answers, else an encrypted file.
#pragma once

#include "base/Service.h"
#include "platform/store/SealedFile.h"

#include <map>

namespace ironshoal {

enum class SecretService { WhereAvailable, Never };

/// Each data folder has its own entries.
class Keychain : public Service<Keychain> {
public:
    Keychain(const std::string& folder, SecretService use);

    /// Empty when there is no such entry.
    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    void saveFile() const;

    std::string folder_;
    /// Cleared for the run once the service fails, so that an entry that could not be read is never overwritten.
    mutable bool useService_;
    SealedFile file_;
    std::map<std::string, std::string> filed_;
};

} // namespace ironshoal
