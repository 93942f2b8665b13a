/// What a rule is given: one commander's view of one transaction.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Clock.h"
#include "server/core/Deed.h"
#include "server/core/Dice.h"
#include "server/core/Protocol.h"
#include "server/core/Result.h"
#include "server/core/Store.h"

#include <any>
#include <functional>
#include <typeindex>

namespace ironshoal {
class GameTables;
}

namespace ironshoal::server {

class Transaction;
struct ServerOptions;

/// The id of the context in which the world's own work runs. It has no state of a commander.
inline constexpr int WORLD = 0;
/// People's ids count from here; those below belong to computer-run commanders.
inline constexpr int FIRST_HUMAN_ID = 100001;

class Context {
public:
    Context(Transaction& transaction, int id) : transaction_(transaction), id_(id) {}
    Context(const Context&) = delete;

    int id() const { return id_; }
    bool isHuman() const { return id_ >= FIRST_HUMAN_ID; }
    /// In timed work, the moment at which it was due, however late it runs.
    Timestamp now() const;
    const GameTables& tables() const;
    const ServerOptions& options() const;

    /// This commander's `T`, to change. Changing it pushes nothing by itself.
    template <class T>
    T& state() {
        return store().edit<T>(id_);
    }

    /// The same, only to read, which saves encoding it again.
    template <class T>
    const T& peek() const {
        return store().read<T>(id_);
    }

    /// For what commanders share: alliances, the world, the chat.
    Store& store();
    const Store& store() const;

    /// A `T(context)` that is made once while the server runs: for what follows from the seed and the tables alone.
    template <class T>
    const T& derived() const {
        std::any& slot = derivedSlot(typeid(T));
        if (!slot.has_value()) {
            slot = T(*this);
        }
        return std::any_cast<const T&>(slot);
    }

    /// An index that a domain keeps in memory beside the store, for an answer that would otherwise read every
    /// commander. It holds what was committed, never the asking transaction's own changes, which may yet be undone:
    /// it is made as `T(world)`, from the store as it was last committed and with nobody seen, as the server starts
    /// (`Rules::keep`), or else when first asked for, and kept up to date after each commit: an `EntriesByKey` by the
    /// listener that `Rules::keep` adds, any other by the domain's own `onCommit` listener.
    template <class T>
    T& kept() const {
        std::any& slot = keptSlot(typeid(T));
        if (!slot.has_value()) {
            asCommitted([&](const Context& world) { slot = T(world); });
        }
        return std::any_cast<T&>(slot);
    }

    /// The same, or null while nothing has asked for it.
    template <class T>
    T* keptIfMade() const {
        return std::any_cast<T>(&keptSlot(typeid(T)));
    }

    /// Its throws are undone with the rest on a refusal.
    Dice& dice() { return store().edit<Dice>(); }
    std::int64_t seed() const;

    /// A text of "res/text" in the server's edition, with "#1", "#2" and so on filled in.
    std::string text(int textId, const std::vector<std::string>& arguments = {}) const;

    /// The request, after its type byte.
    ByteBuffer& request();
    /// The reply, after its result code.
    ByteBuffer& reply();

    /// A new push for this commander, to be written now. It arrives before the reply, or not at all when they are away.
    ByteBuffer& push(Push kind);
    ByteBuffer& push(Channel channel);
    /// Runs `work` now, but sends its pushes after the reply: for what the client books by itself on that reply.
    void bookedByClient(const std::function<void()>& work);
    /// Should the request be refused, `work` runs after the rollback and before the reply: to push the true state.
    void onRefusal(std::function<void(Context&)> work);
    /// Ends this commander's session.
    void dismiss(Dismissal reason);

    /// The other domains hear it when the handler has returned, in the same transaction.
    void announce(const Deed& deed);

    /// Another commander, or `WORLD`, in the same transaction. Check an id from outside with `findCard` first.
    Context& as(int commanderId);
    const Context& as(int commanderId) const;

    /// For a commander read from an index rather than through `as`: their due timed work is then done first, as it is
    /// for those reached through `as`.
    void see(int commanderId) const;

    bool isOnline() const;
    std::vector<int> onlineCommanders() const;

private:
    /// Runs `work` in the context of `WORLD` of a transaction of its own, on the store as it was last committed.
    void asCommitted(const std::function<void(const Context&)>& work) const;
    std::any& derivedSlot(std::type_index type) const;
    std::any& keptSlot(std::type_index type) const;

    Transaction& transaction_;
    int id_;
};

} // namespace ironshoal::server
