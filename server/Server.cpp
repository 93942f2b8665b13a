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

SessionId Server::open() {
    return parts_->reception.open();
}

void Server::feed(SessionId id, std::span<const std::uint8_t> bytes) {
    if (Session* session = parts_->reception.find(id); session && session->isOpen) {
        session->incoming.feed(bytes);
        session->hasUnreadBytes = true;
    }
}

void Server::poll() {
    parts_->catchUp();
    parts_->reception.answerAll();
    // A request may have made something due at once.
    parts_->catchUp();
}

Bytes Server::take(SessionId id) {
    Session* session = parts_->reception.find(id);
    return session ? std::exchange(session->outgoing, {}) : Bytes();
}

bool Server::isOpen(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session && session->isOpen;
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
