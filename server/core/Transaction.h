/// One request or one piece of timed work while it runs: what its contexts share. Rules see only `Context`.
#pragma once

#include "server/core/Rules.h"

#include <deque>

namespace ironshoal::server {

class Game;

struct PendingPush {
    int commanderId = 0;
    Channel channel{};
    ByteBuffer body;
};

/// What a transaction has for the clients, in the order in which it goes out.
struct Outcome {
    std::deque<PendingPush> beforeReply;
    ByteBuffer reply;
    std::deque<PendingPush> afterReply;
    std::vector<std::pair<int, Dismissal>> dismissals;
};

/// Rolls the store back unless it was committed.
class Transaction {
public:
    Transaction(Game& game, Timestamp now) : game(game), now(now) {}
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// The commander's context, brought up to `now`.
    Context& enter(int commanderId);
    Context& view(int commanderId);
    /// Notes a commander whom the transaction reads without a context.
    void see(int commanderId);

    /// Delivers the deeds and saves. Tells the ids under which something changed.
    std::set<int> commit();
    /// Delivers the deeds, and counts as overdue each commander that the transaction has changed whose timed work was
    /// due by `now`, even if not by `dueBy`: a request may read what they were when it was first asked, but never
    /// change them before that work is done.
    void noteChangedOverdue();
    /// In the builds for tests, throws when a transaction that watches for due work has read a commander whom it has
    /// not seen: their due work would not have been done first.
    void checkSeen() const;

    Game& game;
    const Timestamp now;
    ByteBuffer request;
    Outcome outcome;
    bool pushesLate = false;
    std::vector<Handler> amends;
    std::deque<std::pair<int, Deed>> deeds;
    /// When set, the commanders seen whose timed work is due by `dueBy`, and those changed whose work is due by `now`:
    /// a request must not act on what they were before it.
    std::set<int>* overdue = nullptr;
    /// For a request asked again after it waited for such work, when it was first asked: what fell due after that it
    /// need not wait for where it only reads, or a read of many that takes long to run would find someone newly due at
    /// every run and never be answered.
    Timestamp dueBy = now;

private:
    void deliverDeeds();

    std::map<int, Context> contexts_;
    std::set<int> entered_;
    std::set<int> seen_;
};

} // namespace ironshoal::server
