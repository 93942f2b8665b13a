#include "server/Server.h"

#include "server/Domains.h"
#include "server/Services.h"
#include "server/core/Game.h"
#include "server/login/Reception.h"

namespace ironshoal::server {

struct Server::Parts {
    Parts(const GameTables& tables, const Clock& clock, ServerOptions options)
        : game(tables, clock, std::move(options), gameRules()) {}

    void catchUp() {
        while (const auto outcome = game.runDueWork()) {
            reception.deliver(*outcome);
        }
    }

    Game game;
    Reception reception{game};
    Services services{game.options()};
};

Server::Server(const GameTables& tables, const Clock& clock, ServerOptions options)
    : parts_(std::make_unique<Parts>(tables, clock, std::move(options))) {}

Server::~Server() = default;

SessionId Server::open(std::string address) {
    return parts_->reception.open(std::move(address));
}

void Server::feed(SessionId id, std::span<const std::uint8_t> bytes) {
    parts_->reception.feed(id, bytes);
}

bool Server::takeTurn() {
    parts_->catchUp();
    const bool hasMore = parts_->reception.answerTurn();
    // A request may have made something due at once.
    parts_->catchUp();
    return hasMore;
}

void Server::poll() {
    while (takeTurn()) {
    }
}

Bytes Server::take(SessionId id) {
    return parts_->reception.take(id);
}

bool Server::isOpen(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session && session->isOpen;
}

bool Server::takesInput(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session && parts_->reception.takesInput(*session);
}

bool Server::isLoggedIn(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session && session->stage >= Session::Stage::LoggedIn;
}

std::vector<SessionId> Server::takeReady() {
    return parts_->reception.takeReady();
}

std::pair<std::size_t, std::uint64_t> Server::progress(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session ? std::pair(session->unreadSize, session->framesRead) : std::pair<std::size_t, std::uint64_t>();
}

std::size_t Server::heldFrameBytes() const {
    return parts_->reception.largeUnread();
}

void Server::setWaker(std::function<void()> waker) {
    parts_->reception.passwordChecks().setOnDone(std::move(waker));
}

void Server::close(SessionId id) {
    parts_->reception.close(id);
}

std::string Server::publicKey() const {
    return parts_->reception.publicKey();
}

void Server::setAddresses(std::string gameAddress, std::string servicesUrl) {
    parts_->services.setAddresses(std::move(gameAddress), std::move(servicesUrl));
}

HttpAnswer Server::serve(std::string_view url) const {
    return parts_->services.serve(url);
}

void Server::act(int commanderId, const std::function<void(Context&)>& work) {
    parts_->catchUp();
    parts_->reception.deliver(parts_->game.run(commanderId, work));
}

} // namespace ironshoal::server
