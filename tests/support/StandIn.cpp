/*
 * Runs a server next to the client and carries frames between the two over in-memory pipes. A
 * successful dial adds a peer; a step then moves bytes from client to server, lets the server
 * work, and moves its answers back through the peer's outbox. Planned mishaps wait in one list,
 * where the oldest that fits a frame is used up by it. The functions that dialer and fetcher give
 * out keep a pointer to this object, so it must outlive them.
 */
#include "support/StandIn.h"

#include "base/Clock.h"

namespace ironshoal {
namespace {

constexpr int HTTP_OK = 200;
constexpr int NO_ROUTE = 7;

/// Shows itself half done for a frame, as a real transfer would for many.
class ReadyTransfer final : public Transfer {
public:
    explicit ReadyTransfer(std::optional<HttpResult> result) : result_(std::move(result)) {}

    // The first call gives nothing and the second gives the result. An empty result never turns
    // into an answer, so such a transfer stays unfinished.
    std::optional<HttpResult> poll() override { return std::exchange(begun_, true) ? result_ : std::nullopt; }
    int percent() const override { return 50; }

private:
    std::optional<HttpResult> result_;
    bool begun_ = false;
};

} // namespace

// With a type given, a frame with an empty body never matches.
bool RequestMatch::operator()(const Frame& frame) const {
    return frame.port == static_cast<int>(port) && (!type || (!frame.body.empty() && frame.body.front() == *type));
}

StandIn::StandIn(const GameTables& tables, const Clock& clock, server::ServerOptions options)
    : clock_(clock), server_(tables, clock, std::move(options)) {
    server_.setAddresses(GAME_ADDRESS, SERVICES_ADDRESS);
}

Dialer StandIn::dialer() {
    return [this](const std::string& address) {
        const auto pipe = std::make_shared<MemoryPipe>();
        pipe->open = reachable && address == GAME_ADDRESS;
        if (pipe->open) {
            peers_.push_back({pipe, server_.open()});
        }
        return std::make_unique<MemoryLink>(pipe);
    };
}

Fetcher StandIn::fetcher() {
    return [this](const HttpQuery& query) {
        fetched.push_back(query.url);
        std::optional<HttpResult> result = HttpResult{NO_ROUTE, "unreachable"};
        if (reachable) {
            const auto answer = server_.serve(query.url);
            // A status of 200 becomes 0, while another, such as 404, is passed on as it is.
            result = HttpResult{answer.status == HTTP_OK ? 0 : answer.status, "", std::string(answer.content())};
        }
        if (tamper) {
            tamper(query.url, result);
        }
        return std::make_unique<ReadyTransfer>(std::move(result));
    };
}

void StandIn::step() {
    // Requests are taken before closed pipes are swept out, so what the client wrote just before a
    // cut still gets to forward, and a cut planned there closes its session in this same step.
    takeRequests();
    std::erase_if(peers_, [this](const Peer& peer) {
        if (!peer.pipe->open) {
            server_.close(peer.session);
        }
        return !peer.pipe->open;
    });
    server_.poll();
    for (Peer& peer : peers_) {
        carryAnswers(peer);
    }
}

void StandIn::takeRequests() {
    for (Peer& peer : peers_) {
        peer.fromClient.feed(std::exchange(peer.pipe->toServer, {}));
        while (const auto frame = peer.fromClient.next()) {
            if (frame->kind == FrameKind::Request) {
                sent_.push_back(*frame);
            }
            forward(peer, *frame);
        }
    }
}

void StandIn::forward(Peer& peer, const Frame& frame) {
    const auto found = std::ranges::find_if(plans_, [&](const Plan& plan) { return plan.match(frame); });
    if (found == plans_.end()) {
        server_.feed(peer.session, frame.encode());
        return;
    }
    // Copied, because erasing destroys the list element that the iterator points to.
    const Plan plan = *found;
    plans_.erase(found);
    switch (plan.mishap) {
    case Mishap::Drop: break;
    case Mishap::Cut: peer.pipe->open = false; break;
    case Mishap::Answer: peer.outbox.push_back({FrameKind::Reply, frame.port, frame.serial, plan.body}); break;
    case Mishap::Delay:
    case Mishap::Corrupt: peer.plansBySerial.emplace(frame.serial, plan); server_.feed(peer.session, frame.encode());
    }
}

void StandIn::carryAnswers(Peer& peer) {
    peer.fromServer.feed(server_.take(peer.session));
    while (auto frame = peer.fromServer.next()) {
        peer.outbox.push_back(std::move(*frame));
    }
    while (!peer.outbox.empty() && clock_.seconds() >= peer.heldUntil) {
        Frame& frame = peer.outbox.front();
        // Extracting the plan lets the frame through on its second pass. With a delay of 2 seconds
        // at second 10, heldUntil becomes 12 and the frame stays at the front, holding back those
        // behind it. A corrupt plan has 0 seconds, so its shortened frame leaves at once.
        if (const auto planned = peer.plansBySerial.extract(frame.serial)) {
            peer.heldUntil = clock_.seconds() + planned.mapped().seconds;
            if (planned.mapped().mishap == Mishap::Corrupt) {
                frame.body.resize(frame.body.size() / 2);
            }
            continue;
        }
        std::ranges::copy(frame.encode(), std::back_inserter(peer.pipe->toClient));
        peer.outbox.pop_front();
    }
    // When the server has closed the session, the pipe stays open until the outbox is empty, or
    // else held answers would be lost.
    if (peer.outbox.empty() && !server_.isOpen(peer.session)) {
        peer.pipe->open = false;
    }
}

const std::vector<Frame>& StandIn::sent() {
    // Picks up what was written since the last step and forwards it too, so merely asking can use
    // up a plan.
    takeRequests();
    return sent_;
}

std::vector<ByteBuffer> StandIn::sent(RequestMatch match) {
    std::vector<ByteBuffer> bodies;
    for (const Frame& frame : sent()) {
        if (match(frame)) {
            bodies.emplace_back(frame.body);
        }
    }
    return bodies;
}

void StandIn::forgetSent() {
    takeRequests();
    sent_.clear();
}

void StandIn::delay(RequestMatch match, double seconds) {
    plans_.push_back({match, Mishap::Delay, seconds});
}

void StandIn::drop(RequestMatch match) {
    plans_.push_back({match, Mishap::Drop});
}

void StandIn::refuse(RequestMatch match, int result) {
    answer(match, ByteBuffer().writeShort(result).bytes());
}

void StandIn::answer(RequestMatch match, Bytes body) {
    plans_.push_back({match, Mishap::Answer, 0, std::move(body)});
}

void StandIn::corrupt(RequestMatch match) {
    plans_.push_back({match, Mishap::Corrupt});
}

void StandIn::cutLinkAt(RequestMatch match) {
    plans_.push_back({match, Mishap::Cut});
}

void StandIn::cutLink() {
    for (const Peer& peer : peers_) {
        peer.pipe->open = false;
    }
}

void StandIn::push(Channel channel, Bytes body) {
    for (Peer& peer : peers_) {
        // Waits its turn behind whatever a delay is holding, and leaves in a later step.
        peer.outbox.push_back({FrameKind::Push, static_cast<int>(channel), 0, body});
    }
}

} // namespace ironshoal
