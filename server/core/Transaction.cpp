/*
 * Runs one request or piece of timed work over the store, bringing commanders up to date as they
 * are entered. Rules queue deeds, which are delivered before the commit, and commanders with due
 * work are gathered in `overdue` when the caller asks for it.
 */
#include "server/core/Transaction.h"

#include "base/Frame.h"
#include "server/core/Game.h"

#include <fmt/format.h>

namespace ironshoal::server {

Transaction::~Transaction() {
    // After a commit nothing is touched any more, so this undoes only unfinished work.
    game.store().rollback();
}

Context& Transaction::enter(int commanderId) {
    Context& context = view(commanderId);
    // The id is noted before the hooks run, so a hook that enters the same commander does not
    // start them again.
    if (entered_.insert(commanderId).second && game.hasCommander(commanderId)) {
        for (const Handler& hook : game.rules().elapse_) {
            hook(context);
        }
    }
    return context;
}

Context& Transaction::view(int commanderId) {
    const auto [place, isNew] = contexts_.try_emplace(commanderId, *this, commanderId);
    if (isNew) {
        see(commanderId);
    }
    return place->second;
}

void Transaction::see(int commanderId) {
    if (Store::notesReads()) {
        seen_.insert(commanderId);
    }
    if (overdue && commanderId != WORLD && game.isOverdue(commanderId, dueBy)) {
        overdue->insert(commanderId);
    }
}

void Transaction::deliverDeeds() {
    for (; !deeds.empty(); deeds.pop_front()) {
        // Copied, and popped only after its listeners; deeds that they add join the end and are
        // delivered by this same loop.
        const auto [commanderId, deed] = deeds.front();
        for (const DeedListener& listener : game.rules().deedListeners_) {
            listener(enter(commanderId), deed);
        }
    }
}

void Transaction::noteChangedOverdue() {
    // Comes first, as listeners may change further commanders.
    deliverDeeds();
    if (!overdue || dueBy >= now) {
        return;
    }
    for (const int id : game.store().touchedIds()) {
        // With `dueBy` 100 and `now` 130, work due at 120 is passed over for a commander only read
        // but counts for one changed. Touched ids may also belong to other things, hence
        // `hasCommander`.
        if (id != WORLD && game.isOverdue(id, now) && game.hasCommander(id)) {
            overdue->insert(id);
        }
    }
}

std::set<int> Transaction::commit() {
    deliverDeeds();
    // Checked before the store commits, so that a throw leaves everything to be rolled back.
    if (outcome.reply.bytes().size() > Frame::MAX_BODY_SIZE) {
        throw std::length_error("the reply does not fit into a frame");
    }
    checkSeen();
    return game.store().commit();
}

void Transaction::checkSeen() const {
    if (!overdue) {
        return;
    }
    for (const int id : game.store().idsRead()) {
        if (!seen_.contains(id) && game.hasCommander(id)) {
            throw std::logic_error(fmt::format("commander {} was read without being seen", id));
        }
    }
}

} // namespace ironshoal::server
