/// What the device remembers of the player's account, and the forms in which that is stored.
#pragma once

#include "app/login/ServerEntry.h"

namespace ironshoal {

struct AccountRecord {
    std::string user;
    std::string password;
    std::string visitorID;
    std::optional<ServerEntry> loginserver;
    /// The sids of the servers logged in to, newest first, each once.
    std::vector<int> loginserverlists;

    bool operator==(const AccountRecord&) const = default;
};

/// The record's text form: nested blocks of `name = value`. An empty password is left out.
std::string t2s(const AccountRecord& record);
/// Nothing for a text that is not of that form. Fields that it lacks keep their defaults, and others are passed over.
std::optional<AccountRecord> parseAccountRecord(std::string_view text);

/// The key chain's form of a text: each byte raised by the count of those after it. It hides nothing by itself.
std::string toKeychainForm(std::string_view text);
std::string fromKeychainForm(std::string_view numbers);

} // namespace ironshoal
