#include "server/Server.h"

#include "server/Domains.h"
#include "server/Services.h"
#include "server/core/Game.h"
#include "server/login/Reception.h"

namespace ironshoal::server {

struct Server::Parts {
    Parts(const GameTables& tables, const Clock& clock, ServerOptions options)
        : game(tables, clock, std::move(options), gameRules()) {}

    /// Due work in the order of its time, for as long as the slice lasts: a new day for everyone then comes in pieces
    /// between turns of requests, each of which does first what is due for those it sees.
    void catchUp() {
        const auto start = std::chrono::steady_clock::now();
        const auto& slice = game.options().timedWorkSlice;
        while (const auto outcome = game.runDueWork()) {
            reception.deliver(*outcome);
            if (slice && std::chrono::steady_clock::now() - start >= *slice) {
                break;
            }
        }
    }

    Game game;
    Reception reception{game};
    Services services{game.options()};
    std::function<void()> waker;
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
    // A request may have made something due at once. In slices, that waits for the next turn, so that the replies
    // go out first.
    if (!parts_->game.options().timedWorkSlice) {
        parts_->catchUp();
    }
    if (parts_->waker && parts_->game.hasDueWork()) {
        parts_->waker();
    }
    return hasMore;
}

void Server::poll() {
    while (takeTurn()) {
    }
}

Bytes Server::take(SessionId id) {
    const Session* session = parts_->reception.find(id);
    const bool wasHeld = session && session->flow == Flow::Held;
    Bytes taken = parts_->reception.take(id);
    // It may have turns again, or be read again, which the host hears of at its next turn.
    if (wasHeld && session->flow != Flow::Held && parts_->waker) {
        parts_->waker();
    }
    return taken;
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

std::vector<SessionId> Server::takeReadable() {
    return parts_->reception.takeReadable();
}

std::vector<SessionId> Server::takeReady() {
    return parts_->reception.takeReady();
}

namespace {

/// A whole request of it waits, for its turn, for the timed work that it sees or for its password work: it is the
/// server's to answer, and the socket is not read meanwhile.
bool holdsRequest(const Session& session) {
    return session.incoming.holdsFrame() || session.waitingForTimedWork || session.passwordCheck;
}

} // namespace

std::pair<std::size_t, std::uint64_t> Server::progress(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    if (!session) {
        return {};
    }
    // Nothing behind a whole request that waits is the client's to finish yet.
    return {holdsRequest(*session) ? 0 : session->unreadSize, session->framesRead};
}

bool Server::waitsForServer(SessionId id) const {
    const Session* session = parts_->reception.find(id);
    return session && session->flow != Flow::Held && holdsRequest(*session);
}

std::size_t Server::heldFrameBytes() const {
    return parts_->reception.largeUnread();
}

void Server::setWaker(std::function<void()> waker) {
    parts_->waker = waker;
    parts_->reception.passwordChecks().setOnDone(std::move(waker));
}

void Server::close(SessionId id) {
    parts_->reception.close(id);
}

std::string Server::publicKey() const {
    return parts_->reception.publicKey();
}

std::string Server::text(int textId) const {
    return parts_->game.text(textId);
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

bool Server::keepsTrueIndexes() {
    return parts_->game.keepsTrueIndexes();
}

} // namespace ironshoal::server
