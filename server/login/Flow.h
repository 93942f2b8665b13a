/// Where each connection stands between its socket and the game thread, and every move between those states: whether
/// its socket is read, whether it waits for a turn, and which of those that wait has the thread next. docs/server.md
/// draws them.
#pragma once

#include "server/Server.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace ironshoal::server {

struct Session;

enum class Flow {
    /// Nothing of it waits: the host reads its socket.
    Reading,
    /// It has bytes that may hold requests, and waits for a turn. Its socket holds what it sends meanwhile.
    Queued,
    /// Its password is being compared or hashed; what it sent after that waits.
    Checking,
    /// It holds at least its share of output: no turns and no reading until its client has taken some.
    Held,
};

/// The game thread shared by the time that each session has used of late, so that one that asks much cannot hold up
/// one that asks little, and the output that all sessions hold together, bounded. One request at a time costs
/// O(log sessions).
class Turns {
public:
    using Clock = std::chrono::steady_clock;

    /// The output that all sessions may hold together; half of it is where the largest begin to be held.
    explicit Turns(std::size_t outputLimit);

    /// Bytes have come: Reading to Queued.
    void arrive(SessionId id, Session& session);
    /// The queued session that has used the thread least of late, taken from the queue; nothing when none waits.
    std::optional<SessionId> next();
    /// The processor time that the calling thread has used: what a request costs, which the thread's waits for the
    /// processor, on a busy machine, do not swell.
    static std::chrono::nanoseconds threadTime();
    /// It has had a request answered at that cost, or found none whole, which is no request and leaves the typical
    /// cost as it was: it waits again while it has bytes left, and otherwise is read, unless it now waits for password
    /// work.
    void served(SessionId id, Session& session, std::chrono::nanoseconds cost, bool hasMore, bool wasRequest = true);
    /// Whether it holds so much output that it should have no turn now; if so, Queued to Held.
    bool holds(Session& session);
    /// Its client has taken output, or its password work is done: back to Queued or Reading when it may go on.
    void release(SessionId id, Session& session);
    /// After anything that may have changed the output of an open session.
    void count(SessionId id, Session& session);
    /// The session is gone.
    void forget(SessionId id, Session& session);
    /// The session holding the most output, while all of them together hold more than the limit.
    std::optional<SessionId> largestOverLimit() const;

    /// Those whose sockets are to be read again since the last call.
    std::vector<SessionId> takeReadable();
    bool hasQueued() const { return !queue_.empty(); }
    std::size_t heldOutput() const { return heldOutput_; }

private:
    /// At its place, `Session::recentUse`, raised to the last place served where it is below it, which pays as much of
    /// what it owes.
    void queue(SessionId id, Session& session);
    void read(SessionId id, Session& session);

    const std::size_t outputLimit_;
    const Clock::time_point epoch_ = Clock::now();
    /// By the time used of late, in the units of `Session::recentUse`, and among equals by when they came.
    std::set<std::tuple<double, std::uint64_t, SessionId>> queue_;
    std::uint64_t lastQueued_ = 0;
    /// The place from which a session last had the thread, the earliest at which any joins.
    double lastPlace_ = -std::numeric_limits<double>::infinity();
    /// A set, since a server in the caller's own thread has no sockets and never asks.
    std::set<SessionId> readable_;
    /// By output held, largest last.
    std::set<std::pair<std::size_t, SessionId>> byOutput_;
    std::size_t heldOutput_ = 0;
    /// What a request has cost of late, in seconds, from about what a cheap one costs.
    double typicalCost_ = 20e-6;
};

} // namespace ironshoal::server
