/*
 * Passes what a rule asks for on to the transaction and its game; a context itself holds no more
 * than a reference and a commander's id. Pushes, deeds, dismissals and work for a refusal are
 * collected in the transaction, so contexts of several commanders add to the same lists.
 */
#include "server/core/Context.h"

#include "server/core/Game.h"
#include "server/core/Transaction.h"

namespace ironshoal::server {

Timestamp Context::now() const {
    return transaction_.now;
}

const GameTables& Context::tables() const {
    return transaction_.game.tables();
}

const ServerOptions& Context::options() const {
    return transaction_.game.options();
}

Store& Context::store() {
    return transaction_.game.store();
}

const Store& Context::store() const {
    return transaction_.game.store();
}

std::any& Context::derivedSlot(std::type_index type) const {
    return transaction_.game.derivedSlot(type);
}

std::any& Context::keptSlot(std::type_index type) const {
    return transaction_.game.keptSlot(type);
}

void Context::asCommitted(const std::function<void(const Context&)>& work) const {
    transaction_.game.store().asCommitted([&] {
        // A fresh transaction with the same time, so that the work starts without anything the
        // asking one has entered or seen.
        Transaction reading(transaction_.game, transaction_.now);
        work(reading.view(WORLD));
    });
}

std::int64_t Context::seed() const {
    return transaction_.game.seed();
}

std::string Context::text(int textId, const std::vector<std::string>& arguments) const {
    return transaction_.game.text(textId, arguments);
}

ByteBuffer& Context::request() {
    return transaction_.request;
}

ByteBuffer& Context::reply() {
    return transaction_.outcome.reply;
}

ByteBuffer& Context::push(Push kind) {
    // The kind goes in as the first byte, and the caller writes the rest after it.
    return push(Channel::State).writeByte(static_cast<int>(kind));
}

ByteBuffer& Context::push(Channel channel) {
    auto& pushes = transaction_.pushesLate ? transaction_.outcome.afterReply : transaction_.outcome.beforeReply;
    return pushes.emplace_back(id_, channel).body;
}

void Context::bookedByClient(const std::function<void()>& work) {
    // The former value is put back afterwards, not simply false, so that an inner call does not
    // end the lateness of an outer one.
    const bool wasLate = std::exchange(transaction_.pushesLate, true);
    work();
    transaction_.pushesLate = wasLate;
}

void Context::onRefusal(std::function<void(Context&)> work) {
    transaction_.amends.push_back(std::move(work));
}

void Context::dismiss(Dismissal reason) {
    transaction_.outcome.dismissals.emplace_back(id_, reason);
}

void Context::announce(const Deed& deed) {
    // Deeds of computer-run commanders and of the world are dropped here, so callers need not
    // check.
    if (isHuman()) {
        transaction_.deeds.emplace_back(id_, deed);
    }
}

Context& Context::as(int commanderId) {
    return transaction_.enter(commanderId);
}

const Context& Context::as(int commanderId) const {
    return transaction_.view(commanderId);
}

void Context::see(int commanderId) const {
    transaction_.see(commanderId);
}

bool Context::isOnline() const {
    return transaction_.game.online.contains(id_);
}

std::vector<int> Context::onlineCommanders() const {
    return {transaction_.game.online.begin(), transaction_.game.online.end()};
}

} // namespace ironshoal::server
