/*
 * Sends requests through ConnectManager over a piped connection and checks the frames that leave,
 * the callbacks that replies reach and what the screen shows meanwhile. Replies are matched to
 * requests by serial number, so tests that answer out of order spell out whole frames with
 * deliver(). Time moves only when a test advances it, which lets the delays before a relaunch and
 * the limits of the keep-alive be checked to the second.
 */
#include "support/WireFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The smallest request with a body: its slot byte is written at construction and follows the type
// byte of UPGRADE.
struct SlotConnect : ResultConnect {
    explicit SlotConnect(int slot, Wait wait = Wait::ShowLoading) : ResultConnect(BuildRequest::UPGRADE, wait) {
        writeData().writeByte(slot);
    }
};

struct NameConnect : ValueConnect<std::string> {
    NameConnect() : ValueConnect(Port::RANDOM_NAME) {}
    // Reads just what follows the two-byte result, so a reply of 0000 'Ann' gives "Ann".
    std::string readValue(ByteBuffer& reply) override { return reply.readUTF(); }
};

class RequestCore : public WireFixture {
protected:
    RequestCore() {
        connectManager.relaunchDue.addEventListener(handler(this, [this] { ++relaunches; }));
    }

    auto noteResult() {
        return handler(this, [this](int result) { results.push_back(result); });
    }

    std::vector<int> results;
    int relaunches = 0;
};

TEST_F(RequestCore, ARequestTravelsInOneFrameAndWaitsUnderTheOverlay) {
    ConnectManager::connect<SlotConnect>(7, noteResult());
    // In order: a body length of 2, the frame kind, port 2006 (07d6), serial 1, and the body with
    // type 2 and slot 7.
    EXPECT_EQ(pipe->toServer, hex("00000002 04 07d6 00000001 02 07"));
    EXPECT_EQ(screen.busy, Busy::Request);

    reply(hex("0003"));
    EXPECT_FALSE(screen.busy);
    EXPECT_THAT(results, ElementsAre(3));
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(50003));
}

TEST_F(RequestCore, RepliesFindTheirRequestsInAnyOrderAndOnlyOnce) {
    std::string name;
    ConnectManager::connect<SlotConnect>(1, noteResult());
    ConnectManager::connect<NameConnect>(handler(this, [&](const auto& outcome) { name = outcome.value; }));

    // Serial 2 is answered before serial 1, and the name still reaches its own callback.
    deliver({FrameKind::Reply, 1002, 2, hex("0000 'Ann'")});
    EXPECT_EQ(name, "Ann");
    EXPECT_FALSE(screen.busy) << "the first reply hides the one overlay";
    deliver({FrameKind::Reply, 2006, 1, hex("0000")});
    // Serial 1 has had its answer, so this second one is dropped and 9 never reaches the results.
    deliver({FrameKind::Reply, 2006, 1, hex("0009")});
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(RequestCore, QuietRequestsLeaveTheOverlayAloneAndNoticesAskForNoReply) {
    ConnectManager::connect<SlotConnect>(1, Wait::IsNotice, noteResult());
    ConnectManager::connect<SlotConnect>(1, Wait::NotShowLoading, ResultConnect::Done(noteResult()));
    EXPECT_FALSE(screen.busy);
    EXPECT_EQ(sentFrames().front().serial, 0);

    // An overlay put up for another purpose must survive the replies to quiet requests.
    screen.showLoading(Busy::Spinner);
    reply(hex("0001"));
    reply(hex("0000"));
    EXPECT_THAT(results, ElementsAre(0));
    EXPECT_TRUE(screen.busy);
}

TEST_F(RequestCore, AShortReplyIsALostConnectionAndCallsNoCallback) {
    ConnectManager::connect<SlotConnect>(1, noteResult());
    // A result takes two bytes and one arrives, so there is no value to hand to the callback.
    reply(hex("00"));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(screen.busy, Busy::Reconnecting);
}

TEST_F(RequestCore, ALossMeansSomethingElseOnEachScene) {
    connectManager.noticehandler(LinkLoss::None);
    EXPECT_FALSE(screen.busy);

    screen.stage = Stage::Login;
    cutLink();
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(996));

    screen.stage = Stage::NewPlayer;
    connectManager.noticehandler(LinkLoss::Broken);
    EXPECT_EQ(screen.closeAlert().textId, 997);
    EXPECT_EQ(screen.stage, Stage::Login);
    advance(1);
    EXPECT_EQ(relaunches, 0);

    screen.stage = Stage::Main;
    // Two losses in a row lead to one relaunch, and not at once: nothing has happened after 0.4
    // seconds, and it has come by 1.4.
    connectManager.noticehandler(LinkLoss::NoReply);
    connectManager.noticehandler(LinkLoss::NoEcho);
    advance(0.4);
    EXPECT_EQ(relaunches, 0);
    advance(1);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(RequestCore, OurOwnClosingIsNoLossAndLaterRequestsBlockNothing) {
    connection.closeSocket();
    ConnectManager::connect<SlotConnect>(1);
    advance(1);
    EXPECT_FALSE(screen.busy);
    EXPECT_EQ(relaunches, 0);
}

TEST_F(RequestCore, AnErrorTextIsShownLiterallyAndEndsOnlyALogin) {
    ConnectManager::connect<SlotConnect>(1);
    // The text looks like a reference to message 1037 but must appear as it stands.
    deliver({FrameKind::ErrorText, 2006, 1, hex("'##1037'")});
    EXPECT_THAT(screen.toasts, ElementsAre(Message::literal("##1037")));
    EXPECT_FALSE(screen.busy);
    EXPECT_TRUE(connection.isOpen());

    screen.stage = Stage::Login;
    deliver({FrameKind::ErrorText, 202, 2, hex("'No'")});
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(RequestCore, TheKeepAliveGivesUp22SecondsAfterItsLastPing) {
    // Moves the clock off zero, so that the ping's 5000 (1388 in hex) shows that time is counted
    // from loop(), not from the clock's start. The second loop() must not add a second ping.
    clock.advance(0.5);
    connectManager.keepAlive().loop();
    connectManager.keepAlive().loop();
    advance(4);
    EXPECT_THAT(sentFrames(), IsEmpty());
    advance(1);
    EXPECT_THAT(sentFrames(), ElementsAre(Frame{FrameKind::KeepAlive, 0, 0, hex("00000008 0001 0002 00001388")}));

    advance(2);
    // Echoes the first ping, which allows the next one at 10 seconds. That one stays unanswered,
    // so the limit falls at 32 seconds: the link is open at 31 and closed at 32.5.
    push(Channel::PING_CHANNEL, hex("00001388"));
    advance(3);
    EXPECT_EQ(sentFrames().size(), 2);

    advance(21);
    EXPECT_EQ(sentFrames().size(), 2) << "no ping while one is outstanding";
    EXPECT_TRUE(connection.isOpen());
    advance(1.5);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(relaunches, 1);
}

} // namespace
} // namespace ironshoal
