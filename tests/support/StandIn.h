/// The stand-in server in the test's own thread, at the far end of in-memory links that can be made to misbehave.
#pragma once

#include "app/connect/Port.h"
#include "base/Frame.h"
#include "platform/net/HttpUtils.h"
#include "platform/net/Link.h"
#include "server/Server.h"

#include <list>

namespace ironshoal {

/// Names requests by their port and, if given, their type byte: `{Port::BUILD, 2}`.
struct RequestMatch {
    Port port;
    std::optional<int> type;

    bool operator()(const Frame& frame) const;
};

class StandIn {
public:
    static constexpr const char* GAME_ADDRESS = "tcp://stand-in:1";
    static constexpr const char* SERVICES_ADDRESS = "http://stand-in/";

    StandIn(const GameTables& tables, const Clock& clock, server::ServerOptions options);

    server::Server& server() { return server_; }
    Dialer dialer();
    Fetcher fetcher();

    /// Carries the bytes both ways and lets the server work; once a frame.
    void step();

    /// The bodies of the matching requests that the client has sent, oldest first, with their type bytes.
    std::vector<ByteBuffer> sent(RequestMatch match);
    /// Every request so far, without the keep-alive's pings.
    const std::vector<Frame>& sent();
    void forgetSent();

    // Each of these acts on the next matching request only.
    /// Its reply, and whatever follows that, arrives so many seconds late.
    void delay(RequestMatch match, double seconds);
    /// It never reaches the server, and so gets no reply.
    void drop(RequestMatch match);
    /// It never reaches the server, and is answered with this result code.
    void refuse(RequestMatch match, int result);
    /// It never reaches the server, and is answered with this body.
    void answer(RequestMatch match, Bytes body);
    /// The server acts on it, but the second half of the reply is missing.
    void corrupt(RequestMatch match);
    /// The link is cut in place of an answer.
    void cutLinkAt(RequestMatch match);
    /// Calls off those of the above that have not happened yet.
    void forgetPlans() { plans_.clear(); }

    void cutLink();
    /// Sends a push of the test's own making.
    void push(Channel channel, Bytes body);

    /// While false, no new link can be made and every HTTP request fails.
    bool reachable = true;
    /// May change the answer to an HTTP request, or empty it so that none ever comes.
    std::function<void(const std::string& url, std::optional<HttpResult>& answer)> tamper;
    /// The URLs that were asked for.
    std::vector<std::string> fetched;

private:
    enum class Mishap { Delay, Drop, Answer, Corrupt, Cut };

    struct Plan {
        RequestMatch match;
        Mishap mishap;
        double seconds = 0;
        Bytes body;
    };

    struct Peer {
        Ref<MemoryPipe> pipe;
        server::SessionId session;
        FrameReader fromClient;
        FrameReader fromServer;
        std::map<int, Plan> plansBySerial;
        std::deque<Frame> outbox;
        double heldUntil = 0;
    };

    void takeRequests();
    void forward(Peer& peer, const Frame& frame);
    void carryAnswers(Peer& peer);

    const Clock& clock_;
    server::Server server_;
    std::list<Peer> peers_;
    std::list<Plan> plans_;
    std::vector<Frame> sent_;
};

} // namespace ironshoal
