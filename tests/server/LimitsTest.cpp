#include "ServerFixture.h"
#include "Wires.h"
#include "server/HostedServer.h"

#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using LimitsTest = ServerFixture;

constexpr int BIND = 1;

void bind(RawClient& client, const std::string& user, const std::string& password) {
    ASSERT_EQ(client.resultOf(Port::Binding, body(BIND).writeUTF(user).writeUTF(password)), Result::Ok);
}

Bytes requestFrame(Port port, int serial, const ByteBuffer& request) {
    return Frame{FrameKind::Request, static_cast<int>(port), serial, request.bytes()}.encode();
}

/// A frame of the greatest size, but for its last byte, of a request that may come before the login.
Bytes unfinishedFrame() {
    Bytes frame = requestFrame(Port::VisitorId, 1, ByteBuffer(Bytes(Frame::MAX_BODY_SIZE)));
    frame.pop_back();
    return frame;
}

TEST_F(LimitsTest, UnfinishedFramesShareABudgetThatClosingGivesBack) {
    RawClient ann = enter("Ann");
    std::vector<RawClient> stallers;
    const auto stall = [&] {
        RawClient& staller = stallers.emplace_back(connect());
        staller.wire().send(unfinishedFrame());
        server().poll();
        return staller.wire().isOpen();
    };
    constexpr int HELD = 8;
    for (int index = 0; index < HELD; ++index) {
        EXPECT_TRUE(stall()) << index;
    }
    EXPECT_FALSE(stall());
    EXPECT_EQ(ann.resultOf(Port::Binding, body(2)), Result::Ok) << "small frames are never refused";
    EXPECT_NO_THROW(enter("Bo"));

    stallers.front().wire().send({0});
    const auto whole = stallers.front().takePushes();
    EXPECT_EQ(whole.size(), 1u) << "a frame of the greatest size is still read";
    stallers.erase(stallers.begin() + 1, stallers.end());
    EXPECT_TRUE(stall());
}

/// Asks for the version again and again, from a thread of its own, for as long as it is given.
class Chatter {
public:
    Chatter(const HostedServer& hosted, std::chrono::milliseconds duration)
        : client_(std::make_unique<TcpWire>(hosted.gameAddress()), hosted.publicKey()), thread_([this, duration] {
              for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;
                   std::this_thread::sleep_for(50ms)) {
                  answered_ += client_.exchange(Port::Settings, body(5)).has_value();
                  ++asked_;
              }
          }) {}

    /// Whether every request was answered.
    bool wasHeard() {
        thread_.join();
        return asked_ > 0 && answered_ == asked_;
    }

private:
    RawClient client_;
    int asked_ = 0;
    int answered_ = 0;
    std::jthread thread_;
};

TEST_F(LimitsTest, TheHostClosesConnectionsBeyondItsCapAndThoseThatStall) {
    const HostedServer hosted(tables, clock, options, {.maxConnections = 3, .silenceLimit = 1s, .frameLimit = 1s});
    Chatter chatter(hosted, 2500ms);
    TcpWire silent(hosted.gameAddress(), 5s);
    TcpWire trickler(hosted.gameAddress(), 5s);
    TcpWire beyondTheCap(hosted.gameAddress(), 5s);
    beyondTheCap.send(requestFrame(Port::CertifyCode, 1, {}));
    EXPECT_TRUE(beyondTheCap.receive().empty());
    EXPECT_TRUE(beyondTheCap.wasClosed());

    // Never silent, but its frame never ends.
    const Bytes frame = unfinishedFrame();
    for (std::size_t sent = 0; sent < 60 && trickler.isOpen(); ++sent) {
        trickler.send({frame[sent]});
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(trickler.isOpen());
    EXPECT_TRUE(silent.receive().empty());
    EXPECT_TRUE(silent.wasClosed());
    EXPECT_TRUE(chatter.wasHeard());

    RawClient later(std::make_unique<TcpWire>(hosted.gameAddress()), hosted.publicKey());
    EXPECT_TRUE(later.check(visitor("Later"))) << "closed connections make room";
}

TEST_F(LimitsTest, APasswordIsComparedAsideAndTheRepliesKeepTheirOrder) {
    options.passwordThreads = 1;
    const HostedServer hosted(tables, clock, options);
    RawClient ann(std::make_unique<TcpWire>(hosted.gameAddress()), hosted.publicKey());
    ann.enter("Ann");
    bind(ann, "ann@sea.org", "secret one");

    RawClient again(std::make_unique<TcpWire>(hosted.gameAddress()), hosted.publicKey());
    const int code = ByteBuffer(again.exchange(Port::CertifyCode)->body).readInt();
    Bytes both = requestFrame(Port::UserCheck, 7, ByteBuffer(again.sealed(code, "ann@sea.org|udid:secret one")));
    const Bytes version = requestFrame(Port::Settings, 8, body(5));
    both.insert(both.end(), version.begin(), version.end());
    again.wire().send(both);
    std::vector<int> serials;
    FrameReader reader;
    for (int reads = 0; reads < 10 && serials.size() < 2; ++reads) {
        reader.feed(again.wire().receive());
        for (std::optional<Frame> frame; (frame = reader.next());) {
            serials.push_back(frame->serial);
        }
    }
    EXPECT_EQ(serials, (std::vector{7, 8}));
}

} // namespace
} // namespace ironshoal::server
