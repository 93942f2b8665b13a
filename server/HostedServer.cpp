#include "server/HostedServer.h"

#include "base/Frame.h"
#include "server/HttpServices.h"
#include "server/Server.h"
#include "server/login/Limits.h"
#include "server/login/PasswordChecks.h"

#include <asio.hpp>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <future>
#include <set>
#include <thread>

#include <malloc.h>

namespace ironshoal::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// How late timed work may be.
constexpr auto TICK = 100ms;
constexpr std::size_t READ_SIZE = 16 * 1024;
/// When unfinished frames have given back this much, the memory is returned to the system, at most once a pause.
constexpr std::size_t TRIM_SIZE = 4 << 20;
constexpr auto TRIM_PAUSE = 1s;
/// The texts that turn away a connection beyond the limit of one address, and beyond that of all.
constexpr int TOO_MANY_FROM_ADDRESS = 604030;
constexpr int SERVER_FULL = 604031;

using Moment = std::chrono::steady_clock::time_point;

ServerOptions hosted(ServerOptions options) {
    if (!options.onFault) {
        options.onFault = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };
    }
    if (options.passwordThreads == 0) {
        options.passwordThreads = defaultPasswordThreads();
    }
    if (!options.timedWorkSlice) {
        options.timedWorkSlice = HOSTED_TIMED_WORK_SLICE;
    }
    return options;
}

struct Link {
    Link(tcp::socket socket, SessionId session, std::string network)
        : socket(std::move(socket)), session(session), network(std::move(network)) {}

    tcp::socket socket;
    SessionId session{};
    /// Where it comes from, as the limit of one address counts it.
    std::string network;
    Bytes received = Bytes(READ_SIZE);
    /// The output being written, and how much of it the socket has taken. A write waits for the socket while some is
    /// left; the session's `Flow` says whether a read does.
    Bytes sending;
    std::size_t sent = 0;
    bool isWriting() const { return sent < sending.size(); }
    const Moment opened = std::chrono::steady_clock::now();
    Moment lastHeard = opened;
    /// When the socket last took output, or the wait for it began.
    Moment lastWritten = opened;
    bool hasLoggedIn = false;
    /// When an unfinished frame was first seen, and how many frames had been read by then.
    std::optional<Moment> frameSeen;
    std::uint64_t framesBefore = 0;
};

/// A connection beyond a limit, which has been told so and is closed once its client has read that.
struct Refusal {
    explicit Refusal(tcp::socket socket) : socket(std::move(socket)) {}

    tcp::socket socket;
    const Moment at = std::chrono::steady_clock::now();
    std::array<std::uint8_t, 512> unread{};
};

/// Carries the sessions of a server over TCP. Everything happens in the thread that runs `io`.
class GameListener {
public:
    GameListener(asio::io_context& io, Server& server, const HostOptions& host)
        : io_(io), server_(server), host_(host), acceptor_(io), timer_(io) {
        try {
            acceptor_ = {io, {asio::ip::make_address(host.bind), static_cast<asio::ip::port_type>(host.gamePort)}};
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {} port {}: {}", host.bind, host.gamePort, error.code().message()));
        }
        server_.setWaker([this] { pumpSoon(); });
        tick();
    }

    ~GameListener() { server_.setWaker({}); }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    using LinkRef = std::shared_ptr<Link>;

    void tick() {
        accept();
        pump();
        enforceDeadlines();
        giveBackMemory();
        // Closing ends its read, which holds it too, so that one whose client neither reads nor closes goes as well.
        std::erase_if(refusals_, [now = std::chrono::steady_clock::now()](const auto& refusal) {
            std::error_code ignored;
            return now - refusal->at > REFUSAL_LINGER && (refusal->socket.close(ignored), true);
        });
        timer_.expires_after(TICK);
        timer_.async_wait([this](std::error_code) { tick(); });
    }

    /// After a failure, such as running out of descriptors, the next tick tries again.
    void accept() {
        if (std::exchange(isAccepting_, true)) {
            return;
        }
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            isAccepting_ = false;
            if (!error) {
                admit(std::move(socket));
                accept();
            }
        });
    }

    void admit(tcp::socket socket) {
        std::error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) {
            // Gone already; it must not pass for the game's own player, who alone has no address.
            socket.close(error);
            return;
        }
        const std::string address = peer.address().to_string();
        std::string network = addressKey(address);
        const auto fromThere = fromAddress_.find(network);
        if (std::ssize(links_) >= host_.maxConnections) {
            refuse(std::move(socket), SERVER_FULL);
            return;
        }
        if (fromThere != fromAddress_.end() && fromThere->second >= host_.maxPerAddress) {
            refuse(std::move(socket), TOO_MANY_FROM_ADDRESS);
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        ++fromAddress_[network];
        const SessionId session = server_.open(address);
        read(links_.emplace(session, std::make_shared<Link>(std::move(socket), session, std::move(network)))
                 .first->second);
    }

    /// The text goes in the error frame that a client shows as it stands; the socket of a new connection has room.
    void refuse(tcp::socket socket, int textId) {
        std::error_code error;
        if (refusals_.size() < MAX_REFUSED) {
            const Bytes frame =
                Frame{FrameKind::ErrorText, 0, 0, ByteBuffer().writeUTF(server_.text(textId)).bytes()}.encode();
            socket.non_blocking(true, error);
            socket.write_some(asio::buffer(frame), error);
            socket.shutdown(tcp::socket::shutdown_send, error);
            readAway(*refusals_.insert(std::make_shared<Refusal>(std::move(socket))).first);
        }
    }

    /// Until the client closes, or the refusal is dropped.
    void readAway(const std::shared_ptr<Refusal>& refusal) {
        refusal->socket.async_read_some(asio::buffer(refusal->unread),
                                        [this, refusal](std::error_code error, std::size_t) {
                                            error ? void(refusals_.erase(refusal)) : readAway(refusal);
                                        });
    }

    /// One read at a time, while the session's flow is `Reading`. Otherwise what the client sends waits in its socket,
    /// and the client's own sending stops when that is full.
    void read(const LinkRef& link) {
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](std::error_code error, std::size_t size) {
                                         if (error) {
                                             drop(link);
                                             return;
                                         }
                                         link->lastHeard = std::chrono::steady_clock::now();
                                         server_.feed(link->session, std::span(link->received).first(size));
                                         pumpSoon();
                                     });
    }

    /// Once for all the reads that are ready now, rather than once for each.
    void pumpSoon() {
        if (!pumpIsDue_.exchange(true)) {
            asio::post(io_, [this] {
                pumpIsDue_ = false;
                pump();
            });
        }
    }

    /// One turn of requests. When some are left, the sockets are read before the next.
    void pump() {
        const bool hasMore = server_.takeTurn();
        for (const SessionId session : server_.takeReady()) {
            if (const auto link = links_.find(session); link != links_.end()) {
                write(LinkRef(link->second));
            }
        }
        for (const SessionId session : server_.takeReadable()) {
            if (const auto link = links_.find(session); link != links_.end()) {
                read(link->second);
            }
        }
        if (hasMore) {
            pumpSoon();
        }
    }

    void enforceDeadlines() {
        const Moment now = std::chrono::steady_clock::now();
        std::vector<LinkRef> late;
        for (const auto& [session, link] : links_) {
            const auto [unfinished, framesRead] = server_.progress(session);
            if (unfinished == 0 || !link->frameSeen || framesRead != link->framesBefore) {
                link->frameSeen = unfinished == 0 ? std::nullopt : std::optional(now);
                link->framesBefore = framesRead;
            }
            link->hasLoggedIn = link->hasLoggedIn || server_.isLoggedIn(session);
            if (server_.waitsForServer(session)) {
                // Its keep-alives wait unread in the socket behind that request, however long it waits.
                link->lastHeard = now;
            }
            if (now - link->lastHeard > host_.silenceLimit ||
                (link->frameSeen && now - *link->frameSeen > host_.frameLimit) ||
                (!link->hasLoggedIn && now - link->opened > host_.loginLimit) ||
                (link->isWriting() && now - link->lastWritten > host_.writeLimit)) {
                late.push_back(link);
            }
        }
        std::ranges::for_each(late, [this](const LinkRef& link) { drop(link); });
    }

    /// The allocator keeps what large frames held, unless told to give it back.
    void giveBackMemory() {
        const std::size_t held = server_.heldFrameBytes();
        mostHeld_ = std::max(mostHeld_, held);
        const Moment now = std::chrono::steady_clock::now();
        if (mostHeld_ - held >= TRIM_SIZE && now - lastTrim_ >= TRIM_PAUSE) {
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            mostHeld_ = held;
            lastTrim_ = now;
        }
    }

    /// Writes what the socket takes at once, so that a client that stops taking its output is seen to.
    void write(const LinkRef& link) {
        if (link->isWriting()) {
            return;
        }
        link->sending = server_.take(link->session);
        link->sent = 0;
        link->lastWritten = std::chrono::steady_clock::now();
        if (link->sending.empty()) {
            if (!server_.isOpen(link->session)) {
                drop(link);
            }
            return;
        }
        writeRest(link);
    }

    void writeRest(const LinkRef& link) {
        link->socket.async_write_some(asio::buffer(link->sending) + link->sent,
                                      [this, link](std::error_code error, std::size_t size) {
                                          if (error) {
                                              drop(link);
                                              return;
                                          }
                                          link->sent += size;
                                          link->lastWritten = std::chrono::steady_clock::now();
                                          link->isWriting() ? writeRest(link) : write(link);
                                      });
    }

    void drop(const LinkRef& link) {
        std::error_code ignored;
        link->socket.close(ignored);
        if (links_.erase(link->session) > 0) {
            server_.close(link->session);
            if (const auto fromThere = fromAddress_.find(link->network); --fromThere->second == 0) {
                fromAddress_.erase(fromThere);
            }
        }
    }

    asio::io_context& io_;
    Server& server_;
    const HostOptions host_;
    tcp::acceptor acceptor_;
    asio::steady_timer timer_;
    std::map<SessionId, LinkRef> links_;
    /// How many links each IP address (an IPv6 network by its /64) has.
    std::map<std::string, int> fromAddress_;
    std::set<std::shared_ptr<Refusal>> refusals_;
    bool isAccepting_ = false;
    std::atomic<bool> pumpIsDue_ = false;
    std::size_t mostHeld_ = 0;
    Moment lastTrim_;
};

std::string hostName(const HostOptions& host) {
    const std::string& name = host.publicHost.empty() ? host.bind : host.publicHost;
    return name.find(':') != name.npos ? '[' + name + ']' : name;
}

} // namespace

class HostedServer::Host {
public:
    Host(const GameTables& tables, const Clock& clock, ServerOptions options, const HostOptions& host)
        : server_(tables, clock, hosted(std::move(options))), game_(io_, server_, host), services_(server_, host),
          gameAddress(fmt::format("tcp://{}:{}", hostName(host), game_.port())),
          servicesUrl(fmt::format("http://{}:{}/", hostName(host), services_.port())), publicKey(server_.publicKey()) {
        server_.setAddresses(gameAddress, servicesUrl);
        services_.start();
        thread_ = std::jthread([this] { io_.run(); });
    }

    ~Host() { io_.stop(); }

private:
    Server server_;
    asio::io_context io_;
    GameListener game_;
    ServiceListener services_;
    std::jthread thread_;

public:
    const std::string gameAddress;
    const std::string servicesUrl;
    const std::string publicKey;
};

HostedServer::HostedServer(const GameTables& tables, const Clock& clock, ServerOptions options, const HostOptions& host)
    : host_(std::make_unique<Host>(tables, clock, std::move(options), host)) {}

HostedServer::~HostedServer() = default;

std::string HostedServer::gameAddress() const {
    return host_->gameAddress;
}

std::string HostedServer::servicesUrl() const {
    return host_->servicesUrl;
}

std::string HostedServer::publicKey() const {
    return host_->publicKey;
}

} // namespace ironshoal::server
