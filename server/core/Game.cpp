#include "server/core/Game.h"

#include "base/Log.h"
#include "base/Resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace ironshoal::server {
namespace {

/// How long timed work rests after a failure, so that a faulty rule cannot keep the server busy.
constexpr int RETRY_SECONDS = MINUTE;
constexpr int MAX_STANDSTILL = 200;

struct WorldSeed {
    static constexpr auto KIND = "seed";
    std::int64_t seed = 0;
    STORED_FIELDS(seed)
};

/// The last day whose midnight work was done. The world and each person's commander have one.
struct Today {
    static constexpr auto KIND = "today";
    int day = 0;
    STORED_FIELDS(day)
};

Due nextMidnight(const Context& context) {
    return startOfDay(context.peek<Today>().day + 1);
}

void runAll(const std::vector<Handler>& hooks, Context& context) {
    for (const Handler& hook : hooks) {
        hook(context);
    }
}

Handler beginDay(const std::vector<Handler>& hooks) {
    return [&hooks](Context& context) {
        context.state<Today>().day = dayOf(context.now());
        runAll(hooks, context);
    };
}

} // namespace

Game::Game(const GameTables& tables, const Clock& clock, ServerOptions options, Rules rules)
    : tables_(tables), clock_(clock), options_(std::move(options)), rules_(std::move(rules)), store_(options_.database),
      texts_(Resources::getInstance(), options_.edition) {
    addMidnightTimers();
    if (!store_.find<WorldSeed>(WORLD)) {
        foundWorld();
    }
    for (const int id : store_.ids<Today>()) {
        schedule(id);
    }
    // What fell due while the server was off, such as a new day for everyone, is done before it takes a request, and
    // so are the indexes made from the whole world: a request would otherwise wait for all of it, and everyone behind.
    catchUpEveryone();
    asCommitted([&](const Context& world) {
        for (const auto& hook : rules_.start_) {
            hook(world);
        }
        for (const Rules::Kept& kept : rules_.kept_) {
            kept_[kept.type] = kept.make(world);
        }
    });
    madeAtStart_ = madeSoFar();
}

std::size_t Game::madeSoFar() const {
    return store_.indexCount() +
           std::ranges::count_if(derived_, [](const auto& slot) { return slot.second.has_value(); });
}

void Game::catchUpEveryone() {
    // In the order of time, as between turns; nobody is online yet to be pushed anything. Should the server stop on the
    // way, it does it all again from what the file holds when it starts next, so the file is written once, at the end.
    store_.writeAtOnce([&] {
        while (hasDueWork()) {
            runDueWork();
        }
    });
}

void Game::asCommitted(const std::function<void(const Context&)>& work) {
    store_.asCommitted([&] {
        Transaction reading(*this, clock_.now());
        work(reading.view(WORLD));
    });
}

bool Game::keepsTrueIndexes() {
    bool isTrue = true;
    asCommitted([&](const Context& world) {
        for (const Rules::Kept& kept : rules_.kept_) {
            const auto found = kept_.find(kept.type);
            isTrue = isTrue && found != kept_.end() && kept.isSame(found->second, kept.make(world));
        }
    });
    // An index that a request made since, and the start did not, kept that request and everyone behind it waiting.
    return isTrue && madeSoFar() == madeAtStart_ && std::ranges::all_of(kept_, [&](const auto& slot) {
               return !slot.second.has_value() || std::ranges::any_of(rules_.kept_, [&](const Rules::Kept& kept) {
                   return kept.type == slot.first;
               });
           });
}

void Game::addMidnightTimers() {
    rules_.onWorldTimer(nextMidnight, beginDay(rules_.newWorldDay_));
    rules_.onTimer(nextMidnight, beginDay(rules_.newDay_));
}

void Game::foundWorld() {
    run(WORLD, [this](Context& world) {
        world.state<WorldSeed>().seed = static_cast<std::int64_t>(options_.seed);
        world.state<Today>().day = dayOf(world.now());
        world.dice() = Dice{seed()};
        runAll(rules_.newWorld_, world);
    });
}

std::int64_t Game::seed() const {
    return store_.read<WorldSeed>().seed;
}

bool Game::hasCommander(int id) const {
    return id != WORLD && store_.find<Today>(id);
}

int Game::addCommander(Context& world, const Handler& introduce) {
    Context& commander = world.as(FIRST_HUMAN_ID - 1 + store_.nextNumber("commanders"));
    commander.state<Today>().day = dayOf(world.now());
    introduce(commander);
    runAll(rules_.newCommander_, commander);
    if (options_.sample) {
        runAll(rules_.sample_, commander);
    }
    return commander.id();
}

void Game::runLoginHooks(Context& commander) const {
    runAll(rules_.login_, commander);
}

std::optional<Outcome> Game::answer(int commanderId, Port port, ByteBuffer request) {
    Waiting waiting;
    return answer(commanderId, port, std::move(request), waiting);
}

std::optional<Outcome> Game::answer(int commanderId, Port port, ByteBuffer request, Waiting& waiting) {
    const Rules::Route* route = rules_.findRoute(port, request);
    if (!route) {
        return refusal(commanderId, {}, {});
    }
    waiting.firstAsked = waiting.firstAsked.value_or(clock_.now());
    std::optional<Outcome> outcome = attempt(commanderId, *route, request, true, waiting);
    if (outcome) {
        waiting = {};
    }
    return outcome;
}

Outcome Game::attempt(int commanderId, const Handler& work) {
    Waiting once;
    return attempt(commanderId, Rules::Route{work}, {}, false, once).value();
}

std::optional<Outcome> Game::attempt(int commanderId, const Rules::Route& route, const ByteBuffer& request,
                                     bool mayWait, Waiting& waiting) {
    const Timestamp dueBy = waiting.firstAsked.value_or(clock_.now());
    return withDueWorkDone(
        commanderId, [&](std::set<int>& overdue) { return attemptOnce(commanderId, route, request, overdue, dueBy); },
        mayWait, &waiting.overdue);
}

/// Nothing when the work saw someone whose timed work is due, since what it made of them is void.
std::optional<Outcome> Game::attemptOnce(int commanderId, const Rules::Route& route, const ByteBuffer& request,
                                         std::set<int>& overdue, Timestamp dueBy) {
    Refusal failure;
    std::vector<Handler> amends;
    {
        Transaction transaction(*this, reached_ = clock_.now());
        transaction.request = request;
        transaction.overdue = &overdue;
        transaction.dueBy = std::min(dueBy, transaction.now);
        try {
            if (route.hasResult) {
                transaction.outcome.reply.writeShort(static_cast<int>(Result::Ok));
            }
            route.handler(transaction.enter(commanderId));
            transaction.noteChangedOverdue();
            if (!overdue.empty()) {
                return std::nullopt;
            }
            commit(transaction);
            return std::move(transaction.outcome);
        } catch (const WireError&) {
            if (!overdue.empty()) {
                return std::nullopt;
            }
            throw;
        } catch (const Refusal& refused) {
            transaction.checkSeen();
            failure = refused;
            amends = std::move(transaction.amends);
        } catch (const std::exception& error) {
            if (!overdue.empty()) {
                return std::nullopt;
            }
            reportFault(error.what());
            failure.result = Result::ServerFault;
        }
    }
    if (!overdue.empty()) {
        return std::nullopt;
    }
    return refusal(commanderId, failure, amends);
}

std::optional<Outcome> Game::withDueWorkDone(int commanderId, const Once& once, bool mayWait, std::set<int>* left) {
    Outcome early;
    try {
        catchUp(commanderId, early);
        const auto& slice = options_.timedWorkSlice;
        bool hasCaughtUp = false;
        // What it costs from the first work for another on, runs of the request again included, counts against its
        // slice for such work. The slice is its own at each attempt: were it what the turn's earlier requests left of
        // one, a request asked after a crowd of such readers would do one commander's work a turn, while those it had
        // done fell due again, and might never be answered.
        std::chrono::steady_clock::duration seenWork{};
        const auto counted = [&](const auto& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            seenWork += std::chrono::steady_clock::now() - start;
        };
        // The work of those whom its last run found due comes before it runs again: on a read of many, a run costs
        // far more than a slice, and were each attempt to run it before a slice of that work, it would do a few of
        // them at a time while holding the thread for a run each time.
        while (left && !left->empty()) {
            if (mayWait && slice && hasCaughtUp && seenWork >= *slice) {
                keepUndelivered(early);
                return std::nullopt;
            }
            const int id = left->extract(left->begin()).value();
            counted([&] { catchUp(id, early); });
            hasCaughtUp = true;
        }
        for (;;) {
            std::set<int> overdue;
            std::optional<Outcome> outcome;
            if (hasCaughtUp) {
                counted([&] { outcome = once(overdue); });
            } else {
                outcome = once(overdue);
            }
            if (outcome) {
                std::ranges::move(outcome->beforeReply, std::back_inserter(early.beforeReply));
                std::ranges::move(outcome->dismissals, std::back_inserter(early.dismissals));
                early.reply = std::move(outcome->reply);
                early.afterReply = std::move(outcome->afterReply);
                return early;
            }
            for (auto id = overdue.begin(); id != overdue.end(); ++id) {
                // A read of many, such as an area of the map at midnight, holds nobody longer than the timed work.
                if (mayWait && slice && hasCaughtUp && seenWork >= *slice) {
                    if (left) {
                        left->insert(id, overdue.end());
                    }
                    keepUndelivered(early);
                    return std::nullopt;
                }
                counted([&] { catchUp(*id, early); });
                hasCaughtUp = true;
            }
        }
    } catch (...) {
        // The timed work done on the way is committed, so its pushes go out even though the request has failed.
        keepUndelivered(early);
        throw;
    }
}

void Game::keepUndelivered(Outcome& outcome) {
    std::ranges::move(outcome.beforeReply, std::back_inserter(undelivered_.beforeReply));
    std::ranges::move(outcome.dismissals, std::back_inserter(undelivered_.dismissals));
}

/// The world's first, since a new day begins for the world before it does for anyone.
void Game::catchUp(int commanderId, Outcome& early) {
    const Timestamp now = clock_.now();
    for (const int id : {WORLD, commanderId}) {
        while (isOverdue(id, now)) {
            Outcome outcome = keepSafely(id);
            std::ranges::move(outcome.beforeReply, std::back_inserter(early.beforeReply));
            std::ranges::move(outcome.afterReply, std::back_inserter(early.beforeReply));
            std::ranges::move(outcome.dismissals, std::back_inserter(early.dismissals));
        }
    }
}

Outcome Game::refusal(int commanderId, const Refusal& refusal, const std::vector<Handler>& amends) {
    Outcome outcome;
    if (!amends.empty()) {
        outcome = run(commanderId, [&](Context& context) { runAll(amends, context); });
    }
    outcome.reply.writeShort(static_cast<int>(refusal.result));
    if (refusal.result == Result::RefusedWord) {
        outcome.reply.writeUTF(refusal.word);
    }
    return outcome;
}

Outcome Game::run(int commanderId, const Handler& work) {
    return withDueWorkDone(
               commanderId, [&](std::set<int>& overdue) { return runOnce(commanderId, work, &overdue); }, false)
        .value();
}

std::optional<Outcome> Game::runOnce(int commanderId, const Handler& work, std::set<int>* overdue) {
    Transaction transaction(*this, reached_ = clock_.now());
    transaction.overdue = overdue;
    const auto isVoid = [&] { return overdue && !overdue->empty(); };
    try {
        work(transaction.enter(commanderId));
        if (isVoid()) {
            return std::nullopt;
        }
        commit(transaction);
    } catch (const Refusal& refused) {
        if (isVoid()) {
            return std::nullopt;
        }
        throw std::logic_error(fmt::format("refused with {} outside a request", static_cast<int>(refused.result)));
    } catch (...) {
        if (isVoid()) {
            return std::nullopt;
        }
        throw;
    }
    return std::move(transaction.outcome);
}

std::optional<Outcome> Game::runDueWork() {
    if (hasUndelivered()) {
        return std::exchange(undelivered_, {});
    }
    if (!hasDueWork()) {
        return std::nullopt;
    }
    return keepSafely(timeline_.begin()->second);
}

bool Game::hasDueWork() const {
    return hasUndelivered() || (!timeline_.empty() && timeline_.begin()->first <= clock_.now());
}

bool Game::hasUndelivered() const {
    return !undelivered_.beforeReply.empty() || !undelivered_.dismissals.empty();
}

bool Game::isOverdue(int commanderId, Timestamp time) const {
    if (timeline_.empty() || timeline_.begin()->first > time) {
        return false;
    }
    const auto found = agenda_.find(commanderId);
    return found != agenda_.end() && found->second.timer && found->second.time <= time;
}

Outcome Game::keepSafely(int commanderId) {
    const Appointment appointment = agenda_.at(commanderId);
    try {
        return keep(commanderId, appointment);
    } catch (const Refusal& refused) {
        reportFault(fmt::format("timed work was refused with {}", static_cast<int>(refused.result)));
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
    appoint(commanderId, {clock_.now() + RETRY_SECONDS, agenda_.at(commanderId).timer});
    return Outcome{};
}

Outcome Game::keep(int commanderId, const Appointment& appointment) {
    const Timestamp time = std::clamp(reached_, appointment.time, std::max(appointment.time, clock_.now()));
    standstill_ = time == reached_ && commanderId == lastTimedId_ ? standstill_ + 1 : 0;
    reached_ = time;
    lastTimedId_ = commanderId;
    Transaction transaction(*this, reached_);
    // What it depends on may have changed under another id, in which case nobody has asked it again.
    const Due due = appointment.timer->due(transaction.view(commanderId));
    if (!due || *due > transaction.now) {
        schedule(commanderId);
        return {};
    }
    appointment.timer->work(transaction.enter(commanderId));
    const bool changedNothing = commit(transaction).empty();
    if (changedNothing || standstill_ > MAX_STANDSTILL) {
        throw std::logic_error("timed work did not move its time on");
    }
    schedule(commanderId);
    return std::move(transaction.outcome);
}

std::set<int> Game::commit(Transaction& transaction) {
    std::set<int> changed = transaction.commit();
    if (!changed.empty()) {
        schedule(WORLD);
        tellCommitted(changed);
    }
    for (const int id : changed) {
        if (hasCommander(id)) {
            schedule(id);
        }
    }
    return changed;
}

void Game::tellCommitted(const std::set<int>& changed) {
    if (rules_.commitListeners_.empty()) {
        return;
    }
    Transaction reading(*this, reached_);
    for (const CommitListener& listener : rules_.commitListeners_) {
        for (const int id : changed) {
            listener(reading.view(WORLD), id);
        }
    }
}

void Game::schedule(int commanderId) {
    Transaction reading(*this, reached_ != 0 ? reached_ : clock_.now());
    Appointment next;
    for (const Rules::Timer& timer : commanderId == WORLD ? rules_.worldTimers_ : rules_.timers_) {
        const Due due = timer.due(reading.view(commanderId));
        if (due && (!next.timer || *due < next.time)) {
            next = {*due, &timer};
        }
    }
    appoint(commanderId, next);
}

void Game::appoint(int commanderId, Appointment appointment) {
    auto& kept = agenda_[commanderId];
    if (kept.timer) {
        timeline_.erase({kept.time, commanderId});
    }
    kept = appointment;
    if (kept.timer) {
        timeline_.emplace(kept.time, commanderId);
    }
}

void Game::reportFault(std::string_view message) const {
    const std::string line = fmt::format("<Server>:{}", message);
    options_.onFault ? options_.onFault(line) : ironshoal::reportFault(line);
}

std::string Game::text(int textId, const std::vector<std::string>& arguments) const {
    const std::string* found = texts_.find(textId);
    if (!found) {
        reportFault(fmt::format("there is no text {}", textId));
        return std::to_string(textId);
    }
    std::string text = *found;
    for (int position = 1; const std::string& argument : arguments) {
        fillPlaceholder(text, position++, argument);
    }
    return text;
}

} // namespace ironshoal::server
