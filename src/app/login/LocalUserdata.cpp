/*
 * Loads the account record at construction, changes it in memory and writes it back when save() is
 * called. On the phone platform the whole record lies in the key chain; elsewhere it is in a
 * user-data file, with the password apart in the key chain. When the phone's key chain has no
 * record yet, an older client's separate entries are taken over. The server list is kept for the
 * run only, and the getters filter it afresh at each call.
 */
#include "app/login/LocalUserdata.h"

#include "base/Log.h"
#include "framework/Keys.h"
#include "framework/Version.h"
#include "platform/SystemManager.h"
#include "platform/store/Keychain.h"
#include "platform/store/UserData.h"

namespace ironshoal {
namespace {

/// Where the password is kept on the platforms whose record is in the user-data file.
constexpr const char* PASSWORD_KEY = "userdata_password";
constexpr const char* OLD_USER_KEY = "username";
constexpr const char* OLD_PASSWORD_KEY = "password";
constexpr const char* OLD_VISITOR_KEY = "visitorid";

// Decides both where the constructor reads and where save() writes, so the two stay in step.
bool usesKeychain() {
    return SystemManager::getInstance().getPlatform() == Platform::Phone;
}

UserData userDataFile() {
    return UserData(SystemManager::getInstance().getDataDir());
}

std::optional<AccountRecord> parseUserData(ByteBuffer& data) {
    try {
        // The text's length in bytes comes first, as save() writes it.
        const auto text = data.readBytes(static_cast<std::uint32_t>(data.readInt()));
        return parseAccountRecord(std::string(text.begin(), text.end()));
    } catch (const WireError&) {
        return std::nullopt;
    }
}

/// Older clients had no French edition, and used the country number for any that they did not know.
std::string oldServersKey() {
    const auto& system = SystemManager::getInstance();
    const bool known = system.getEdition() != Edition::French;
    return "earlyserver_" + (known ? std::string(getLocalCode()) : std::to_string(system.getCountry()));
}

void assignUnlessEmpty(std::string& field, const std::string& value) {
    if (!value.empty()) {
        field = value;
    }
}

} // namespace

LocalUserdata::LocalUserdata() {
    usesKeychain() ? readKeychain() : readUserDataFile();
}

std::string LocalUserdata::keychainKey() {
    // The key contains the local code, so each code has a record of its own.
    return "userdata_" + std::string(getLocalCode());
}

void LocalUserdata::readUserDataFile() {
    auto data = userDataFile().loadLocalData();
    if (!data) {
        return;
    }
    const auto record = parseUserData(*data);
    if (!record) {
        userDataFile().setAside();
        return;
    }
    record_ = *record;
    // save() leaves the password out of the file, so it is fetched from the key chain here. A
    // password found in the file itself takes precedence, and without a user none is looked up.
    if (record_.password.empty() && !record_.user.empty()) {
        record_.password = Keychain::getInstance().get(PASSWORD_KEY);
    }
}

void LocalUserdata::readKeychain() {
    auto& keychain = Keychain::getInstance();
    const std::string stored = keychain.get(keychainKey());
    if (stored.empty()) {
        migrate();
    } else if (const auto record = parseAccountRecord(fromKeychainForm(stored))) {
        record_ = *record;
    } else {
        ASSERT("<LocalUserdata>:the stored record is damaged and was set aside", DEBUG_WARN);
        // The damaged text is copied to a second key, because the next save() overwrites the
        // first. Until then the defaults are in use.
        keychain.set(keychainKey() + ".damaged", stored);
    }
}

void LocalUserdata::migrate() {
    auto& keychain = Keychain::getInstance();
    const std::string visitorID = keychain.get(OLD_VISITOR_KEY);
    // The visitor id is the sign of an older account; without it nothing is taken over and the old
    // entries stay.
    if (visitorID.empty()) {
        return;
    }
    const std::string oldServers = display::getKey(oldServersKey());
    ASSERT("<LocalUserdata>:taking over an older client's account, with the servers " + oldServers, DEBUG_WARN);
    record_ = {keychain.get(OLD_USER_KEY), keychain.get(OLD_PASSWORD_KEY), visitorID};
    // The first server becomes the chosen one, and all go into the history in their order. A list
    // that cannot be parsed counts as empty, and the account is taken over without servers.
    for (const ServerEntry& server : parseServerEntries(oldServers).value_or(std::vector<ServerEntry>())) {
        record_.loginserver = record_.loginserver.value_or(server);
        record_.loginserverlists.push_back(server.sid);
    }
    // Saved before the old entries are removed, so that an interruption in between does not lose
    // the account. The next start then finds the new record and does not migrate again.
    save();
    for (const char* key : {OLD_USER_KEY, OLD_PASSWORD_KEY, OLD_VISITOR_KEY}) {
        keychain.remove(key);
    }
    display::saveKey(oldServersKey(), "");
}

void LocalUserdata::save() const {
    if (usesKeychain()) {
        Keychain::getInstance().set(keychainKey(), toKeychainForm(t2s(record_)));
        return;
    }
    AccountRecord filed = record_;
    // Takes the password out of the copy, so that t2s() leaves the field out of the file, while
    // record_ keeps it. An empty password does not touch the one in the key chain.
    if (const std::string password = std::exchange(filed.password, {}); !password.empty()) {
        Keychain::getInstance().set(PASSWORD_KEY, password);
    }
    const std::string text = t2s(filed);
    userDataFile().save(ByteBuffer().writeInt(std::ssize(text)).writeBytes(Bytes(text.begin(), text.end())));
}

void LocalUserdata::setKey(const AccountChange& change) {
    assignUnlessEmpty(record_.user, change.user);
    assignUnlessEmpty(record_.password, change.password);
    assignUnlessEmpty(record_.visitorID, change.visitorID);
    if (change.loginserver) {
        record_.loginserver = change.loginserver;
        auto& history = record_.loginserverlists;
        // Removing the sid first keeps each one single: logging in to 3 turns 5, 3, 8 into 3, 5,
        // 8.
        std::erase(history, change.loginserver->sid);
        history.insert(history.begin(), change.loginserver->sid);
    }
}

// Changes memory only; the stored record keeps the servers until save() is called.
void LocalUserdata::forgetServers() {
    record_.loginserver.reset();
    record_.loginserverlists.clear();
}

void LocalUserdata::setServerList(ServerList list) {
    serverList_ = std::move(list);
    // Can be dereferenced at once, since the list was set on the line before.
    const auto shown = *getServerList();
    // With a chosen server, its entry is looked up by sid; without one, the first entry marked
    // rise is wanted.
    const auto found = record_.loginserver ? std::ranges::find(shown, record_.loginserver->sid, &ServerEntry::sid)
                                           : std::ranges::find(shown, true, &ServerEntry::rise);
    if (found != shown.end()) {
        // Replaces the whole entry, so that a changed address or state takes effect. A chosen
        // server that the list lacks stays as it was.
        record_.loginserver = *found;
    } else if (!record_.loginserver && !shown.empty()) {
        // Nothing was chosen and no entry is marked rise, so the last one shown is taken.
        record_.loginserver = shown.back();
    }
}

std::optional<std::vector<ServerEntry>> LocalUserdata::getServerList() const {
    if (!serverList_) {
        return std::nullopt;
    }
    auto shown = serverList_->entries;
    if (!serverList_->test) {
        const int country = SystemManager::getInstance().getCountry();
        // An entry without a language never equals a country number, so it is dropped as well. A
        // test list skips this filter.
        std::erase_if(shown, [country](const ServerEntry& server) { return server.language != country; });
    }
    return shown;
}

std::optional<std::vector<ServerEntry>> LocalUserdata::getLoginServerList() const {
    const auto shown = getServerList();
    if (!shown) {
        return std::nullopt;
    }
    std::vector<ServerEntry> recent;
    // Follows the history's order, not the list's. Sids that are not shown are passed over here
    // but remain in the record.
    for (const int sid : record_.loginserverlists) {
        if (const auto found = std::ranges::find(*shown, sid, &ServerEntry::sid); found != shown->end()) {
            recent.push_back(*found);
        }
    }
    return recent;
}

} // namespace ironshoal
