/*
 * Tests the game's connection over real TCP on the loopback address. The fixture plays the server
 * with an acceptor and a peer socket, while the client under test advances only when the scheduler
 * is stepped. Both sides share one thread, so the tests alternate: act on one side, then step
 * frames until the effect shows on the other. Losses and pushes are gathered in lists that the
 * tests compare.
 */
#include "platform/net/TcpLink.h"

#include "engine/Scheduler.h"
#include "platform/net/PortServerInstance.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <thread>

namespace ironshoal {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;
using testing::IsEmpty;

// In the frames below this number is the byte pair 7, 208, as 7 * 256 + 208 = 2000.
constexpr int CHANNEL = 2000;

class OverTcp : public testing::Test, public Owner {
protected:
    OverTcp() {
        notices.setNoticeHandler(
            handler(this, [this](const LinkNotice& notice) { losses.push_back(std::get<LinkLoss>(notice)); }));
        connection.registerChannel(CHANNEL,
                                   handler(this, [this](ByteBuffer& push) { pushes.push_back(push.readByte()); }));
        // A blocking accept would stop the thread that has to step the client.
        acceptor.non_blocking(true);
    }

    std::string address() const { return "tcp://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()); }

    // Steps the client until the condition holds and returns false if the frames run out first.
    // The sleep gives the system time to carry the bytes; 20000 frames allow at least 20 seconds.
    bool runUntil(const std::function<bool()>& done, int frames = 20000) {
        for (; frames > 0 && !done(); --frames) {
            scheduler.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames > 0;
    }

    void accept() {
        std::error_code error;
        ASSERT_TRUE(runUntil([&] { return !acceptor.accept(peer, error); }));
    }

    void say(const Bytes& bytes) { asio::write(peer, asio::buffer(bytes)); }

    Scheduler scheduler;
    NoticeToolkit notices;
    PortServerInstance connection{dialTcp};
    asio::io_context io;
    // Port 0 lets the system pick a free port, which address() reads back.
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    tcp::socket peer{io};
    std::vector<LinkLoss> losses;
    std::vector<int> pushes;
};

TEST_F(OverTcp, ARequestSentWhileConnectingGetsItsReplyByteByByte) {
    int answer = 0;
    connection.openSocket(address());
    connection.send(FrameKind::Request, 201, ByteBuffer().writeByte(9),
                    [&](ByteBuffer& reply) { answer = reply.readShort(); });
    accept();
    Bytes request(12);
    // Waiting until all 12 bytes have arrived keeps the blocking read below from stalling the
    // client.
    ASSERT_TRUE(runUntil([&] { return peer.available() == request.size(); }));
    asio::read(peer, asio::buffer(request));
    // Four bytes of body length, one of frame kind, two of port, four that the reply repeats, then
    // the body: 4 + 1 + 2 + 4 + 1 = 12.
    EXPECT_EQ(request, (Bytes{0, 0, 0, 1, 4, 0, 201, 0, 0, 0, 1, 9}));

    // The header promises two body bytes and the loop delivers one, so the reply must not be
    // handled until the 2 arrives and completes 0x0102.
    for (const std::uint8_t byte : Bytes{0, 0, 0, 2, 5, 0, 201, 0, 0, 0, 1, 1}) {
        say({byte});
        EXPECT_FALSE(runUntil([&] { return answer != 0; }, 3));
    }
    say({2});
    EXPECT_TRUE(runUntil([&] { return answer == 0x0102; }));
    EXPECT_THAT(losses, IsEmpty());
}

TEST_F(OverTcp, JoinedFramesAreAllHandledBeforeTheCutBehindThem) {
    connection.openSocket(address());
    accept();
    // Two whole pushes with bodies 1 and 2, then two bytes of a third header that the close cuts
    // off.
    say({0, 0, 0, 1, 6, 7, 208, 0, 0, 0, 0, 1, 0, 0, 0, 1, 6, 7, 208, 0, 0, 0, 0, 2, 0, 0});
    peer.close();
    runUntil([&] { return !connection.isOpen(); });
    EXPECT_THAT(pushes, ElementsAre(1, 2));
    EXPECT_THAT(losses, ElementsAre(LinkLoss::Broken));
}

TEST_F(OverTcp, ASilentPeerHoldsUpNothingAndAnOversizedFrameEndsTheConnection) {
    connection.openSocket(address());
    accept();
    // The peer never reads these bodies of the greatest size, yet stepping must go on and the
    // connection must stay open.
    for (int count = 0; count < 16; ++count) {
        connection.send(FrameKind::Request, 1, ByteBuffer(Bytes(Frame::MAX_BODY_SIZE)));
    }
    EXPECT_FALSE(runUntil([&] { return !connection.isOpen(); }, 20));

    // The length reads 0x7f000000 and no body follows, so the frame has to be refused by its
    // header alone.
    say({0x7f, 0, 0, 0, 6, 7, 208, 0, 0, 0, 0});
    runUntil([&] { return !connection.isOpen(); });
    EXPECT_THAT(losses, ElementsAre(LinkLoss::Malformed));
}

TEST_F(OverTcp, AnAddressThatLeadsNowhereIsALoss) {
    // The port is read while the acceptor is open; once it is closed, nobody listens there.
    const std::string closedPort = address();
    acceptor.close();
    for (const std::string& bad : {closedPort, std::string(), std::string("tcp://"), std::string("udp://a:1")}) {
        connection.openSocket(bad);
        runUntil([&] { return !connection.isOpen(); });
        // Taking the list out empties it, so each address answers for exactly one loss of its own.
        EXPECT_THAT(std::exchange(losses, {}), ElementsAre(LinkLoss::Broken)) << bad;
    }
}

TEST(NoticeToolkit, OnlyWebAddressesReachTheBrowser) {
    NoticeToolkit notices;
    Scope scope;
    std::vector<std::string> opened;
    notices.urlOpened.addEventListener(handler(&scope, [&](const std::string& url) { opened.push_back(url); }));
    for (const char* url : {"", "file:///etc/passwd", "-x http://a", "http://a b", "https://example.org/"}) {
        notices.openUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/"));
}

} // namespace
} // namespace ironshoal
