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
/// The most that one request counts, over the typical request: one that cost more owes the rest, so that its session
/// waits for about this many rounds of one request each of the others at a time.
constexpr double QUANTUM_OVER_TYPICAL = 1.03;
/// How many requests the typical cost is taken over; each counts there as at most twice the typical one.
constexpr double TYPICAL_OVER = 256;
/// The most that a session may owe, in seconds: whatever more it uses counts at once, so that one whose requests all
/// cost much has no more than its share of the thread, but for this much.
constexpr double OWED_LIMIT = 0.002;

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

void Turns::served(SessionId id, Session& session, std::chrono::nanoseconds cost, bool hasMore, bool wasRequest) {
    // Time used counts by when it was used: each use is worth twice as much a half-life later, which leaves the order
    // of the older ones as it was, so that forgetting costs nothing. What it owes is kept the same way, and fades as
    // fast. A request counts at most a little more than the typical one, so that in a crowd that each ask one at a
    // time, a request that happened to cost several times the others' (a login, due work for its own commander, a
    // slow moment of the machine) puts its session back by about one request of each rather than by several; the rest
    // is paid on its next turns at as much, unless it joined at the front, where the share that it left to the others
    // pays it, so that a quiet player still comes next.
    const double age = std::chrono::duration<double>(Clock::now() - epoch_).count() / USE_HALF_LIFE;
    const double owed = std::exp2(session.owedUse - age);
    const double seconds = std::max(0.0, std::chrono::duration<double>(cost).count());
    const double total = owed + seconds;
    const double due = session.joinedAtFront ? seconds : total;
    const double counted = std::max(std::min(due, QUANTUM_OVER_TYPICAL * typicalCost_), total - OWED_LIMIT);
    if (counted > 0) {
        session.recentUse = addLogs(session.recentUse, std::log2(counted) + age);
    }
    session.owedUse = total > counted ? std::log2(total - counted) + age : -std::numeric_limits<double>::infinity();
    if (wasRequest) {
        typicalCost_ += (std::min(seconds, 2 * typicalCost_) - typicalCost_) / TYPICAL_OVER;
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
    session.joinedAtFront = session.recentUse < lastPlace_;
    if (session.joinedAtFront) {
        // What it owes is paid first from the share that it left to the others.
        const double left = std::exp2(session.owedUse - lastPlace_) - 1 + std::exp2(session.recentUse - lastPlace_);
        session.owedUse = left > 0 ? lastPlace_ + std::log2(left) : -std::numeric_limits<double>::infinity();
        session.recentUse = lastPlace_;
    }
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
