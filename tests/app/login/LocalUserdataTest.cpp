/*
 * Checks how the remembered account survives restarts, damage and changes of storage form. The
 * LocalUserdata tests make a temporary folder, then a Device on it, then the LocalUserdata, in
 * that order, since LocalUserdata takes no arguments and works on the storage that the Device has
 * set up. A fresh LocalUserdata reads its record from that storage, so comparing it with an
 * earlier record shows what was really kept.
 */
#include "app/login/LocalUserdata.h"

#include "base/Resources.h"
#include "base/TempFolder.h"
#include "platform/KeyStore.h"
#include "platform/SystemManager.h"
#include "platform/store/Keychain.h"
#include "platform/store/UserData.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ironshoal {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// One run of the client on a data folder.
struct Device {
    explicit Device(const TempFolder& folder, Platform platform = Platform::Phone)
        : system(Edition::French, platform, folder.path()), keychain(folder.path(), SecretService::Never) {}

    SystemManager system;
    Keychain keychain;
    KeyStore keys;
};

// Language 3 is the one that the Device's French edition accepts in these tests; `rise` marks a
// server as recommended.
ServerEntry server(int sid, int language = 3, bool rise = false) {
    return {.sid = sid, .name = "S", .address = "tcp://h:1", .rise = rise, .language = language};
}

std::vector<int> sidsOf(const std::optional<std::vector<ServerEntry>>& servers) {
    std::vector<int> sids;
    std::ranges::transform(servers.value(), std::back_inserter(sids), &ServerEntry::sid);
    return sids;
}

TEST(AccountRecord, HasItsTwoStoredForms) {
    EXPECT_EQ(
        t2s({.user = "a'b\\", .loginserverlists = {5, 7}}),
        "{ \n\tuser = 'a\\'b\\\\',\n\tvisitorID = '',\n\tloginserverlists = { \n\t\t[1] = 5,\n\t\t[2] = 7\n\t}\n}");
    // The codes of a, b and c are 97, 98 and 99, yet all three are stored as 99: the number
    // depends on the position as well as on the character.
    EXPECT_EQ(toKeychainForm("abc"), "99:99:99");
    EXPECT_EQ(fromKeychainForm("99:99:99"), "abc");
    // List items are ordered by their index, not by their place in the text, so [2] = 7 ahead of
    // [1] = 5 still gives 5, 7. The unknown field is skipped.
    EXPECT_EQ(parseAccountRecord("{ later = { [1] = 'x' }, loginserverlists = { [2] = 7, [1] = 5 }, user = 'u' }"),
              (AccountRecord{.user = "u", .loginserverlists = {5, 7}}));
    for (const char* text : {"", "{", "{ user = 'u }", "{ user = run() }", "{} x", "{ loginserver = { sid = 'a' } }"}) {
        EXPECT_FALSE(parseAccountRecord(text)) << text;
    }
}

TEST(LocalUserdata, ComesBackOnEveryPlatformAndLeavesNoSecretReadable) {
    for (const Platform platform : {Platform::Phone, Platform::Android, Platform::Desktop}) {
        const TempFolder folder;
        AccountRecord saved;
        {
            Device device(folder, platform);
            LocalUserdata userdata;
            userdata.setKey({"é'@x", "SECRET\\'", "SECRET-ID", server(4)});
            // Empty fields overwrite nothing: the password set above must still be in the record.
            userdata.setKey({});
            userdata.save();
            saved = userdata.record();
        }
        // The first Device is gone by now, so the record can only come from the folder.
        Device device(folder, platform);
        EXPECT_EQ(LocalUserdata().record(), saved);
        EXPECT_EQ(saved.password, "SECRET\\'");
        for (const auto& file : fs::directory_iterator(folder.path())) {
            EXPECT_THAT(*readFile(file.path()), testing::Not(testing::HasSubstr("SECRET")));
            EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

TEST(LocalUserdata, MovesAnOlderFilesPasswordIntoProtectedStorage) {
    const TempFolder folder;
    Device device(folder, Platform::Android);
    const std::string text = "{ user = 'u', password = 'pw' }";
    // The older layout is a four-byte length, here 31, followed by the text with the password in
    // it.
    UserData(folder.path()).save(ByteBuffer().writeInt(std::ssize(text)).writeBytes(Bytes(text.begin(), text.end())));
    LocalUserdata().save();

    const Bytes filed = UserData(folder.path()).loadLocalData()->bytes();
    EXPECT_THAT(std::string(filed.begin(), filed.end()), testing::Not(testing::HasSubstr("pw")));
    EXPECT_EQ(LocalUserdata().record().password, "pw");
}

TEST(LocalUserdata, SetsADamagedRecordAside) {
    const TempFolder folder;
    // The garbled file must be there before the Device is made, because making the Device is what
    // moves it aside.
    ASSERT_TRUE(writeFile(folder.path() + "/keychain", "garbled"));
    Device device(folder);
    EXPECT_EQ(readFile(folder.path() + "/keychain.damaged"), "garbled");

    device.keychain.set("userdata_fr", "1:2:3");
    LocalUserdata userdata;
    EXPECT_EQ(userdata.record(), AccountRecord());
    userdata.save();
    EXPECT_EQ(device.keychain.get("userdata_fr.damaged"), "1:2:3");
}

TEST(LocalUserdata, TakesOverAnOlderClientsAccountOnce) {
    const TempFolder folder;
    Device device(folder);
    device.keychain.set("visitorid", "v");
    device.keychain.set("username", "u");
    device.keychain.set("password", "p");
    // The first entry becomes the chosen server and the list keeps its order, hence 8 and then 8,
    // 2.
    device.keys.set("earlyserver_3", R"([{"sid": 8, "address": "a"}, {"sid": 2, "address": "b"}])");

    const AccountRecord expected{"u", "p", "v", ServerEntry{.sid = 8, .address = "a"}, {8, 2}};
    EXPECT_EQ(LocalUserdata().record(), expected);
    EXPECT_EQ(device.keychain.get("password") + device.keychain.get("visitorid") + device.keys.get("earlyserver_3"),
              "");
    // save() was not called and the old entries are gone, so the takeover itself must have stored
    // the record.
    EXPECT_EQ(LocalUserdata().record(), expected);
}

TEST(LocalUserdata, ChoosesAndRemembersServers) {
    const TempFolder folder;
    Device device(folder);
    LocalUserdata userdata;
    EXPECT_FALSE(userdata.getLoginServerList());

    userdata.setServerList({{server(1, 0, true)}});
    EXPECT_FALSE(userdata.record().loginserver) << "no server of this language";
    // 7 comes last but has another language, which leaves 5 as the last candidate.
    userdata.setServerList({{server(3), server(5), server(7, 0)}});
    EXPECT_EQ(userdata.record().loginserver->sid, 5) << "the last, when none is recommended";
    userdata.forgetServers();
    // With two recommended, the first is taken.
    userdata.setServerList({{server(3, 3, true), server(5, 3, true), server(7, 0)}});
    EXPECT_EQ(userdata.record().loginserver->sid, 3);

    for (const int sid : {3, 7, 5, 3}) {
        userdata.setKey({.loginserver = server(sid)});
    }
    // The latest choice comes first and a repeat moves up instead of appearing twice. The choices
    // thus stand as 3, 5, 7, of which 7 is held back for its language.
    EXPECT_THAT(sidsOf(userdata.getLoginServerList()), ElementsAre(3, 5));
    userdata.setServerList({{server(7, 0), server(3, 1)}, true});
    // The flag beside the new list lets other languages in, and 5 is no longer offered, so 3, 5, 7
    // shrinks to 3, 7.
    EXPECT_THAT(sidsOf(userdata.getLoginServerList()), ElementsAre(3, 7));
    EXPECT_EQ(userdata.record().loginserver, server(3, 1)) << "the chosen entry is brought up to date";
}

} // namespace
} // namespace ironshoal
