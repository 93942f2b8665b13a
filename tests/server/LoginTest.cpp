/*
 * Talks to a running server through raw clients and checks how a visitor becomes a commander, how
 * an account is bound to an address, and what ends a session. A client first passes the check with
 * a credential, then creates a commander or loads one, and after that sends requests and collects
 * pushes. The session tests look at both the frames received and whether the connection is still
 * open. Tests that restart the server keep its state in a database in a temporary folder, with the
 * options set before the first client enters.
 */
#include "ServerFixture.h"
#include "base/TempFolder.h"
#include "server/login/Reception.h"
#include "server/player/Assets.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

using LoginTest = ServerFixture;

// The same two texts serve both uses of the binding port: address and password with type 1, old
// and new password with type 3.
ByteBuffer twoTexts(int type, const std::string& first, const std::string& second) {
    return body(type).writeUTF(first).writeUTF(second);
}

// Builds the complete frame, so comparing it with a list of one also proves that no other push
// came.
Frame systemPush(Dismissal reason) {
    return {FrameKind::Push, 8000, 0, {static_cast<std::uint8_t>(reason)}};
}

TEST(SessionIdTest, IdsGoRoundPastThoseInUse) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int last;
        std::set<int> inUse;
        int next;
    };
    // A search begins just after the last id given and stops at the first free one: from 41, with
    // 42, 43 and 45 in use, it gives 44. In the final case it passes LARGEST - 1, LARGEST and 1
    // before it gives 2.
    const std::vector<Case> cases{
        {"the first", 0, {}, 1},
        {"the next", 41, {}, 42},
        {"past those in use", 41, {42, 43, 45}, 44},
        {"the largest", LARGEST - 1, {}, LARGEST},
        {"round after the largest", LARGEST, {}, 1},
        {"round past the largest in use", LARGEST - 1, {LARGEST}, 1},
        {"past those in use after going round", LARGEST, {1, 2, 3}, 4},
        {"past those in use on both sides of the round", LARGEST - 2, {LARGEST - 1, LARGEST, 1}, 2},
    };
    for (const Case& test : cases) {
        const SessionId next = nextSessionId(SessionId{test.last}, [&](SessionId id) {
            // Checks every candidate that is offered, not just the result, so a step through zero
            // or a negative number shows up here.
            EXPECT_GT(static_cast<int>(id), 0) << test.what;
            return test.inUse.contains(static_cast<int>(id));
        });
        EXPECT_EQ(static_cast<int>(next), test.next) << test.what;
    }
}

TEST_F(LoginTest, AVisitorMakesACommanderAndFindsThemAgain) {
    RawClient client = connect();
    const std::string visitorId = client.ask(Port::VisitorId, {}).body.readUTF();
    // Each request for a visitor id must give a new one, or two visitors would share a commander.
    EXPECT_NE(visitorId, client.ask(Port::VisitorId, {}).body.readUTF());
    ASSERT_TRUE(client.check(visitor(visitorId)));
    // The check succeeds for an unknown visitor too, but the id stays 0 until there is a
    // commander.
    EXPECT_EQ(client.id, 0);
    EXPECT_EQ(client.ask(Port::Settings, body(5)).body.readUTF(), "1.1.3");
    const std::string name = client.ask(Port::RandomName, {}).body.readUTF();
    ASSERT_EQ(client.createCommander(name, "20002").result, Result::Ok);
    EXPECT_EQ(client.createCommander("Twice").result, Result::AlreadyDone);
    client.load();
    // Reads move through the record in order, so this short must be taken off before the name.
    client.loginRecord.readShort();
    EXPECT_EQ(client.loginRecord.readUTF(), name);
    EXPECT_EQ(client.loginRecord.readInt(), FIRST_HUMAN_ID);
    EXPECT_EQ(client.loginRecord.readUTF(), "20002");

    RawClient again = connect();
    ASSERT_TRUE(again.check(visitor(visitorId)));
    EXPECT_EQ(again.id, client.id);
    again.load();
    // Loading the same commander in a second session dismisses the first, which gets the reason as
    // its one push before it is closed.
    EXPECT_EQ(client.takePushes(), std::vector{systemPush(Dismissal::LoggedInElsewhere)});
    EXPECT_FALSE(client.wire().isOpen());
}

TEST_F(LoginTest, NamesAreChecked) {
    const RawClient ann = enter("Ann");
    // Read from the server's own state, so the test needs no rival's name written into it.
    const std::string rival = inspect(ann, [](const Context& context) { return rivals(context).back().name; });
    RawClient client = connect();
    ASSERT_TRUE(client.check(visitor("other")));
    const std::vector<std::pair<std::string, Result>> cases{
        {"", Result::BadName},      {" Bo", Result::BadName},
        {"a=b", Result::BadName},   {"a\nb", Result::BadName},
        {"\xff", Result::Refused},  {"ThirteenChars", Result::TextTooLong},
        {"aNN", Result::NameTaken}, {"一二三四五六七", Result::TextTooLong},
        {rival, Result::NameTaken}, {"我是管理员", Result::RefusedWord}};
    // One client can try them all, because a refused name leaves the session open and still
    // without a commander.
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(client.createCommander(name).result, result) << name;
    }
    // Case does not matter when words are looked for, and the answer carries the offending word in
    // lower case.
    EXPECT_EQ(client.createCommander("The ADMIN").body.readUTF(), "admin");
    EXPECT_EQ(client.createCommander("Bo", "../x").result, Result::Refused);
    // "Badminton" contains "admin" inside a longer word and passes, while the same word standing
    // alone does not.
    EXPECT_EQ(client.createCommander("Badminton").result, Result::Ok);
}

TEST_F(LoginTest, BreachesEndTheSession) {
    enter("Ann");
    RawClient tapped = connect();
    // The credential is sealed with a code that the server hands out for the purpose. The sealed
    // bytes are kept for the replay below, and the assertion shows that they are accepted once.
    const int code = ByteBuffer(tapped.exchange(Port::CertifyCode)->body).readInt();
    const ByteBuffer overheard(tapped.sealed(code, visitor("Ann")));
    ASSERT_TRUE(tapped.exchange(Port::UserCheck, overheard));

    const std::map<std::string, std::function<void(RawClient&)>> breaches{
        {"a request before the login", [](RawClient& client) { client.exchange(Port::Energy, body(2)); }},
        {"the record before the login", [](RawClient& client) { client.exchange(Port::LoginRecord); }},
        {"a replayed check",
         [&](RawClient& client) {
             // A new code is fetched first, so the old bytes are turned down for being sealed with
             // an earlier code and not for want of any code.
             client.exchange(Port::CertifyCode);
             client.exchange(Port::UserCheck, overheard);
         }},
        {"a guessed login code",
         [](RawClient& client) {
             client.check(visitor("Ann"));
             client.exchange(Port::Login, ByteBuffer().writeUTF(""));
         }},
        {"a short request",
         [](RawClient& client) {
             client.enter("Ann");
             // The body ends one byte after its type, which must close even a session that has
             // logged in properly.
             client.exchange(Port::GiftCode, body(1).writeByte(0));
         }},
        {"an impossible frame", [](RawClient& client) { client.wire().send(Bytes(11, 0xFF)); }},
    };
    for (const auto& [what, breach] : breaches) {
        // Each breach gets its own connection, since the one before it has been closed.
        RawClient client = connect();
        breach(client);
        client.takePushes();
        EXPECT_FALSE(client.wire().isOpen()) << what;
    }
}

TEST_F(LoginTest, BindingAndChangingThePassword) {
    const TempFolder folder;
    options.database = folder.path() + "/db";
    RawClient ann = enter("Ann");
    EXPECT_FALSE(ann.ask(Port::Binding, body(2)).body.readBoolen());
    // There is no password to change before an address is bound, so this comes ahead of the first
    // binding.
    EXPECT_EQ(ann.resultOf(Port::Binding, twoTexts(3, "", "secret one")), Result::NotBound);
    EXPECT_EQ(ann.resultOf(Port::Binding, twoTexts(1, "@uid@a.b", "secret one")), Result::BadAddress);
    EXPECT_EQ(ann.resultOf(Port::Binding, twoTexts(1, "ann@sea.org", "short")), Result::BadPassword);
    // Bound with a capital letter, then refused to Bo in capitals and opened below in lower case:
    // addresses are compared without regard to case.
    ASSERT_EQ(ann.resultOf(Port::Binding, twoTexts(1, "Ann@sea.org", "secret one")), Result::Ok);
    EXPECT_TRUE(ann.ask(Port::Binding, body(2)).body.readBoolen());
    EXPECT_EQ(ann.resultOf(Port::Binding, twoTexts(1, "x@sea.org", "secret one")), Result::AlreadyBound);
    EXPECT_EQ(enter("Bo").resultOf(Port::Binding, twoTexts(1, "ANN@sea.org", "secret one")), Result::AddressTaken);
    EXPECT_EQ(ann.resultOf(Port::Binding, twoTexts(3, "wrong", "secret two")), Result::WrongPassword);
    ASSERT_EQ(ann.resultOf(Port::Binding, twoTexts(3, "secret one", "secret two")), Result::Ok);
    stopServer();
    // Both passwords contain "secret", so this one search shows that neither is stored as plain
    // text. The server is stopped before its file is read.
    EXPECT_EQ(readFile(options.database)->find("secret"), std::string::npos);

    // The id must match as well, because a credential that leads to no commander can pass the
    // check with id 0.
    const auto opens = [&](const std::string& credential) {
        RawClient client = connect();
        return client.check(credential) && client.id == ann.id;
    };
    EXPECT_TRUE(opens("ann@sea.org|udid:secret two"));
    // The old password, a credential without an address, and the visitor credential that Ann used
    // before binding must all fail to reach her.
    for (const auto& credential : {std::string("ann@sea.org|udid:secret one"), std::string("|udid:"), visitor("Ann")}) {
        EXPECT_FALSE(opens(credential)) << credential;
    }
}

TEST_F(LoginTest, PushesWaitUntilTheClientListens) {
    RawClient ann = enter();
    // Asking for the login record puts the session back to loading, so the grant that follows is
    // held back.
    ann.exchange(Port::LoginRecord);
    server().act(ann.id, [](Context& context) { grant(context, {.diamonds = 1}); });
    EXPECT_TRUE(ann.ask(Port::Player, body(5)).pushes.empty());
    // The held push comes after the answer to the player request, not with it. It carries the new
    // total, 50 at the start and 1 granted.
    EXPECT_EQ(lastPush(ann.takePushes(), Push::Diamonds).value().readInt(), 51);
}

TEST_F(LoginTest, TheKeepAliveIsEchoedHoweverItIsCutUp) {
    RawClient ann = enter();
    for (const int byte : {0, 0, 0, 12, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 1, 0, 2, 0xA, 0xB, 0xC, 0xD}) {
        // Looks before each byte is sent, so an echo after any byte but the last would fail. The
        // echo returns the last four bytes.
        EXPECT_TRUE(ann.takePushes().empty());
        ann.wire().send({static_cast<std::uint8_t>(byte)});
    }
    EXPECT_EQ(ann.takePushes(), (std::vector{Frame{FrameKind::Push, 2, 0, {0xA, 0xB, 0xC, 0xD}}}));
}

TEST_F(LoginTest, TheStartBurstIsAnsweredAndTheUnknownRefused) {
    RawClient sample = enterSample();
    EXPECT_EQ(ByteBuffer(sample.exchange(Port::Time)->body).readInt(), clock.now());
    // A list of pairs and not a map, because the shop is asked twice with different bodies and the
    // order is kept.
    const std::vector<std::pair<Port, ByteBuffer>> burst{{Port::Settings, body(6)},
                                                         {Port::Mail, body(1)},
                                                         {Port::Shop, body(1).writeShort(1)},
                                                         {Port::Shop, body(1).writeShort(2)},
                                                         {Port::Activity, body(1)},
                                                         {Port::Binding, body(2)},
                                                         {Port::Map, body(7)},
                                                         {Port::Notice, body(1)},
                                                         {Port::Player, body(5)}};
    for (const auto& [port, request] : burst) {
        const Answer answer = sample.ask(port, request);
        EXPECT_EQ(answer.result, Result::Ok) << static_cast<int>(port);
        EXPECT_GT(answer.body.remaining(), 0u) << static_cast<int>(port);
    }
    // An unknown type on a known port is refused without ending the session, as the next request
    // still gets its answer.
    EXPECT_EQ(sample.resultOf(Port::Build, body(200)), Result::Refused);
    EXPECT_EQ(sample.resultOf(Port{4242}, {}), Result::Refused);
}

TEST_F(LoginTest, OnlyAnOperatorWhoExistedAtTheStartIsObeyed) {
    const TempFolder folder;
    options.database = folder.path() + "/db";
    options.operators = {"Ann"};
    // Ann is named as an operator, but her commander is only made during this run, so she has no
    // right yet. After the restart she is in the database from the start.
    EXPECT_EQ(enter("Ann").resultOf(Port::Operator, body(1).writeInt(5)), Result::NoRight);
    stopServer();

    RawClient ann = enter("Ann");
    RawClient bo = enter("Bo");
    EXPECT_EQ(bo.resultOf(Port::Operator, body(7).writeInt(ann.id)), Result::NoRight);
    // The push gives the total: 50 to begin with and the 5 asked for.
    EXPECT_EQ(ann.ask(Port::Operator, body(1).writeInt(5)).push(Push::Diamonds).value().readInt(), 55);
    EXPECT_EQ(ann.resultOf(Port::Operator, body(3).writeInt(18)), Result::Refused);
    EXPECT_EQ(ann.resultOf(Port::Operator, body(7).writeInt(bo.id)), Result::Ok);
    EXPECT_EQ(bo.takePushes(), std::vector{systemPush(Dismissal::ByOperator)});
    EXPECT_FALSE(bo.wire().isOpen());
}

} // namespace
} // namespace ironshoal::server
