#include "ServerFixture.h"
#include "Wires.h"
#include "base/Strings.h"
#include "server/HostedServer.h"
#include "server/ServerOptions.h"
#include "server/login/Session.h"
#include "server/social/Chat.h"
#include "server/world/Map.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <ranges>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// A request for the version, which may come before the login.
Bytes versionRequest(int serial) {
    return requestFrame(Port::Settings, serial, body(5));
}

/// The serials of the frames.
std::vector<int> serialsIn(const Bytes& stream) {
    FrameReader reader;
    reader.feed(stream);
    std::vector<int> serials;
    for (std::optional<Frame> frame; (frame = reader.next());) {
        serials.push_back(frame->serial);
    }
    return serials;
}

/// A frame of the greatest size, but for its last byte, of a request that may come before the login.
Bytes unfinishedFrame() {
    Bytes frame = requestFrame(Port::VisitorId, 1, ByteBuffer(Bytes(Frame::MAX_BODY_SIZE)));
    frame.pop_back();
    return frame;
}

/// What a connection was told before it was closed, when it was turned away with a text, as a client shows it.
std::optional<std::string> refusalOf(TcpWire& wire) {
    FrameReader reader;
    std::optional<std::string> text;
    for (Bytes bytes; !(bytes = wire.receive()).empty();) {
        reader.feed(bytes);
        for (std::optional<Frame> frame; (frame = reader.next());) {
            text = frame->kind == FrameKind::ErrorText && frame->serial == 0 && !text
                       ? std::optional(ByteBuffer(frame->body).readUTF())
                       : std::nullopt;
        }
    }
    return wire.wasClosed() ? text : std::nullopt;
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
    EXPECT_EQ(refusalOf(beyondTheCap), "The server is full. Please try again in a few minutes.");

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

/// The test's clock, which can be made to take long to read, so that every turn and every request of the server on it
/// does: a slow moment of the game thread, as a world of thousands makes it.
class StallingClock final : public Clock {
public:
    explicit StallingClock(const Clock& clock) : clock_(clock) {}

    double seconds() const override {
        std::this_thread::sleep_for(stall.load());
        return clock_.seconds();
    }
    int zoneOffset() const override { return clock_.zoneOffset(); }

    std::atomic<std::chrono::milliseconds> stall{0ms};

private:
    const Clock& clock_;
};

/// Sends the requests in one go and counts the replies that come for them before the server closes or stops.
int repliesTo(RawClient& client, int requests) {
    Bytes sent;
    for (int serial = 1; serial <= requests; ++serial) {
        const Bytes request = requestFrame(Port::Binding, 1000 + serial, body(2));
        sent.insert(sent.end(), request.begin(), request.end());
    }
    client.wire().send(sent);
    FrameReader reader;
    int replies = 0;
    while (replies < requests) {
        const Bytes bytes = client.wire().receive();
        if (bytes.empty()) {
            break;
        }
        reader.feed(bytes);
        for (std::optional<Frame> frame; (frame = reader.next());) {
            replies += frame->kind == FrameKind::Reply && frame->serial > 1000 ? 1 : 0;
        }
    }
    return replies;
}

std::vector<RawClient> threePlayers(const HostedServer& hosted) {
    std::vector<RawClient> players;
    for (const std::string name : {"Ann", "Bo", "Cy"}) {
        players.emplace_back(std::make_unique<TcpWire>(hosted.gameAddress(), 20s), hosted.publicKey()).enter(name);
    }
    return players;
}

/// How many of their pipelined requests each of them had answered, while `meanwhile` ran beside them.
std::vector<int> repliesOfEach(std::vector<RawClient>& players, int pipelined, const std::function<void()>& meanwhile) {
    std::vector<int> replies(players.size());
    std::vector<std::jthread> askers;
    for (std::size_t index = 0; index < players.size(); ++index) {
        askers.emplace_back([&, index] { replies[index] = repliesTo(players[index], pipelined); });
    }
    meanwhile();
    askers.clear();
    return replies;
}

TEST_F(LimitsTest, AWholeRequestThatWaitsForItsTurnIsNeverClosedButAFrameThatNeverEndsIs) {
    StallingClock slow(clock);
    const HostedServer hosted(tables, slow, options, {.frameLimit = 100ms});
    std::vector<RawClient> players = threePlayers(hosted);
    // Each turn and each request now holds the thread for far longer than the limit of a frame, and each request of
    // theirs waits for a turn of each of the others.
    slow.stall = 30ms;
    constexpr int PIPELINED = 4;
    const std::vector<int> replies = repliesOfEach(players, PIPELINED, [&] {
        TcpWire unfinished(hosted.gameAddress(), 20s);
        const Bytes frame = versionRequest(1);
        unfinished.send(Bytes(frame.begin(), frame.end() - 1));
        EXPECT_TRUE(unfinished.receive().empty());
        EXPECT_TRUE(unfinished.wasClosed()) << "a frame that never ends is still cut off, whoever else waits";
    });
    slow.stall = 0ms;
    for (std::size_t index = 0; index < players.size(); ++index) {
        EXPECT_EQ(replies[index], PIPELINED) << index;
        EXPECT_TRUE(players[index].wire().isOpen()) << index;
    }
}

/// Nor is it closed as silent: its socket is not read while the request waits, so what its client says meanwhile is not
/// heard, and a wait longer than the limit of silence is the server's, not the client's.
TEST_F(LimitsTest, AWholeRequestThatWaitsLongerThanTheSilenceLimitIsNotClosedAsSilent) {
    StallingClock slow(clock);
    const HostedServer hosted(tables, slow, options, {.silenceLimit = 1s});
    std::vector<RawClient> players = threePlayers(hosted);
    // Each request holds the thread for well under that limit, but the last of theirs waits for seconds.
    slow.stall = 10ms;
    constexpr int PIPELINED = 12;
    const std::vector<int> replies = repliesOfEach(players, PIPELINED, [] {});
    slow.stall = 0ms;
    EXPECT_EQ(replies, std::vector<int>(players.size(), PIPELINED));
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

/// Map areas of the greatest size where the bases are, which cost the thread more than most requests.
Bytes mapAreaRequests(int count) {
    constexpr int AREA = 1;
    Bytes requests;
    for (int serial = 1; serial <= count; ++serial) {
        ByteBuffer request = body(AREA);
        writeCell(writeCell(request, {.x = 280, .y = 270}), {.x = 320, .y = 330});
        const Bytes frame = requestFrame(Port::Map, serial, request);
        requests.insert(requests.end(), frame.begin(), frame.end());
    }
    return requests;
}

SessionId sessionOf(RawClient& client) {
    return dynamic_cast<MemoryWire&>(client.wire()).session();
}

TEST_F(LimitsTest, ATurnOfCheapAnswersCountsWhatTheHostDoesForEach) {
    // Each costs the host a read and a write after the turn, so a turn ends after as many as those take, however
    // quickly the answers themselves are made.
    constexpr int ASKED = 2000;
    Server& hub = server();
    RawClient ann = enter("Ann");
    Bytes requests;
    for (int serial = 1; serial <= ASKED; ++serial) {
        const Bytes request = versionRequest(serial);
        requests.insert(requests.end(), request.begin(), request.end());
    }
    hub.feed(sessionOf(ann), requests);
    ASSERT_TRUE(hub.takeTurn());
    const std::size_t answered = serialsIn(hub.take(sessionOf(ann))).size();
    EXPECT_GT(answered, 0u);
    EXPECT_LE(answered, static_cast<std::size_t>(TURN_TIME / REQUEST_OVERHEAD)) << "a turn held the host up for long";
}

/// The 20 µs that the host spends on each request counts against the turn, not against its session's use: one whose
/// requests cost next to nothing has many of them answered for each costly one of another, as many as their costs
/// differ by, and not only as many as their costs with the host's time each.
TEST_F(LimitsTest, ASessionsUseOfTheThreadIsWhatItsAnswersCost) {
    constexpr int COSTLY = 40;
    constexpr int CHEAP = 20000;
    Server& hub = server();
    RawClient mapper = enter("Mapper");
    RawClient pinger = enter("Pinger");
    const Bytes keepAlive =
        Frame{FrameKind::KeepAlive, 0, 0, ByteBuffer().writeInt(0).writeInt(0).writeInt(1).bytes()}.encode();
    Bytes pings;
    for (int index = 0; index < CHEAP; ++index) {
        pings.insert(pings.end(), keepAlive.begin(), keepAlive.end());
    }
    hub.feed(sessionOf(mapper), mapAreaRequests(COSTLY));
    hub.feed(sessionOf(pinger), pings);
    std::size_t areas = 0;
    std::size_t echoes = 0;
    while (areas < COSTLY && echoes < CHEAP && hub.takeTurn()) {
        areas += serialsIn(hub.take(sessionOf(mapper))).size();
        echoes += serialsIn(hub.take(sessionOf(pinger))).size();
    }
    // An area of this size costs some five hundred echoes; were the host's time counted for each, some 150.
    ASSERT_GT(areas, 0u);
    EXPECT_GT(echoes / areas, 250u);
}

TEST_F(LimitsTest, TheThreadGoesFirstToWhoeverHasUsedItLeastOfLate) {
    constexpr int HEAVY = 200;
    constexpr int PIPELINED = 20;
    Server& hub = server();
    RawClient quiet = enter("Quiet");
    std::vector<RawClient> heavy;
    for (int index = 0; index < HEAVY; ++index) {
        heavy.push_back(enter(fmt::format("Heavy{}", index)));
        hub.feed(sessionOf(heavy.back()), mapAreaRequests(PIPELINED));
    }
    std::vector<std::vector<int>> answered(HEAVY);
    const auto takeHeavy = [&] {
        std::size_t taken = 0;
        for (int index = 0; index < HEAVY; ++index) {
            const auto serials = serialsIn(hub.take(sessionOf(heavy[index])));
            answered[index].insert(answered[index].end(), serials.begin(), serials.end());
            taken += serials.size();
        }
        return taken;
    };
    // Until each of them has used the thread a little.
    while (std::ranges::any_of(answered, [](const auto& serials) { return serials.size() < 2; })) {
        ASSERT_TRUE(hub.takeTurn());
        takeHeavy();
    }

    hub.feed(sessionOf(quiet), versionRequest(7));
    hub.takeTurn();
    EXPECT_EQ(serialsIn(hub.take(sessionOf(quiet))), std::vector{7}) << "answered in the first turn after it came";
    EXPECT_LT(takeHeavy(), std::size_t{HEAVY / 4}) << "after a few of theirs, not one of each";

    // Each may wait for its client to take its replies.
    const auto isDone = [](const auto& serials) { return serials.size() == std::size_t{PIPELINED}; };
    for (int round = 0; round < 100 && !std::ranges::all_of(answered, isDone); ++round) {
        hub.poll();
        takeHeavy();
    }
    EXPECT_TRUE(std::ranges::all_of(answered, isDone));
    EXPECT_TRUE(std::ranges::all_of(answered, [](const auto& serials) { return std::ranges::is_sorted(serials); }));
}

TEST_F(LimitsTest, TheOutputOfAllSessionsTogetherIsBoundedAndTheLargestWaitFirst) {
    constexpr int READERS = 40;
    constexpr std::size_t LIMIT = 4 << 20;
    options.heldOutputLimit = LIMIT;
    Server& hub = server();
    std::vector<RawClient> readers;
    for (int index = 0; index < READERS; ++index) {
        readers.push_back(enter(fmt::format("Reader{}", index)));
    }
    // Each asks for more than the bound of one session alone, and takes nothing until all is quiet.
    for (RawClient& reader : readers) {
        hub.feed(sessionOf(reader), mapAreaRequests(400));
    }
    hub.poll();
    std::size_t held = 0;
    std::vector<std::size_t> each;
    for (RawClient& reader : readers) {
        EXPECT_TRUE(hub.isOpen(sessionOf(reader)));
        EXPECT_FALSE(hub.takesInput(sessionOf(reader))) << "its socket holds the rest of what it asks";
        each.push_back(hub.take(sessionOf(reader)).size());
        held += each.back();
    }
    EXPECT_LE(held, LIMIT);
    EXPECT_GT(held, LIMIT / 4);
    EXPECT_LT(std::ranges::max(each), 2 * std::ranges::min(each)) << "none is held while others go on and on";

    // A late one is answered meanwhile, and the others go on once their clients have written what they took. Those
    // that held less than the average when their clients took it may go on at once, as the turns, which go by time,
    // left some of them with less on a busy machine; the others wait.
    RawClient late = enter("Late");
    EXPECT_EQ(late.resultOf(Port::Binding, body(2)), Result::Ok);
    for (std::size_t index = 0; index < readers.size(); ++index) {
        const bool heldTheAverage = each[index] * readers.size() >= held;
        EXPECT_TRUE(hub.take(sessionOf(readers[index])).empty() || !heldTheAverage) << index;
    }
    hub.poll();
    for (RawClient& reader : readers) {
        EXPECT_FALSE(hub.take(sessionOf(reader)).empty());
    }
}

TEST_F(LimitsTest, PushesHeldBackUntilAClientListensDoNotKeepItFromAskingToListen) {
    // Its client cannot take them: only its own request for the chat cache lets them go out.
    constexpr std::size_t LIMIT = 8 << 10;
    options.heldOutputLimit = LIMIT;
    RawClient ann = enter("Ann");
    RawClient cyd = enter("Cyd");
    RawClient bob = connect();
    ASSERT_TRUE(bob.check(visitor("Bob")));
    ASSERT_EQ(bob.createCommander("Bob").result, Result::Ok);
    bob.logIn();
    const auto whisper = [&](const std::string& to) {
        ByteBuffer line = body(static_cast<int>(ChatChannel::Private)).writeUTF(std::string(140, 'a'));
        return ann.resultOf(Port::Chat, line.writeBoolean(false).writeUTF(to));
    };
    ASSERT_EQ(whisper("Cyd"), Result::Ok);
    const auto heard = cyd.takePushes();
    ASSERT_EQ(heard.size(), 1u);
    // More than half of the bound, all of it held back for Bob, and not past the bound.
    const std::size_t lines = (LIMIT * 3 / 4) / heard.front().encode().size();
    for (std::size_t sent = 0; sent < lines; ++sent) {
        ASSERT_EQ(whisper("Bob"), Result::Ok);
    }
    ann.takePushes();
    // As a host does once the socket has taken the login record.
    EXPECT_TRUE(server().take(sessionOf(bob)).empty());

    const std::optional<Frame> cache = bob.exchange(Port::Player, body(5));
    ASSERT_TRUE(cache.has_value()) << "answered, though what it holds is more than all the others together";
    EXPECT_TRUE(server().isOpen(sessionOf(bob)));
    EXPECT_EQ(std::ranges::count(bob.takePushes(), static_cast<int>(Channel::Chat), &Frame::port),
              static_cast<std::ptrdiff_t>(lines));
}

TEST_F(LimitsTest, OneThatWaitsIsAnsweredWhileACrowdAsksOneAtATimeAfterAQuietOne) {
    constexpr int CROWD = 200;
    constexpr int WARM_UP = 3;
    Server& hub = server();
    RawClient quiet = enter("Quiet");
    RawClient waiter = enter("Waiter");
    std::vector<RawClient> members;
    std::vector<SessionId> crowd;
    for (int index = 0; index < CROWD; ++index) {
        members.push_back(enter(fmt::format("Asker{}", index)));
        crowd.push_back(sessionOf(members.back()));
    }
    const auto askAll = [&] {
        std::ranges::for_each(crowd, [&](SessionId member) { hub.feed(member, mapAreaRequests(1)); });
    };
    // Each member asks again as soon as its reply has come, and never has more than one request waiting.
    const auto takeAndAskAgain = [&] {
        for (const SessionId member : crowd) {
            if (!serialsIn(hub.take(member)).empty()) {
                hub.feed(member, mapAreaRequests(1));
            }
        }
    };
    // Until the waiter has used the thread as much as each of the crowd, and nothing waits.
    for (int round = 0; round < WARM_UP; ++round) {
        askAll();
        hub.feed(sessionOf(waiter), mapAreaRequests(1));
        hub.poll();
        hub.take(sessionOf(waiter));
        std::ranges::for_each(crowd, [&](SessionId member) { hub.take(member); });
    }

    // The waiter asks first, then the quiet one, who has used the thread least, then the crowd.
    hub.feed(sessionOf(waiter), versionRequest(7));
    hub.feed(sessionOf(quiet), versionRequest(9));
    askAll();
    hub.takeTurn();
    EXPECT_EQ(serialsIn(hub.take(sessionOf(quiet))), std::vector{9}) << "the quiet one comes first";
    std::vector<int> waited;
    for (int turn = 0; turn < 4 * CROWD && waited.empty(); ++turn) {
        takeAndAskAgain();
        hub.takeTurn();
        waited = serialsIn(hub.take(sessionOf(waiter)));
    }
    EXPECT_EQ(waited, std::vector{7}) << "answered while the crowd goes on asking";
}

/// Has `player` ask for `count` map areas and take every answer, then ask for the version once and have it.
void useTheThreadThenAskForLittle(Server& hub, SessionId player, int count) {
    hub.feed(player, mapAreaRequests(count));
    for (bool hasMore = true; hasMore;) {
        hasMore = hub.takeTurn();
        hasMore = !hub.take(player).empty() || hasMore;
    }
    hub.feed(player, versionRequest(1));
    hub.poll();
    ASSERT_EQ(serialsIn(hub.take(player)), std::vector{1});
}

/// Takes turns until `player`'s waiting request (serial 2) is answered: how many answers each of `crowd` had first.
std::vector<std::size_t> answeredBefore(Server& hub, SessionId player, const std::vector<SessionId>& crowd, int turns) {
    std::vector<std::size_t> before(crowd.size());
    std::vector<int> answered;
    for (int turn = 0; turn < turns && answered.empty(); ++turn) {
        hub.takeTurn();
        answered = serialsIn(hub.take(player));
        for (std::size_t index = 0; index < crowd.size(); ++index) {
            before[index] += serialsIn(hub.take(crowd[index])).size();
        }
    }
    EXPECT_EQ(answered, std::vector{2});
    return before;
}

TEST_F(LimitsTest, ACrowdThatWakesAtOnceHasOneRequestEachBeforeOneWhoHasAskedAllAlong) {
    constexpr int CROWD = 40;
    constexpr int PIPELINED = 20;
    constexpr int BUSY = 400;
    Server& hub = server();
    std::vector<RawClient> members;
    std::vector<SessionId> crowd;
    for (int index = 0; index < CROWD; ++index) {
        members.push_back(enter(fmt::format("Sleeper{}", index)));
        crowd.push_back(sessionOf(members.back()));
    }
    // The player has used the thread far more of late than any of them, and last asked for little.
    RawClient active = enter("Active");
    const SessionId player = sessionOf(active);
    ASSERT_NO_FATAL_FAILURE(useTheThreadThenAskForLittle(hub, player, BUSY));

    // The crowd wakes with many requests each, and he asks again.
    std::ranges::for_each(crowd, [&](SessionId member) { hub.feed(member, mapAreaRequests(PIPELINED)); });
    hub.feed(player, versionRequest(2));
    const std::vector<std::size_t> before = answeredBefore(hub, player, crowd, CROWD * PIPELINED);
    // One of each before him, and some of them one more in the turn that answers him.
    EXPECT_LE(std::ranges::max(before), std::size_t{2}) << "the crowd passed him again and again";
}

TEST_F(LimitsTest, ACrowdLetGoAtOnceByItsReadersHasOneRequestEachBeforeOneWhoHasAskedAllAlong) {
    constexpr int CROWD = 40;
    constexpr int PIPELINED = 400;
    constexpr int BUSY = 400;
    Server& hub = server();
    std::vector<RawClient> members;
    std::vector<SessionId> crowd;
    for (int index = 0; index < CROWD; ++index) {
        members.push_back(enter(fmt::format("Reader{}", index)));
        crowd.push_back(sessionOf(members.back()));
        hub.feed(crowd.back(), mapAreaRequests(PIPELINED));
    }
    // Each holds as much as one session may before its client takes some, after a few answers.
    hub.poll();
    for (const SessionId member : crowd) {
        ASSERT_FALSE(hub.takesInput(member));
    }
    // Meanwhile the player uses the thread far more than any of them, and last asks for little.
    RawClient active = enter("Active");
    const SessionId player = sessionOf(active);
    ASSERT_NO_FATAL_FAILURE(useTheThreadThenAskForLittle(hub, player, BUSY));

    // Their clients take what they hold and write it, all at once, and he asks again.
    std::ranges::for_each(crowd, [&](SessionId member) {
        hub.take(member);
        hub.take(member);
    });
    hub.feed(player, versionRequest(2));
    const std::vector<std::size_t> before = answeredBefore(hub, player, crowd, CROWD * PIPELINED);
    EXPECT_LE(std::ranges::max(before), std::size_t{2}) << "the crowd passed him again and again";
}

/// A crowd over `Turns` alone, each asking again as soon as it is answered, with the cost of each request told: the
/// requests of others that each of the `watched` session's requests waited for.
struct TurnsCrowd {
    static constexpr auto CHEAP = 50us;
    explicit TurnsCrowd(int size) : sessions(size) {
        for (int index = 0; index < size; ++index) {
            turns.arrive(SessionId{index}, sessions[index]);
        }
    }
    /// Serves `requests` in all; `costOf` gives each one's cost from its session and the number of its requests so far.
    template <typename Cost>
    void serve(int requests, int watched, Cost costOf) {
        for (int served = 0; served < requests; ++served) {
            const SessionId id = turns.next().value();
            const int index = static_cast<int>(id);
            if (index == watched) {
                waited.push_back(0);
            } else {
                ++waited.back();
            }
            turns.served(id, sessions[index], costOf(index, answered[index]++), false);
            turns.arrive(id, sessions[index]);
        }
    }
    Turns turns{64 << 20};
    std::vector<Session> sessions;
    std::map<int, int> answered;
    std::vector<int> waited{0};
};

TEST(TurnsTest, ACostlyRequestMovesASessionBackByAboutOneRoundAtATimeAndOneThatAlwaysCostsHasItsShare) {
    constexpr int CROWD = 100;
    {
        // One of its requests costs thirty of the others'.
        TurnsCrowd crowd(CROWD);
        crowd.serve(CROWD * 40, 0, [](int index, int request) {
            return index == 0 && request == 10 ? 30 * TurnsCrowd::CHEAP : TurnsCrowd::CHEAP;
        });
        // The last of them is still waiting.
        const std::vector<int> after(crowd.waited.begin() + 2, crowd.waited.end());
        EXPECT_LE(std::ranges::max(after), CROWD * 3 / 2) << "it waited for dozens of the others' each";
    }
    {
        // Each of its requests costs ten of the others': beyond what it may owe, it waits for ten of theirs each.
        TurnsCrowd crowd(CROWD);
        crowd.serve(CROWD * 400, 0,
                    [](int index, int) { return index == 0 ? 10 * TurnsCrowd::CHEAP : TurnsCrowd::CHEAP; });
        EXPECT_LT(crowd.answered[0], 400 / 10 + 2ms / (9 * TurnsCrowd::CHEAP) + 10);
        EXPECT_GT(crowd.answered[0], 400 / 10 - 10);
    }
    {
        // Whoever joins after being quiet still comes next, however much the crowd owes.
        TurnsCrowd crowd(CROWD);
        crowd.serve(CROWD * 20, -1,
                    [](int, int request) { return request % 5 == 0 ? 20 * TurnsCrowd::CHEAP : TurnsCrowd::CHEAP; });
        Session quiet;
        crowd.turns.arrive(SessionId{CROWD}, quiet);
        EXPECT_EQ(crowd.turns.next(), SessionId{CROWD});
    }
}

/// One who owes much, from a costly request, and then asks cheaply, one request at a time: each time it joins at the
/// front it pays what it owes from the share that it left to the others, and only so, and comes next; what is still
/// owed when it becomes busy it pays then, at most one request's worth at a time.
TEST(TurnsTest, OneWhoJoinsAtTheFrontPaysWhatItOwesOnceFromTheShareItLeft) {
    constexpr int CROWD = 100;
    const struct {
        const char* what;
        /// How many of the others' requests come between one of its answers and its next request: first over a round
        /// of them, so that it joins at the front, then as often as it asks again.
        int gap;
        int asks;
        /// The least and the most of its requests answered in a round of the others' once it pipelines them.
        int leastBusy;
        int mostBusy;
    } cases[] = {
        {"often, for long enough to pay it all", CROWD / 2, 2 * CROWD, CROWD / 5, CROWD},
        {"once, too soon to pay much", 0, 0, 0, 5},
    };
    for (const auto& [what, gap, asks, leastBusy, mostBusy] : cases) {
        SCOPED_TRACE(what);
        TurnsCrowd crowd(CROWD);
        crowd.serve(CROWD * 5, -1, [](int, int) { return TurnsCrowd::CHEAP; });
        Session asker;
        const SessionId askerId{CROWD};
        /// One request of whoever is next: true when it was the asker's.
        const auto serveOne = [&](std::chrono::microseconds askerCost, bool hasMore) {
            const SessionId id = crowd.turns.next().value();
            if (id == askerId) {
                crowd.turns.served(id, asker, askerCost, hasMore);
                return true;
            }
            crowd.turns.served(id, crowd.sessions[static_cast<int>(id)], TurnsCrowd::CHEAP, false);
            crowd.turns.arrive(id, crowd.sessions[static_cast<int>(id)]);
            return false;
        };
        /// How many of the others' requests its own waited for.
        const auto ask = [&](int after) {
            for (int other = 0; other < after; ++other) {
                EXPECT_FALSE(serveOne({}, false));
            }
            crowd.turns.arrive(askerId, asker);
            int waited = 0;
            for (; !serveOne(1us, false); ++waited) {
            }
            return waited;
        };
        // Its first request costs forty of the others', as a login may: it owes nearly all of that.
        crowd.turns.arrive(askerId, asker);
        while (!serveOne(40 * TurnsCrowd::CHEAP, false)) {
        }
        EXPECT_EQ(ask(CROWD * 3 / 2), 0);
        for (int index = 0; index < asks; ++index) {
            ASSERT_EQ(ask(gap), 0) << "it came next each time, paying part of what it owes: " << index;
        }
        crowd.turns.arrive(askerId, asker);
        int busy = 0;
        for (int served = 0; served < CROWD; ++served) {
            busy += serveOne(1us, true) ? 1 : 0;
        }
        EXPECT_GE(busy, leastBusy);
        EXPECT_LE(busy, mostBusy);
    }
}

/// A request that held the thread for a second, as a slow moment of the machine may make one, moves the typical cost
/// by no more than any other that costs over twice as much: the next costly request of another still puts it back by
/// about one round.
TEST(TurnsTest, OneRequestThatCostsASecondLeavesTheTypicalCostAsItWas) {
    constexpr int CROWD = 100;
    TurnsCrowd crowd(CROWD);
    crowd.serve(CROWD * 40, 1, [](int index, int request) {
        const bool isTenth = request == 10;
        return index == 0 && isTenth   ? std::chrono::microseconds(1s)
               : index == 1 && isTenth ? 30 * TurnsCrowd::CHEAP
                                       : TurnsCrowd::CHEAP;
    });
    const std::vector<int> after(crowd.waited.begin() + 11, crowd.waited.end());
    EXPECT_LE(std::ranges::max(after), CROWD * 3 / 2) << "it waited for dozens of the others' each";
}

/// A turn of a session whose bytes hold no whole frame answers nothing, however many such turns there are: the crowd's
/// requests still count as what they cost, one round each in turn, rather than as next to nothing until each owes its
/// most and the rest at once, a run of them at a time.
TEST(TurnsTest, TurnsThatFindNoWholeFrameLeaveTheTypicalCostAsItWas) {
    constexpr int CROWD = 100;
    TurnsCrowd crowd(CROWD);
    crowd.serve(CROWD * 5, -1, [](int, int) { return TurnsCrowd::CHEAP; });
    Session trickler;
    const SessionId tricklerId{CROWD};
    // Its bytes come one at a time, each at a turn of its own, beside the crowd's requests.
    crowd.turns.arrive(tricklerId, trickler);
    for (int turns = 0; turns < 5000;) {
        const SessionId id = crowd.turns.next().value();
        Session& session = id == tricklerId ? trickler : crowd.sessions[static_cast<int>(id)];
        crowd.turns.served(id, session, id == tricklerId ? 1us : TurnsCrowd::CHEAP, false, id != tricklerId);
        turns += id == tricklerId ? 1 : 0;
        if (id != tricklerId || turns < 5000) {
            crowd.turns.arrive(id, session);
        }
    }
    crowd.serve(CROWD * 20, 0, [](int, int) { return TurnsCrowd::CHEAP; });
    const std::vector<int> after(crowd.waited.begin() + 2, crowd.waited.end());
    EXPECT_GE(std::ranges::min(after), CROWD / 2) << "served in runs";
}

TEST_F(LimitsTest, ASessionWhoseOutputIsNotTakenHasNoTurnsUntilItIs) {
    Server& hub = server();
    const SessionId reader = hub.open();
    constexpr int MANY = 20000;
    Bytes many;
    for (int serial = 1; serial <= MANY; ++serial) {
        const Bytes request = versionRequest(serial);
        many.insert(many.end(), request.begin(), request.end());
    }
    hub.feed(reader, many);
    std::vector<int> answered;
    for (int takes = 0; takes < 10 && answered.size() < MANY; ++takes) {
        hub.poll();
        const auto some = serialsIn(hub.take(reader));
        EXPECT_LT(some.size(), std::size_t{MANY}) << "its replies pile up no further than a bound";
        answered.insert(answered.end(), some.begin(), some.end());
    }
    EXPECT_EQ(answered.size(), std::size_t{MANY});
    EXPECT_TRUE(std::ranges::is_sorted(answered));
}

/// A connection that sends requests as fast as the server reads them and never reads a reply. It asks for little
/// room of its own, so that the kernel holds little of the server's output for it.
class Flooder {
public:
    explicit Flooder(const HostedServer& hosted) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        constexpr int ROOM = 64 * 1024;
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &ROOM, sizeof ROOM);
        const timeval wait{.tv_sec = 0, .tv_usec = 100'000};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(findnmb(hosted.gameAddress()).back())};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        for (int serial = 1; serial <= 4096; ++serial) {
            const Bytes request = versionRequest(serial);
            requests_.insert(requests_.end(), request.begin(), request.end());
        }
    }

    ~Flooder() { close(socket_); }

    /// The bytes sent until the server cut it off, or nothing when it did not within the time.
    std::optional<std::size_t> sendFor(std::chrono::milliseconds duration) {
        std::size_t sent = 0;
        for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
            // Always from where the last send ended, so that the frames stay whole.
            const std::size_t offset = sent % requests_.size();
            const ssize_t more = send(socket_, requests_.data() + offset, requests_.size() - offset, MSG_NOSIGNAL);
            if (more < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                return sent;
            }
            sent += static_cast<std::size_t>(std::max<ssize_t>(more, 0));
        }
        return std::nullopt;
    }

private:
    int socket_;
    Bytes requests_;
};

TEST_F(LimitsTest, AClientThatTakesNoOutputIsNotReadAndIsCutOffWhileOthersAreAnswered) {
    struct Case {
        const char* limit;
        HostOptions host;
    };
    const std::vector<Case> cases{
        {"taking no output", {.silenceLimit = 1min, .writeLimit = 1s}},
        {"silence, since what it sends once it is not read counts for nothing", {.silenceLimit = 1s}},
    };
    for (const Case& test : cases) {
        const HostedServer hosted(tables, clock, options, test.host);
        Chatter chatter(hosted, 2500ms);
        Flooder flooder(hosted);
        const auto sent = flooder.sendFor(30s);
        ASSERT_TRUE(sent.has_value()) << test.limit;
        // Beside what the two sockets hold, the server reads a little ahead and stops.
        EXPECT_LT(*sent, 64u << 20) << test.limit;
        EXPECT_TRUE(chatter.wasHeard()) << test.limit;
    }
}

TEST_F(LimitsTest, AConnectionThatDoesNotLogInIsClosedWhateverItSends) {
    const HostedServer hosted(tables, clock, options, {.loginLimit = 1s});
    RawClient player(std::make_unique<TcpWire>(hosted.gameAddress()), hosted.publicKey());
    player.enter("Ann");
    TcpWire holder(hosted.gameAddress(), 5s);
    const Bytes keepAlive =
        Frame{FrameKind::KeepAlive, 0, 0, ByteBuffer().writeInt(0).writeInt(0).writeInt(1).bytes()}.encode();
    for (int step = 0; step < 40 && holder.isOpen(); ++step) {
        holder.send(keepAlive);
        std::this_thread::sleep_for(100ms);
    }
    while (!holder.receive().empty()) {
    }
    EXPECT_TRUE(holder.wasClosed());
    EXPECT_EQ(player.resultOf(Port::Binding, body(2)), Result::Ok) << "one who logged in stays";
}

TEST_F(LimitsTest, OneAddressHasAFewConnectionsAndOthersTheirOwn) {
    const HostedServer hosted(tables, clock, options, {.maxPerAddress = 2});
    const auto connectFrom = [&](const char* address) {
        return std::make_unique<TcpWire>(hosted.gameAddress(), std::chrono::seconds(5), address);
    };
    const auto isServed = [](TcpWire& wire) {
        wire.send(versionRequest(1));
        return !wire.receive().empty();
    };
    auto first = connectFrom("127.0.0.2");
    auto second = connectFrom("127.0.0.2");
    auto third = connectFrom("127.0.0.2");
    auto elsewhere = connectFrom("127.0.0.3");
    EXPECT_TRUE(isServed(*first));
    EXPECT_TRUE(isServed(*second));
    third->send(versionRequest(1));
    const auto refusal = refusalOf(*third);
    ASSERT_TRUE(refusal.has_value()) << "told before it is closed, and nothing else";
    EXPECT_THAT(*refusal, testing::AllOf(testing::HasSubstr("Too many connections"), testing::HasSubstr("a minute")));
    EXPECT_TRUE(isServed(*elsewhere));

    first.reset();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(isServed(*connectFrom("127.0.0.2"))) << "a closed connection makes room";
}

TEST_F(LimitsTest, ARefusedConnectionThatNeitherReadsNorClosesIsClosedAfterItsWait) {
    const HostedServer hosted(tables, clock, options, {.maxPerAddress = 1});
    TcpWire kept(hosted.gameAddress(), 5s);
    // Takes neither its text nor its end, so that only the server can end it; the wait is two seconds.
    const int refused = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(findnmb(hosted.gameAddress()).back())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(refused, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::this_thread::sleep_for(2500ms);
    // What comes to a closed socket is answered with a reset, which fails the next send.
    const std::uint8_t byte = 0;
    send(refused, &byte, 1, MSG_NOSIGNAL);
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(send(refused, &byte, 1, MSG_NOSIGNAL), 0) << "its descriptor is given back, and its place to another";
    close(refused);
}

TEST_F(LimitsTest, TheServicesCutOffSlowSendersAnswerOthersMeanwhileAndRefuseWhatCostsTooMuch) {
    constexpr int SLOW_SENDERS = 8;
    const HostedServer hosted(tables, clock, options, {.requestLimit = 1s});
    const std::string base = hosted.servicesUrl();
    const auto port = static_cast<std::uint16_t>(findnmb(base).back());
    std::atomic<int> cutOff = 0;
    std::jthread slowSenders([&] {
        std::vector<int> sockets;
        for (int index = 0; index < SLOW_SENDERS; ++index) {
            sockets.push_back(::socket(AF_INET, SOCK_STREAM, 0));
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(sockets.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        // A byte every tenth of a second, for far longer than the limit, until the server hangs up.
        const std::string head = "GET /?port=4 HTTP/1.1\r\nX-Slow: " + std::string(100, 'x');
        std::vector<bool> isCut(sockets.size());
        for (std::size_t sent = 0; cutOff < SLOW_SENDERS && sent < head.size(); ++sent) {
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                if (!isCut[index] && send(sockets[index], &head[sent], 1, MSG_NOSIGNAL) < 0) {
                    isCut[index] = true;
                    ++cutOff;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
        std::ranges::for_each(sockets, close);
    });
    std::this_thread::sleep_for(300ms);

    httplib::Client client(base.substr(0, base.size() - 1));
    client.set_read_timeout(2s);
    struct Case {
        const char* what;
        httplib::Headers headers;
        int status;
    };
    httplib::Headers many;
    for (int index = 0; index < 100; ++index) {
        many.emplace(fmt::format("X-Header-{}", index), "1");
    }
    const std::vector<Case> cases{
        {"a plain request", {}, 200},
        {"one range", {{"Range", "bytes=0-1"}}, 200},
        {"many headers", many, 431},
        // Answered whole, as HTTP allows for a Range that is not served, which costs no more than a plain request.
        {"ranges of many parts", {{"Range", "bytes=0-1,0-2,0-3"}}, 200},
    };
    for (const Case& test : cases) {
        const auto answer = client.Get("/?port=4", test.headers);
        ASSERT_TRUE(answer) << test.what;
        EXPECT_EQ(answer->status, test.status) << test.what;
    }
    slowSenders.join();
    EXPECT_EQ(cutOff, SLOW_SENDERS);
}

} // namespace
} // namespace ironshoal::server
