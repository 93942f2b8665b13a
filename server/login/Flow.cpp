#include "server/login/Flow.h"

#include "server/login/Session.h"

#include <algorithm>
#include <cmath>

#include <time.h>

namespace ironshoal::server {
namespace {

/// Output beyond which a session has no turns until its client has taken some, however little the others hold.
constexpr std::size_t OUTPUT_PAUSE = 256 * 1024;
/// How fast the time that a session has used is forgotten: a second of it counts half after this long.
constexpr double USE_HALF_LIFE = 1.0;

/// log2(2^a + 2^b), which stays exact where the sums themselves would overflow.
double addLogs(double a, double b) {
    const auto [low, high] = std::minmax(a, b);
    return std::isinf(low) ? high : high + std::log2(1 + std::exp2(low - high));
}

} // namespace

Turns::Turns(std::size_t outputLimit) : outputLimit_(outputLimit) {}

void Turns::arrive(SessionId id, Session& session) {
    if (session.flow == Flow::Reading) {
        queue(id, session);
    }
}

std::optional<SessionId> Turns::next() {
    if (queue_.empty()) {
        return std::nullopt;
    }
    const auto [place, order, id] = queue_.extract(queue_.begin()).value();
    lastPlace_ = place;
    return id;
}

std::chrono::nanoseconds Turns::threadTime() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void Turns::served(SessionId id, Session& session, std::chrono::nanoseconds cost, bool hasMore) {
    // Time used counts by when it was used: each use is worth twice as much a half-life later, which leaves the order
    // of the older ones as it was, so that forgetting costs nothing.
    const double seconds = std::chrono::duration<double>(cost).count();
    const double age = std::chrono::duration<double>(Clock::now() - epoch_).count();
    if (seconds > 0) {
        session.recentUse = addLogs(session.recentUse, std::log2(seconds) + age / USE_HALF_LIFE);
    }
    if (!session.isOpen) {
        return;
    }
    if (session.passwordCheck) {
        session.flow = Flow::Checking;
    } else if (hasMore) {
        queue(id, session);
    } else {
        read(id, session);
    }
}

bool Turns::holds(Session& session) {
    // The largest are held first: when all together hold half the limit, so is each that holds more than its part.
    // Only what its client can take counts: the pushes held back until it listens go out on a turn of its own.
    const std::size_t own = session.outputSize();
    const bool isOver =
        own >= OUTPUT_PAUSE || (heldOutput_ >= outputLimit_ / 2 && own * byOutput_.size() >= heldOutput_);
    if (isOver) {
        session.flow = Flow::Held;
    }
    return isOver;
}

void Turns::release(SessionId id, Session& session) {
    if (!session.isOpen || (session.flow != Flow::Held && session.flow != Flow::Checking) ||
        (session.flow == Flow::Checking && session.passwordCheck) || (session.flow == Flow::Held && holds(session))) {
        return;
    }
    session.unreadSize > 0 ? queue(id, session) : read(id, session);
}

void Turns::count(SessionId id, Session& session) {
    // An ended session's output is only delivered, and counts no more against the others.
    const std::size_t now = session.isOpen ? session.heldSize() : 0;
    if (now == session.countedOutput) {
        return;
    }
    if (session.countedOutput > 0) {
        byOutput_.erase({session.countedOutput, id});
    }
    heldOutput_ = heldOutput_ - session.countedOutput + now;
    if (now > 0) {
        byOutput_.emplace(now, id);
    }
    session.countedOutput = now;
}

void Turns::forget(SessionId id, Session& session) {
    if (session.flow == Flow::Queued) {
        queue_.erase({session.queuedAt, session.queuedAs, id});
    }
    readable_.erase(id);
    session.isOpen = false;
    count(id, session);
}

std::optional<SessionId> Turns::largestOverLimit() const {
    return heldOutput_ > outputLimit_ && !byOutput_.empty() ? std::optional(byOutput_.rbegin()->second) : std::nullopt;
}

void Turns::queue(SessionId id, Session& session) {
    // It goes by its own use of late, but no earlier than the place of the last one to have had the thread, the least
    // of those that waited then, and counts from then on as having used at least that much: a player who asks now and
    // then comes next, and one that has been quiet for long has its next turn after one request. Were it to fall back
    // to its own small use once served, a crowd that wakes at once would pass one who asks all along again and again,
    // a request each time, until its own use had caught up with his; and were it placed no later than the least used
    // of those that wait, a crowd that each ask one request at a time would take that place again and again, and one
    // that had been queued behind it would wait for as long as they asked.
    session.recentUse = std::max(session.recentUse, lastPlace_);
    session.flow = Flow::Queued;
    session.queuedAt = session.recentUse;
    session.queuedAs = ++lastQueued_;
    queue_.emplace(session.queuedAt, session.queuedAs, id);
}

void Turns::read(SessionId id, Session& session) {
    session.flow = Flow::Reading;
    readable_.insert(id);
}

std::vector<SessionId> Turns::takeReadable() {
    std::vector<SessionId> readable(readable_.begin(), readable_.end());
    readable_.clear();
    return readable;
}

} // namespace ironshoal::server
