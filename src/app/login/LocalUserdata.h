/// Keeps the player's account on the device between runs, and the server list during one.
#pragma once

#include "app/login/AccountRecord.h"
#include "base/Service.h"

namespace ironshoal {

/// Fields to change in the record. One that is empty leaves the record's as it is.
struct AccountChange {
    std::string user;
    std::string password;
    std::string visitorID;
    std::optional<ServerEntry> loginserver;
};

class LocalUserdata : public Service<LocalUserdata> {
public:
    /// Reads the record. A damaged one is set aside, and the defaults are taken.
    LocalUserdata();

    const AccountRecord& record() const { return record_; }
    /// Does not save: `setKey({.password = typed})`. A server also goes to the front of the history.
    void setKey(const AccountChange& change);
    void save() const;
    /// Forgets the chosen server and the history, which mean nothing under other services.
    void forgetServers();

    /// Also brings the chosen server's entry up to date, or chooses one when there is none. Does not save.
    void setServerList(ServerList list);
    /// The servers that this device may show; nothing before a list was set.
    std::optional<std::vector<ServerEntry>> getServerList() const;
    bool holdsTestList() const { return serverList_ && serverList_->test; }
    /// Those of them that were logged in to, newest first.
    std::optional<std::vector<ServerEntry>> getLoginServerList() const;

    /// The record's entry in the `Keychain`.
    static std::string keychainKey();

private:
    void readUserDataFile();
    void readKeychain();
    void migrate();

    AccountRecord record_;
    std::optional<ServerList> serverList_;
};

} // namespace ironshoal
