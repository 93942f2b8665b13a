/// The accounts that people log in to. Each begins as a visitor's and has at most one commander.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

struct Account {
    static constexpr auto KIND = "account";
    /// Empty once a change of password has shut the visitor id out.
    std::string visitorDigest;
    /// The mail address, folded; empty until the account is bound.
    std::string user;
    std::string passwordHash;
    int commanderId = 0;
    STORED_FIELDS(visitorDigest, user, passwordHash, commanderId)
};

/// The id of the account that a visitor's credential opens: a visitor id that is not known gets a new account. Nothing
/// for a credential of any other form.
std::optional<int> openAccount(Context& world, std::string_view credential);

struct PasswordCredential {
    /// Folded.
    std::string user;
    std::string password;
};

/// The user and password of a credential of that form.
std::optional<PasswordCredential> passwordCredential(std::string_view credential);
/// The account bound to a folded mail address.
std::optional<int> accountOfUser(const Store& store, std::string_view user);

} // namespace ironshoal::server
