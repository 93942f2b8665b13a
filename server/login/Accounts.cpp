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

/// Failed tries of the old password when changing it, which are compared on the game's own thread.
struct PasswordTries {
    static constexpr auto KIND = "passwordTries";
    int failures = 0;
    Timestamp waitUntil = 0;
    STORED_FIELDS(failures, waitUntil)
};

template <auto field>
std::optional<int> accountWith(const Store& store, const auto& value) {
    const std::vector<int> ids = store.idsWhere<field>(value);
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

/// The credential holds the visitor id twice, with a colon between.
std::optional<int> openAsVisitor(Store& store, std::string_view twice) {
    const std::string visitorId(twice.substr(0, twice.size() / 2));
    if (visitorId.empty() || twice != visitorId + ':' + visitorId) {
        return std::nullopt;
    }
    const std::string digest = digestOf(visitorId);
    if (const auto known = accountWith<&Account::visitorDigest>(store, digest)) {
        return known;
    }
    const int id = store.nextNumber("accounts");
    store.edit<Account>(id).visitorDigest = digest;
    return id;
}

Account& ownAccount(Context& context) {
    return context.store().edit<Account>(accountWith<&Account::commanderId>(context.store(), context.id()).value());
}

/// Which also keeps it from being taken for any other part of a credential.
bool looksLikeAddress(std::string_view text) {
    const auto at = text.find('@');
    const auto dot = text.rfind('.');
    const bool isPlain = std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter != '|'; });
    return isPlain && text.size() <= MAX_ADDRESS_SIZE && at > 0 && at != text.npos && at == text.rfind('@') &&
           dot != text.npos && dot > at + 1 && dot + 1 < text.size();
}

void setPassword(Context& context, Account& account, std::string_view password) {
    const std::size_t length = utf8::length(password);
    require(length >= MIN_PASSWORD_LENGTH && length <= MAX_PASSWORD_LENGTH, Result::BadPassword);
    account.passwordHash = hashPassword(password, context.options().cheapHashing);
}

/// The visitor id stays good, since the client goes on using it when the reply is lost.
void bind(Context& context) {
    const std::string address = folded(context.request().readUTF());
    const std::string password = context.request().readUTF();
    Account& account = ownAccount(context);
    require(account.user.empty(), Result::AlreadyBound);
    require(looksLikeAddress(address), Result::BadAddress);
    require(!accountWith<&Account::user>(context.store(), address), Result::AddressTaken);
    account.user = address;
    setPassword(context, account, password);
}

void changePassword(Context& context) {
    const std::string oldPassword = context.request().readUTF();
    const std::string newPassword = context.request().readUTF();
    Account& account = ownAccount(context);
    require(!account.user.empty(), Result::NotBound);
    require(context.now() >= context.peek<PasswordTries>().waitUntil, Result::WrongPassword);
    if (!matchesPassword(account.passwordHash, oldPassword)) {
        context.onRefusal([](Context& refused) {
            PasswordTries& tries = refused.state<PasswordTries>();
            tries.waitUntil = refused.now() + waitAfterFailures(++tries.failures);
        });
        refuse(Result::WrongPassword);
    }
    context.store().erase<PasswordTries>(context.id());
    setPassword(context, account, newPassword);
    account.visitorDigest.clear();
}

void tellBinding(Context& context) {
    context.reply().writeBoolean(!ownAccount(context).user.empty());
}

} // namespace

std::optional<int> openAccount(Context& world, std::string_view credential) {
    if (!credential.starts_with(VISITOR_MARK)) {
        return std::nullopt;
    }
    return openAsVisitor(world.store(), credential.substr(VISITOR_MARK.size()));
}

std::optional<PasswordCredential> passwordCredential(std::string_view credential) {
    const auto mark = credential.find(PASSWORD_MARK);
    if (credential.starts_with(VISITOR_MARK) || mark == credential.npos || mark == 0) {
        return std::nullopt;
    }
    return PasswordCredential{folded(credential.substr(0, mark)),
                              std::string(credential.substr(mark + PASSWORD_MARK.size()))};
}

std::optional<int> accountOfUser(const Store& store, std::string_view user) {
    return accountWith<&Account::user>(store, std::string(user));
}

void addAccountRules(Rules& rules) {
    rules.on(Port::Binding, BIND, bind);
    rules.on(Port::Binding, TELL_BINDING, tellBinding);
    rules.on(Port::Binding, CHANGE_PASSWORD, changePassword);
}

} // namespace ironshoal::server
