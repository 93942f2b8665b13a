#include "server/login/Accounts.h"

#include "base/Utf8.h"
#include "server/Domains.h"
#include "server/ServerOptions.h"
#include "server/core/Rules.h"
#include "server/core/Secrets.h"
#include "server/core/Words.h"
#include "server/login/PasswordChecks.h"

namespace ironshoal::server {
namespace {

enum BindingRequest { BIND = 1, TELL_BINDING = 2, CHANGE_PASSWORD = 3 };

constexpr std::string_view VISITOR_MARK = "@uid@";
constexpr std::string_view PASSWORD_MARK = "|udid:";
constexpr std::size_t MIN_PASSWORD_LENGTH = 6;
constexpr std::size_t MAX_PASSWORD_LENGTH = 64;
constexpr std::size_t MAX_ADDRESS_SIZE = 254;

template <auto field>
std::optional<int> accountWith(const Store& store, const auto& value) {
    const std::vector<int> ids = store.idsWhere<field>(value);
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

/// The digest of the visitor id in a visitor's credential, which holds the id twice, with a colon between.
std::optional<std::string> visitorDigestOf(std::string_view credential) {
    if (!credential.starts_with(VISITOR_MARK)) {
        return std::nullopt;
    }
    const std::string_view twice = credential.substr(VISITOR_MARK.size());
    const std::string visitorId(twice.substr(0, twice.size() / 2));
    if (visitorId.empty() || twice != visitorId + ':' + visitorId) {
        return std::nullopt;
    }
    return digestOf(visitorId);
}

int ownAccountId(Context& context) {
    return accountWith<&Account::commanderId>(context.store(), context.id()).value();
}

/// Which also keeps it from being taken for any other part of a credential.
bool looksLikeAddress(std::string_view text) {
    const auto at = text.find('@');
    const auto dot = text.rfind('.');
    const bool isPlain = std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter != '|'; });
    return isPlain && text.size() <= MAX_ADDRESS_SIZE && at > 0 && at != text.npos && at == text.rfind('@') &&
           dot != text.npos && dot > at + 1 && dot + 1 < text.size();
}

void requireFitPassword(std::string_view password) {
    const std::size_t length = utf8::length(password);
    require(length >= MIN_PASSWORD_LENGTH && length <= MAX_PASSWORD_LENGTH, Result::BadPassword);
}

/// A binding or a change of password, checked as far as it can be before its password work.
struct PasswordRequest {
    int type = 0;
    /// The mail address that a binding binds, folded.
    std::string address;
    PasswordChecks::Job job;
};

/// The visitor id stays good, since the client goes on using it when the reply is lost.
PasswordRequest checkBinding(Context& context, ByteBuffer& request) {
    std::string address = folded(request.readUTF());
    std::string password = request.readUTF();
    const Account& account = context.store().read<Account>(ownAccountId(context));
    require(account.user.empty(), Result::AlreadyBound);
    require(looksLikeAddress(address), Result::BadAddress);
    require(!accountWith<&Account::user>(context.store(), address), Result::AddressTaken);
    requireFitPassword(password);
    return {BIND, std::move(address), {.newPassword = std::move(password)}};
}

PasswordRequest checkChange(Context& context, ByteBuffer& request) {
    std::string oldPassword = request.readUTF();
    std::string newPassword = request.readUTF();
    const Account& account = context.store().read<Account>(ownAccountId(context));
    require(!account.user.empty(), Result::NotBound);
    requireFitPassword(newPassword);
    return {CHANGE_PASSWORD, "", {account.passwordHash, std::move(oldPassword), std::move(newPassword)}};
}

PasswordRequest checkPasswordRequest(Context& context, ByteBuffer request) {
    const int type = request.readUnsignedByte();
    return type == BIND ? checkBinding(context, request) : checkChange(context, request);
}

void tellBinding(Context& context) {
    context.reply().writeBoolean(!context.store().read<Account>(ownAccountId(context)).user.empty());
}

} // namespace

std::optional<int> openAccount(Context& world, std::string_view credential) {
    const auto digest = visitorDigestOf(credential);
    if (!digest) {
        return std::nullopt;
    }
    if (const auto known = accountWith<&Account::visitorDigest>(world.store(), *digest)) {
        return known;
    }
    const int id = world.store().nextNumber("accounts");
    world.store().edit<Account>(id).visitorDigest = *digest;
    return id;
}

bool opensNewAccount(const Store& store, std::string_view credential) {
    const auto digest = visitorDigestOf(credential);
    return digest && !accountWith<&Account::visitorDigest>(store, *digest);
}

bool setsPassword(Port port, const Bytes& request) {
    return port == Port::Binding && !request.empty() && (request.front() == BIND || request.front() == CHANGE_PASSWORD);
}

PasswordChecks::Job preparePassword(Context& context, const ByteBuffer& request) {
    return checkPasswordRequest(context, request).job;
}

void storePassword(Context& context, const ByteBuffer& request, const std::optional<std::string>& comparedHash,
                   const PasswordChecks::Done& done) {
    const PasswordRequest checked = checkPasswordRequest(context, request);
    // The password may have changed while it was compared.
    require(done.matches && checked.job.hash == comparedHash, Result::WrongPassword);
    Account& account = context.store().edit<Account>(ownAccountId(context));
    account.passwordHash = done.newHash;
    if (checked.type == BIND) {
        account.user = checked.address;
    } else {
        account.visitorDigest.clear();
    }
}

std::optional<PasswordCredential> passwordCredential(std::string_view credential) {
    // A user longer than any mail address could be is turned away before it takes room in the limits.
    const auto mark = credential.find(PASSWORD_MARK);
    if (credential.starts_with(VISITOR_MARK) || mark == credential.npos || mark == 0 || mark > MAX_ADDRESS_SIZE) {
        return std::nullopt;
    }
    return PasswordCredential{folded(credential.substr(0, mark)),
                              std::string(credential.substr(mark + PASSWORD_MARK.size()))};
}

std::optional<int> accountOfUser(const Store& store, std::string_view user) {
    return accountWith<&Account::user>(store, std::string(user));
}

void addAccountRules(Rules& rules) {
    // The first login would otherwise make the indexes of every account that it finds its own by.
    rules.onStart([](const Context& world) {
        world.store().idsWhere<&Account::visitorDigest>(std::string());
        world.store().idsWhere<&Account::user>(std::string());
        world.store().idsWhere<&Account::commanderId>(0);
    });
    // Binding and changing the password wait for their hashes, in the reception.
    rules.on(Port::Binding, TELL_BINDING, tellBinding);
}

} // namespace ironshoal::server
