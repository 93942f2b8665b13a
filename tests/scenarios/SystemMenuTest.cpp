/*
 * Takes a user's way through the login scene and the system menu: a first commander, visitors, a
 * bound account, the choice of server and the switches. Restarting the game within a test shows
 * what was stored, since the next run has to get by with it. Where the list of sent requests must
 * be empty, the client itself has to stop the input; where the server is told to refuse, the
 * window has to cope with the refusal.
 */
#include "app/data/player/Player.h"
#include "app/login/LocalUserdata.h"
#include "engine/Button.h"
#include "framework/Flags.h"
#include "framework/GlobalEnum.h"
#include "framework/Keys.h"
#include "framework/Language.h"
#include "framework/ScreenKey.h"
#include "platform/LocalPushProxy.h"
#include "platform/SoundManager.h"
#include "support/Driver.h"
#include "uiscript/control/exclamationExtend.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

const RequestMatch CREATE{Port::NEWPLAYER};
const RequestMatch CREDENTIALS{Port::BINGMAIL};

// Stops at the login button without pressing it, so a test can look at the scene or change
// something first.
void runAgain(Driver& game) {
    game.restart();
    game.start();
    game.waitFor("btn_login");
}

// Either scene counts as having got into the game.
void expectGame(Driver& game) {
    game.waitUntil([&] { return game.scene() == "MainScene" || game.scene() == "AnimationScene"; });
}

void createCommander(Driver& game, std::string_view name) {
    game.type("input_name", name);
    game.tap("btn_create");
}

void openFromMenu(Driver& game, std::string_view button) {
    game.tap("btn_icon_system");
    game.tap(button);
}

void logInAs(Driver& game, std::string_view user, std::string_view password) {
    game.type("input_account", user);
    game.type("input_password", password);
    game.tap("btn_confirm");
}

// Serves for binding and for changing a password alike, as both use these names. The old password
// is left to the caller.
void submitPasswords(Driver& game, std::string_view password, std::string_view repeated) {
    game.type("input_password", password);
    game.type("input_repeat", repeated);
    game.tap("btn_bind");
}

TEST(FirstRun, LeadsToANewCommanderOnEveryPlatformAndTheNextRunBackToIt) {
    for (const Platform platform : {Platform::Phone, Platform::Android, Platform::Desktop}) {
        Driver game({.platform = platform});
        runAgain(game);
        EXPECT_TRUE(game.shows("##505"));
        EXPECT_EQ(game.has("btn_help"), platform != Platform::Android);
        game.tap("btn_login");
        game.tap("20001");
        createCommander(game, "Marlowe");
        expectGame(game);
        const int id = Player::getInstance().id();

        // No commander is created this time: the login must lead straight into the game with the
        // id, name and icon from the first run.
        runAgain(game);
        game.tap("btn_login");
        expectGame(game);
        EXPECT_EQ(Player::getInstance().id(), id);
        EXPECT_EQ(Player::getInstance().name(), "Marlowe");
        EXPECT_EQ(Player::getInstance().icon(), "20001");
    }
}

TEST(FirstRun, ABadNameIsRefusedAndMayBeMended) {
    Driver game;
    runAgain(game);
    game.tap("btn_login");
    createCommander(game, "");
    // Both names are just over the limit. Thirteenchars has 13 letters; the seven Chinese
    // characters, at two places each, take 14. Six of them take 12 and are accepted below.
    for (const auto& [name, refusal] : {std::pair("Thirteenchars", "##10129"), std::pair("一二三四五六七", "##10129"),
                                        std::pair("a,b", "##513"), std::pair("a\\b", "##513")}) {
        createCommander(game, name);
        EXPECT_TRUE(game.shows(refusal)) << name;
        game.advance(5);
    }
    // Refused names, the empty one included, never leave the client.
    EXPECT_TRUE(game.server().sent(CREATE).empty());
    // The server turns down the next request, which is the one for "Taken". The window must then
    // still accept another name.
    game.server().refuse(CREATE, 1);
    createCommander(game, "Taken");
    createCommander(game, "一二三四五六");
    expectGame(game);
    // No picture was tapped in this test, so this is the one chosen from the start.
    EXPECT_EQ(Player::getInstance().icon(), "10001");
}

TEST(LoginScene, StartsNoLoginWithoutAServerOrWithHalfAnAccount) {
    Driver game;
    display::enterScene(scenes::LoginScene);
    game.tap("btn_login");
    game.tap("btn_server");
    game.waitFor("btn_server_1");
    // The login button was tapped with no server chosen, and nothing may have been sent for it.
    EXPECT_TRUE(game.server().sent().empty());
    game.tap("btn_server_1");
    game.tap("btn_user");
    EXPECT_EQ(game.textOf("label_server"), display::trans(502, "Ironshoal"));
    logInAs(game, "ann@example.com", "");
    EXPECT_TRUE(game.shows("##10021"));
    EXPECT_TRUE(game.server().sent().empty());
}

TEST(LoginScene, TheDesktopBuildChangesVisitorsByTheirIds) {
    Driver game({.platform = Platform::Desktop, .sample = true});
    runAgain(game);
    game.tap("btn_login");
    expectGame(game);
    const int first = Player::getInstance().id();
    // Noted before the logout, because it is the key for coming back to this commander at the end.
    const std::string visitor = LocalUserdata::getInstance().record().visitorID;

    openFromMenu(game, "btn_logout");
    EXPECT_TRUE(game.shows(visitor));
    EXPECT_FALSE(game.find<Text>("label_user")->overflows());
    game.tap("btn_user");
    game.tap("btn_visitorlogin");
    expectGame(game);
    // The visitor button makes a new visitor, so a different commander is expected.
    EXPECT_NE(Player::getInstance().id(), first);

    openFromMenu(game, "btn_logout");
    game.tap("btn_user");
    // The visitor's id serves as the account. The dash is there because an empty password would
    // stop the login.
    logInAs(game, visitor, "-");
    expectGame(game);
    EXPECT_EQ(Player::getInstance().id(), first);
}

TEST(LoginScene, OnlyTheFirstSevenHiddenTapsCount) {
    Driver game;
    const auto tapOut = [&game](std::string_view sides) {
        for (const char side : sides) {
            // Two fixed points at the same height stand for the left and the right side.
            game.tapAt({side == 'L' ? 200.0 : 440.0, UI_VSIZE().h - 150});
        }
    };
    game.login();
    runAgain(game);
    // Eight taps whose last seven are the right row, LRRRRRL. The first seven are not, so the row
    // must not count.
    tapOut("RLRRRRRL");
    EXPECT_FALSE(Flags::getInstance().DEBUG_TAG);

    // A new run starts the count of taps afresh. The check after it shows that there is a visitor
    // id for the last row to clear.
    runAgain(game);
    EXPECT_FALSE(LocalUserdata::getInstance().record().visitorID.empty());
    tapOut("LRRRRRL");
    EXPECT_TRUE(game.shows("Debug Log"));
    tapOut("RRLRRRL");
    runAgain(game);
    EXPECT_TRUE(LocalUserdata::getInstance().record().visitorID.empty());
}

TEST(SystemMenu, BindsTheAccountChangesItsPasswordAndLogsInWithTheNewOne) {
    Driver game;
    runAgain(game);
    game.login();
    const int id = Player::getInstance().id();
    openFromMenu(game, "btn_account");
    game.type("input_mail", "ann@example.com");
    submitPasswords(game, "low tide", "");
    EXPECT_TRUE(game.shows("##2514"));
    submitPasswords(game, "low tide", "low tibe");
    EXPECT_TRUE(game.shows("##2347"));
    // An empty or a differing repetition is caught by the client, so no request has gone out.
    EXPECT_TRUE(game.server().sent(CREDENTIALS).empty());
    // This pair matches and goes to the server, which finds it too short. The window stays open
    // for another try.
    submitPasswords(game, "low", "low");
    EXPECT_EQ(game.topWindow(), "systemBindWindow") << "too short for the server";
    submitPasswords(game, "low tide", "low tide");
    game.advance(0.5);
    // The same button now offers to change the password, and is used for that below.
    EXPECT_EQ(game.textOf("btn_account"), display::trans(2517));
    EXPECT_FALSE(exclamationExtend::getExclamationStatus(*game.find("btn_account")));

    // The binding sent requests of its own. Forgetting them lets the next check speak for the
    // wrong old password alone.
    game.server().forgetSent();
    game.tap("btn_account");
    game.type("input_old", "neap tide");
    submitPasswords(game, "high tide", "high tide");
    EXPECT_TRUE(game.shows("##10141"));
    EXPECT_TRUE(game.server().sent(CREDENTIALS).empty());
    // Only the old password is corrected; the two new ones are still in their fields.
    game.type("input_old", "low tide");
    game.tap("btn_bind");

    game.tap("btn_logout");
    game.server().forgetSent();
    game.advance(30);
    EXPECT_TRUE(game.server().sent().empty()) << "a logout starts no login";
    EXPECT_EQ(game.textOf("label_user"), display::trans(501, "ann@example.com"));
    game.tap("btn_user");
    // The former password must no longer work, so the scene is the same three seconds later.
    logInAs(game, "ann@example.com", "low tide");
    game.advance(3);
    EXPECT_EQ(game.scene(), "LoginScene");

    runAgain(game);
    game.tap("btn_login");
    expectGame(game);
    // The failed try with the old password must not have replaced the stored one, or this run
    // could not have logged in.
    EXPECT_EQ(LocalUserdata::getInstance().record().password, "high tide");
    EXPECT_EQ(Player::getInstance().id(), id);
    EXPECT_FALSE(exclamationExtend::getExclamationStatus(*game.find("btn_icon_system")));
}

TEST(SystemMenu, PickingAServerLogsOutAndOffersIt) {
    Driver game({.platform = Platform::Desktop});
    runAgain(game);
    game.login();
    openFromMenu(game, "btn_servers");
    game.tap("button_page_2");
    game.tap("btn_server_3");
    // Picking a server leads back to the login scene with that server offered; entering it still
    // takes a tap.
    EXPECT_EQ(game.textOf("label_server"), display::trans(502, "Test 3"));
    game.tap("btn_login");
    expectGame(game);
    EXPECT_EQ(LocalUserdata::getInstance().record().loginserver->sid, 3);
}

TEST(SystemMenu, TheServerListIsFetchedAtMostEveryTwentySeconds) {
    Driver game({.platform = Platform::Android});
    game.login();
    game.tap("btn_icon_system");
    EXPECT_FALSE(game.has("btn_information"));
    game.tap("btn_servers");
    game.tap("button_page_2");
    game.tap("btn_refresh");
    EXPECT_TRUE(game.shows("##10106"));
    // The first fetch came with the list itself, so the refresh right after it was turned away
    // without a request.
    EXPECT_EQ(game.server().fetched.size(), 1U);
    game.advance(20);
    game.tap("btn_refresh");
    EXPECT_EQ(game.server().fetched.size(), 2U);
}

TEST(SystemMenu, EachSwitchChangesItsOwnSetting) {
    Driver game;
    game.login();
    openFromMenu(game, "btn_settings");
    game.tapBeside("##611020", "switch");
    game.tapBeside("##1399", "switch");
    // Both settings are checked, as flipping one switch must leave its neighbour alone.
    EXPECT_TRUE(SoundManager::getInstance().getMusicState());
    EXPECT_FALSE(SoundManager::getInstance().getEffectState());
    EXPECT_EQ(display::getKey("consumer_tips"), "true");

    game.tap("btn_close");
    game.tap("btn_notifications");
    game.tapBeside("##2158", "switch");
    // Compares the two states with each other: they differ because one switch was flipped and the
    // other was not.
    EXPECT_NE(LocalPushProxy::getInstance().getEnergyState(), LocalPushProxy::getInstance().getBuildState());
    // Refuses one request, so the first tap is undone and the second, on the same switch, goes
    // through.
    game.server().refuse({Port::PUSH, 4}, 1);
    game.tapBeside("##2156", "switch");
    EXPECT_TRUE(game.find<CheckBox>("switch")->isSelected()) << "a refused change flips back";
    game.tapBeside("##2156", "switch");
    EXPECT_EQ(Player::getInstance().pushstate(), 0);
}

} // namespace
} // namespace ironshoal
