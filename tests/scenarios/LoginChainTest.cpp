/*
 * Runs the login sequence against the scripted server that the Driver carries, and checks the
 * bytes sent, the scene reached and what the account record keeps. Replies, drops, refusals and
 * cuts are arranged on game.server() before the step that meets them. The earlier tests start from
 * LoginScene through launchFromLoginScene, while those on the LoggedIn fixture start after a
 * finished login and look at what a quiet, lost or kicked connection leads to. A loss ends in one
 * of two ways, and expectRelogin and expectReturnToLogin each check one of them in full.
 */
#include "app/connect/ConnectManager.h"
#include "app/connect/login/LoginConnects.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/Player.h"
#include "app/login/LocalUserdata.h"
#include "app/login/LoginManager.h"
#include "engine/Scene.h"
#include "framework/ScreenKey.h"
#include "framework/display.h"
#include "framework/mComponent/MUILoading.h"
#include "support/Driver.h"
#include "support/WireFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const ServerEntry SERVER{.sid = 1, .address = StandIn::GAME_ADDRESS};
const RequestMatch CERTIFY{Port::CERTIFY_CODE_PORT};
// The second value picks requests by their leading byte: the body checked for this match is 05,
// just as the one for BINGMAIL with 3 begins with 03.
const RequestMatch VERSION{Port::PUSH, 5};
const RequestMatch RECORD{Port::PLAYER_LOADING_PORT};

const AccountRecord& account() {
    return LocalUserdata::getInstance().record();
}

// An absent visitorID differs from an empty one. Left out, the launch goes on with the stored
// visitor, while an empty string asks for a new one on the desktop build.
void launchFromLoginScene(Driver& game, const std::string& user = {}, const std::string& password = {},
                          const ServerEntry& server = SERVER, std::optional<std::string> visitorID = {}) {
    display::enterScene(scenes::LoginScene);
    game.step();
    // Drops what was sent before the launch, so that portsSent lists only the chain itself.
    game.server().forgetSent();
    LoginManager::getInstance().launch(user, password, server, std::move(visitorID));
    game.advance(0.4);
}

std::vector<int> portsSent(Driver& game) {
    std::vector<int> ports;
    std::ranges::transform(game.server().sent(), std::back_inserter(ports), &Frame::port);
    return ports;
}

// Waits for the text to come and go, then demands exactly one record request, the same scene as
// before, a running timer and no dialog. The limit applies only to the text's appearance, so a
// caller raises it when the loss takes longer to notice.
void expectRelogin(Driver& game, double within = 2) {
    const auto scene = display::getRunningScene();
    game.server().forgetSent();
    game.waitUntil([&] { return game.shows("##999"); }, within);
    game.waitUntil([&] { return !game.shows("##999"); });
    EXPECT_THAT(game.server().sent(RECORD), SizeIs(1));
    EXPECT_EQ(display::getRunningScene(), scene);
    EXPECT_TRUE(ServerTimer::getInstance().isRunning());
    EXPECT_FALSE(game.has("pop_confirm"));
}

// Expects a dialog with the given text, then silence, and the login scene only after the dialog is
// confirmed. The sent frames are cleared once the text is up, so requests made on the way there do
// not count.
void expectReturnToLogin(Driver& game, std::string_view text) {
    game.waitUntil([&] { return game.shows(text); });
    game.server().forgetSent();
    // Longer than the 19 seconds within which a missing reply must be noticed, so a late attempt
    // to log in would still show up here.
    game.advance(25);
    EXPECT_THAT(game.server().sent(), IsEmpty());
    EXPECT_FALSE(MUILoading::isUp());
    game.tap("pop_confirm");
    EXPECT_EQ(game.scene(), "LoginScene");
}

// Follows values from one reply into later requests: 'c0de' from the user check returns in the
// bodies of NEWPLAYER and LOGIN_PORT, and 'ab12' from the visitor reply ends up in the account
// record.
TEST(LoginWire, EachStepSendsAndReadsItsBytes) {
    Driver game;
    StandIn& server = game.server();
    server.answer(CERTIFY, hex("0000002a"));
    server.answer({Port::VISITORID_PORT}, hex("0000 'ab12'"));
    server.answer({Port::VERIFY_USER_PORT}, hex("'src' 'addr' 'c0de' 00000000 'ab12'"));
    server.answer(VERSION, hex("0000 '1.1.3'"));
    server.answer({Port::NEWPLAYER}, hex("0000"));
    // Without a reply the chain stops at this request, the last one whose bytes are checked.
    server.drop({Port::LOGIN_PORT});
    launchFromLoginScene(game);
    game.type("input_name", "Ann");
    game.tap("btn_create");

    const auto body = [&](RequestMatch request) { return server.sent(request).at(0).bytes(); };
    EXPECT_THAT(body(CERTIFY), IsEmpty());
    EXPECT_THAT(body({Port::VISITORID_PORT}), IsEmpty());
    EXPECT_EQ(account().visitorID, "ab12");
    EXPECT_EQ(body(VERSION), hex("05"));
    EXPECT_EQ(body({Port::NEWPLAYER}), hex("'c0de' 'Ann' '10001'"));
    EXPECT_EQ(body({Port::LOGIN_PORT}), hex("'c0de'"));
}

TEST(LoginChain, ReturnAfterTheNameMakesTheCommanderAsTheButtonDoes) {
    Driver game;
    launchFromLoginScene(game);
    game.type("input_name", "Ann");
    game.pressReturn("input_name");
    game.waitUntil([&] { return game.scene() == "MainScene" || game.scene() == "AnimationScene"; });
}

// Compares the ports of a first launch with those of a return. The first list has 8080 between 201
// and 202; the second goes straight from 201 to 202, because the visitor id is already stored.
TEST(LoginChain, AVisitorMakesACommanderAndComesBackToIt) {
    Driver game;
    launchFromLoginScene(game);
    EXPECT_EQ(game.scene(), "NewPlayerScene");
    EXPECT_THAT(portsSent(game), ElementsAre(201, 8080, 202, 2100));
    const Bytes userCheck = game.server().sent({Port::VERIFY_USER_PORT}).at(0).bytes();
    // The stored visitor id must not appear as plain text anywhere in the user check, so the raw
    // bytes are searched as a string.
    EXPECT_THAT(std::string(userCheck.begin(), userCheck.end()), testing::Not(testing::HasSubstr(account().visitorID)));

    // The refused name looks like a tag, and the message must still show it as it was given.
    game.server().answer({Port::NEWPLAYER}, hex("0002 '<b>'"));
    ConnectManager::connect<NewPalyerConnect>("<b>", "10001");
    game.waitUntil([&] { return game.shows(display::trans(512, "<b>")); });
    game.restart();
    game.login();
    const int id = Player::getInstance().id();

    game.restart();
    launchFromLoginScene(game);
    EXPECT_EQ(Player::getInstance().id(), id);
    EXPECT_EQ(Player::getInstance().name(), Driver::COMMANDER_NAME);
    auto ports = portsSent(game);
    // Compares only the first 14 requests, since later ones are of no interest here. Had fewer
    // been sent, resize would pad the list with zeros and the comparison would fail.
    ports.resize(14);
    EXPECT_THAT(ports, ElementsAre(201, 202, 2100, 211, 212, 2100, 6, 1016, 1008, 1014, 1001, 2004, 2101, 1013));
    EXPECT_THAT(game.server().sent({Port::PLAYER_PORT, 7}), IsEmpty()) << "no alliance, so none of its chat";
}

// Launches three times on one account record: the first visitor, then a new one, then the first
// again by its id. The player id shows which commander was loaded, and the record must end with
// the typed visitor id.
TEST(LoginChain, TheDesktopBuildTakesATypedVisitorIdOrAsksForANewOne) {
    Driver game({.platform = Platform::Desktop, .sample = true});
    game.login();
    const std::string first = account().visitorID;
    const int id = Player::getInstance().id();

    launchFromLoginScene(game, "", "", SERVER, "");
    EXPECT_NE(Player::getInstance().id(), id);
    launchFromLoginScene(game, "", "", SERVER, first);
    EXPECT_EQ(Player::getInstance().id(), id);
    EXPECT_EQ(account().visitorID, first);
}

// Each row gives a request, its reply and the text expected. A version reply fails on a code other
// than 0000, on text such as 'soon', and on versions 1.2.0 and 1.1.4, which lead to different
// texts. A fresh Driver per row keeps one refusal from affecting the next.
TEST(LoginChain, EachRefusalSaysWhyAndStaysOnTheLoginScene) {
    const std::vector<std::tuple<RequestMatch, const char*, const char*>> cases{
        {{Port::VISITORID_PORT}, "0001", "User id request failed"},
        {VERSION, "0001", "##529"},
        {VERSION, "0000 'soon'", "##529"},
        {VERSION, "0000 '1.2.0'", "##516"},
        {VERSION, "0000 '1.1.4'", "##525"},
        {RECORD, "0001 0000", "##996"},
    };
    for (const auto& [request, reply, text] : cases) {
        SCOPED_TRACE(reply);
        Driver game({.sample = true});
        game.server().answer(request, hex(reply));
        launchFromLoginScene(game);
        EXPECT_TRUE(game.shows(text));
        EXPECT_FALSE(PortServerInstance::getInstance().isOpen());
        // Not every refusal has to put up a dialog, so the confirmation is tapped only where there
        // is one.
        if (game.has("pop_confirm")) {
            game.tap("pop_confirm");
        }
        EXPECT_EQ(game.scene(), "LoginScene");
        EXPECT_FALSE(MUILoading::isUp());
        // The text is a const char*, so one side becomes a std::string to compare characters and
        // not pointers. Only the row with ##525 may end the application.
        EXPECT_EQ(game.application().hasEnded(), text == std::string("##525"));
    }
}

TEST(LoginChain, AClosedServerIsNotEvenCalled) {
    Driver game;
    // Here isopen = 1 marks a closed server. The player sees desc, angle brackets included, and
    // not closedesc.
    launchFromLoginScene(game, "", "",
                         {.address = SERVER.address, .isopen = 1, .desc = "Back <soon>", .closedesc = "x"});
    EXPECT_TRUE(game.shows("Back <soon>"));
    EXPECT_THAT(game.server().sent(), IsEmpty());
}

// The game member is declared last but is still constructed before the constructor's body runs, so
// login can use it.
struct LoggedIn : testing::Test {
    LoggedIn() { game.login(); }

    // Turns a reply that arrives later into a return value. The handler writes to a local by
    // reference, so the function has to wait for it before returning; the empty optional tells no
    // reply yet from a refusal.
    template <class Request>
    bool request(const std::string& first, const std::string& second) {
        std::optional<bool> accepted;
        ConnectManager::connect<Request>(first, second, handler(&game, [&](bool ok) { accepted = ok; }));
        game.waitUntil([&] { return accepted.has_value(); });
        return *accepted;
    }

    Driver game{{.sample = true}};
};

// CERTIFY opens the login chain, so its absence after a minute of idling shows that no new login
// took place.
TEST_F(LoggedIn, AQuietConnectionIsKeptAlive) {
    game.advance(60);
    EXPECT_THAT(game.server().sent(CERTIFY), IsEmpty());
}

// Loses the connection in three ways within one session: a cut link, a damaged reply and a reply
// that never comes. Only silence gives away the last one, hence 19 seconds in place of 2.
TEST_F(LoggedIn, EveryKindOfLossEndsInALoginOnTheSameScreen) {
    game.server().cutLink();
    expectRelogin(game);

    game.server().corrupt({Port::RANDOM_NAME});
    ConnectManager::connect<RandomNameConnect>();
    expectRelogin(game);

    game.server().drop({Port::RANDOM_NAME});
    ConnectManager::connect<RandomNameConnect>();
    expectRelogin(game, 19);
}

TEST_F(LoggedIn, ASecondCutLeadsToTheLoginScene) {
    // Arranged before the first cut, so that the second one hits the login that follows it, at its
    // record request.
    game.server().cutLinkAt(RECORD);
    game.server().cutLink();
    expectReturnToLogin(game, "##997");
    game.login();
    EXPECT_EQ(game.scene(), "MainScene");
}

TEST_F(LoggedIn, HalfALoginRecordEndsTheGameAndDoesNotHarmTheNextLogin) {
    game.server().corrupt(RECORD);
    game.server().cutLink();
    expectReturnToLogin(game, "##997");
    game.login();
    EXPECT_EQ(game.scene(), "MainScene");
}

TEST_F(LoggedIn, ACredentialThatNoLongerHoldsLeadsToTheLoginScene) {
    // Replaces the credentials that the manager would use for the next automatic login, while the
    // current connection stays up.
    LoginManager::getInstance().setUserPassword("nobody@example.org", "wrong");
    game.server().cutLink();
    expectReturnToLogin(game, "##997");
}

// Leaves a request unanswered when the kick arrives, then cuts the link as well. Neither loss may
// start a login during the 25 seconds that expectReturnToLogin waits. The login at the end of each
// round prepares the next kind.
TEST_F(LoggedIn, AKickOutNeverLogsInAgain) {
    for (const auto& [kind, text] : {std::pair{"01", "##525"}, {"02", "##527"}, {"03", "##528"}}) {
        game.server().drop({Port::RANDOM_NAME});
        ConnectManager::connect<RandomNameConnect>();
        game.server().push(Channel::SYSTEM_TRANS_CHANNEL, hex(kind));
        // Lets the game handle the kick before the link goes, so that the cut is not the first
        // thing it learns of.
        game.step();
        game.server().cutLink();
        expectReturnToLogin(game, text);
        game.login();
    }
}

// Takes a visitor through a refused binding, an accepted one and a password change. The relogin
// after the cut shows that the new password is in use, and the restart shows that it was also
// stored for the same player.
TEST_F(LoggedIn, CredentialsChangeOnlyOnceTheServerAgreesAndServeTheNextLogin) {
    const int id = Player::getInstance().id();
    game.server().refuse({Port::BINGMAIL, 1}, 9999);
    EXPECT_FALSE(request<MailBindContent>("ann@example.org", "first-pw"));
    EXPECT_TRUE(game.shows(display::trans(603000, 9999))) << "a code that has no text of its own";
    EXPECT_EQ(account().user, "");

    EXPECT_TRUE(request<MailBindContent>("ann@example.org", "first-pw"));
    EXPECT_TRUE(Player::getInstance().isbind());
    // As a visitor, the manager does not know the user that the new password belongs to.
    launchFromLoginScene(game);
    EXPECT_TRUE(request<MailUpdateBindContent>("first-pw", "second-pw"));
    EXPECT_EQ(game.server().sent({Port::BINGMAIL, 3}).at(0).bytes(), hex("03 'first-pw' 'second-pw'"));
    game.server().cutLink();
    expectRelogin(game);

    game.restart();
    EXPECT_EQ(account().user + " " + account().password, "ann@example.org second-pw");
    game.login();
    EXPECT_EQ(Player::getInstance().id(), id);
}

} // namespace
} // namespace ironshoal
