/// Runs the rules on the store, one transaction at a time and in the order of time. Knows nothing of connections.
#pragma once

#include "base/TextTable.h"
#include "server/ServerOptions.h"
#include "server/core/Transaction.h"
#include "server/core/Waiting.h"

namespace ironshoal::server {

class Game {
public:
    Game(const GameTables& tables, const Clock& clock, ServerOptions options, Rules rules);

    /// Answers a commander's request, with a refusal if need be. Throws `WireError` for one that ends too early.
    ///
    /// These three first do the timed work that is due for the world and the commander, and for any other commander
    /// whom the work then sees, so that it finds them as they would be had all timed work been done. The outcome's
    /// pushes begin with those of that timed work.
    ///
    /// A request that sees others with due work, once it has done a slice of such work
    /// (`ServerOptions::timedWorkSlice`), is not answered: it leaves the rest to the timed work between turns, and is
    /// to be asked again at a later turn, with a slice of its own again. Each does the work of one at least. Its pushes
    /// so far come with the next timed work.
    std::optional<Outcome> answer(int commanderId, Port port, ByteBuffer request);
    /// The same for a request that is asked again while it waits, with what it keeps between its attempts, which is
    /// empty again once it is answered.
    std::optional<Outcome> answer(int commanderId, Port port, ByteBuffer request, Waiting& waiting);
    /// Runs `work` like the handler of a request: the reply begins with a result code.
    Outcome attempt(int commanderId, const Handler& work);
    /// Runs `work` and lets out whatever it throws, after a rollback. It may run more than once. Neither waits for the
    /// timed work, however much of it the work sees.
    Outcome run(int commanderId, const Handler& work);

    /// Runs the earliest timed work that is due, if there is any. First, though, it hands on the pushes of timed work
    /// that a request did on its way and then failed, so that they still reach their players.
    std::optional<Outcome> runDueWork();
    bool hasDueWork() const;
    /// Whether timed work of the commander was due by then and has not yet run.
    bool isOverdue(int commanderId, Timestamp time) const;

    /// Within a transaction: makes a commander, on whom `introduce` runs before the domains add their shares.
    int addCommander(Context& world, const Handler& introduce);
    void runLoginHooks(Context& commander) const;
    /// Whether the id is that of a person's commander.
    bool hasCommander(int id) const;

    void reportFault(std::string_view message) const;
    std::string text(int textId, const std::vector<std::string>& arguments = {}) const;

    const GameTables& tables() const { return tables_; }
    Timestamp now() const { return clock_.now(); }
    /// The same to a fraction of a second, for waits that a whole second would shorten.
    double seconds() const { return clock_.seconds(); }
    const ServerOptions& options() const { return options_; }
    const Rules& rules() const { return rules_; }
    Store& store() { return store_; }
    std::int64_t seed() const;
    std::any& derivedSlot(std::type_index type) { return derived_[type]; }
    std::any& keptSlot(std::type_index type) { return kept_[type]; }
    /// Whether each index of `Rules::keep` is what it would be if it were made now from what was committed, and no
    /// other index, derived table or index of the store was made since the start: for tests.
    bool keepsTrueIndexes();

    /// The commanders who have a session.
    std::set<int> online;

private:
    struct Appointment {
        Timestamp time = 0;
        const Rules::Timer* timer = nullptr;
    };

    void foundWorld();
    /// The derived tables and the store's indexes made so far.
    std::size_t madeSoFar() const;
    /// Does all the timed work that is due.
    void catchUpEveryone();
    /// Runs `work` in the context of `WORLD` of a reading transaction, on the store as it was last committed.
    void asCommitted(const std::function<void(const Context&)>& work);
    void addMidnightTimers();
    using Once = std::function<std::optional<Outcome>(std::set<int>& overdue)>;
    /// May wait, as `answer` does.
    std::optional<Outcome> attempt(int commanderId, const Rules::Route& route, const ByteBuffer& request, bool mayWait,
                                   Waiting& waiting);
    std::optional<Outcome> attemptOnce(int commanderId, const Rules::Route& route, const ByteBuffer& request,
                                       std::set<int>& overdue, Timestamp dueBy);
    /// Runs `once` until it sees nobody whose timed work is due, doing that work in between. Where it may wait, nothing
    /// once the work of those it has seen has taken a slice, with those whose work it has not done yet left in `left`.
    std::optional<Outcome> withDueWorkDone(int commanderId, const Once& once, bool mayWait,
                                           std::set<int>* left = nullptr);
    void keepUndelivered(Outcome& outcome);
    void catchUp(int commanderId, Outcome& early);
    /// With `overdue`, nothing when the work saw someone whose timed work is due.
    std::optional<Outcome> runOnce(int commanderId, const Handler& work, std::set<int>* overdue);
    /// Keeps the commander's appointment, and after a fault puts it off for a while.
    Outcome keepSafely(int commanderId);
    Outcome refusal(int commanderId, const Refusal& refusal, const std::vector<Handler>& amends);
    bool hasUndelivered() const;
    Outcome keep(int commanderId, const Appointment& appointment);
    std::set<int> commit(Transaction& transaction);
    void tellCommitted(const std::set<int>& changed);
    void schedule(int commanderId);
    void appoint(int commanderId, Appointment appointment);

    const GameTables& tables_;
    const Clock& clock_;
    const ServerOptions options_;
    Rules rules_;
    Store store_;
    TextTable texts_;
    std::map<std::type_index, std::any> derived_;
    /// The derived tables and the store's indexes that the start made, which a request should not add to.
    std::size_t madeAtStart_ = 0;
    std::map<std::type_index, std::any> kept_;
    /// What committed timed work left for the clients when the request that did it failed.
    Outcome undelivered_;
    /// The next timed work of the world and of each commander, and the same in the order of time.
    std::map<int, Appointment> agenda_;
    std::set<std::pair<Timestamp, int>> timeline_;
    /// The time of the latest transaction. Timed work never runs earlier, even if it is found to be overdue.
    Timestamp reached_ = 0;
    /// Whose timed work ran last, and how often in a row within the same second.
    int lastTimedId_ = WORLD;
    int standstill_ = 0;
};

} // namespace ironshoal::server
