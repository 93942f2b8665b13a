/// The accounts that people log in to. Each begins as a visitor's and has at most one commander.
#pragma once

#include "server/core/Context.h"
#include "server/login/PasswordChecks.h"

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

/// Whether the credential is a visitor's that opens a new account: a sign-up.
bool opensNewAccount(const Store& store, std::string_view credential);

/// Whether the request binds the account or changes its password. Their slow hash is made away from the game's thread,
/// so they are answered in two steps: `preparePassword` checks the request as a handler would, refusing as it would,
/// and says what password work it needs; once that is done, `storePassword` checks it again, since the world may have
/// changed meanwhile, and keeps the new hash.
bool setsPassword(Port port, const Bytes& request);
PasswordChecks::Job preparePassword(Context& context, const ByteBuffer& request);
void storePassword(Context& context, const ByteBuffer& request, const std::optional<std::string>& comparedHash,
                   const PasswordChecks::Done& done);

struct PasswordCredential {
    /// Folded.
    std::string user;
    std::string password;
};

/// The user and password of a credential of that form. Nothing for a user longer than a mail address may be.
std::optional<PasswordCredential> passwordCredential(std::string_view credential);
/// The account bound to a folded mail address.
std::optional<int> accountOfUser(const Store& store, std::string_view user);

} // namespace ironshoal::server
