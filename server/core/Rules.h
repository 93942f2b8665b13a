/// Where each domain says what it does and when. Hooks of one sort run in the order in which they were added.
#pragma once

#include "server/core/Calendar.h"
#include "server/core/Context.h"
#include "server/core/EntriesByKey.h"

#include <optional>
#include <typeindex>

namespace ironshoal::server {

using Handler = std::function<void(Context&)>;
using DeedListener = std::function<void(Context&, const Deed&)>;
/// Sees the store as committed, in the context of `WORLD`, once for each id under which something changed.
using CommitListener = std::function<void(const Context&, int)>;

/// When a timer's work is next due; nothing for never. A commander's timers are asked again whenever that
/// commander's own state has changed, and the world's whenever anything has, so the answer must be cheap.
using Due = std::optional<Timestamp>;

/// The sooner of two, for a `Due` over a list.
constexpr Due earliest(Due one, Due other) {
    return one && (!other || *one < *other) ? one : other;
}

/// The soonest of the times that `when` gives for the values of a map.
template <class Map, class When>
Due earliestOf(const Map& entries, When when) {
    Due due;
    for (const auto& [key, value] : entries) {
        due = earliest(due, std::invoke(when, value));
    }
    return due;
}

class Rules {
public:
    /// The request with this type byte.
    void on(Port port, int type, Handler handler);
    /// The one request of a port that has no type byte.
    void on(Port port, Handler handler);
    /// The same, for a reply that has no result code either.
    void onBare(Port port, Handler handler);

    /// Timed work of each person's commander, online or not. `work` must move `due` on. What fell due while the server
    /// was off runs as it starts, before it takes a request, all timers in the order of their times.
    void onTimer(std::function<Due(const Context&)> due, Handler work);
    /// Timed work of the world, in the context of `WORLD`.
    void onWorldTimer(std::function<Due(const Context&)> due, Handler work);
    /// Brings what grows steadily up to `now`, before any other rule sees or changes the commander.
    void onElapse(Handler hook) { elapse_.push_back(std::move(hook)); }

    /// At midnight, for each person's commander.
    void onNewDay(Handler hook) { newDay_.push_back(std::move(hook)); }
    /// At midnight, before any commander's.
    void onNewWorldDay(Handler hook) { newWorldDay_.push_back(std::move(hook)); }

    /// Once, when the database is new.
    void onNewWorld(Handler hook) { newWorld_.push_back(std::move(hook)); }
    /// The domain's share of what every commander begins with.
    void onNewCommander(Handler hook) { newCommander_.push_back(std::move(hook)); }
    /// Its share of the sample base, which is made from a new commander.
    void onSample(Handler hook) { sample_.push_back(std::move(hook)); }
    /// Just before the login record is written.
    void onLogin(Handler hook) { login_.push_back(std::move(hook)); }

    /// Hears the deeds of people's commanders.
    void onDeed(DeedListener listener) { deedListeners_.push_back(std::move(listener)); }
    /// After every transaction that changed something: to keep what `Context::kept` holds up to date.
    void onCommit(CommitListener listener) { commitListeners_.push_back(std::move(listener)); }
    /// As the server starts, before it takes any request, on the store as last committed: to make what the first
    /// request would otherwise make from the whole world, such as a `Context::derived` table or the index of a key of
    /// `Store::idsWhere`.
    void onStart(std::function<void(const Context&)> hook) { start_.push_back(std::move(hook)); }
    /// An index of `Context::kept`, made from the whole world as the server starts, before it takes any request, so
    /// that no request waits while it is made. Two made from the same store are equal. An `EntriesByKey` is then kept
    /// up to date here, by id after each commit; any other, by the domain's own `onCommit`.
    template <class T>
    void keep() {
        kept_.push_back({typeid(T), [](const Context& world) { return std::any(T(world)); },
                         [](const std::any& one, const std::any& other) {
                             return std::any_cast<const T&>(one) == std::any_cast<const T&>(other);
                         }});
        if constexpr (KeptByKey<T>) {
            onCommit([](const Context& world, int changed) {
                if (T* index = world.keptIfMade<T>()) {
                    index->update(world, changed);
                }
            });
        }
    }

    struct Route {
        Handler handler;
        bool hasResult = true;
    };

    /// Takes the type byte off the request, where its port has one.
    const Route* findRoute(Port port, ByteBuffer& request) const;

private:
    friend class Game;
    friend class Transaction;

    static constexpr int NO_TYPE = -1;

    struct Timer {
        std::function<Due(const Context&)> due;
        Handler work;
    };

    struct Kept {
        std::type_index type;
        std::function<std::any(const Context&)> make;
        std::function<bool(const std::any&, const std::any&)> isSame;
    };

    void add(Port port, int type, Route route);

    std::map<std::pair<Port, int>, Route> routes_;
    std::vector<Timer> timers_;
    std::vector<Timer> worldTimers_;
    std::vector<Handler> elapse_;
    std::vector<Handler> newDay_;
    std::vector<Handler> newWorldDay_;
    std::vector<Handler> newWorld_;
    std::vector<Handler> newCommander_;
    std::vector<Handler> sample_;
    std::vector<Handler> login_;
    std::vector<DeedListener> deedListeners_;
    std::vector<CommitListener> commitListeners_;
    std::vector<std::function<void(const Context&)>> start_;
    std::vector<Kept> kept_;
};

} // namespace ironshoal::server
