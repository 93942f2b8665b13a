#include "server/HostedServer.h"

#include "server/HttpServices.h"
#include "server/Server.h"
#include "server/login/PasswordChecks.h"

#include <asio.hpp>
#include <fmt/format.h>

#include <atomic>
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
    Link(tcp::socket socket, SessionId session, std::string address)
        : socket(std::move(socket)), session(session), address(std::move(address)) {}

    tcp::socket socket;
    SessionId session{};
    std::string address;
    Bytes received = Bytes(READ_SIZE);
    bool isReading = false;
    /// In the list of those whose reading waits for their session to take input again.
    bool isPaused = false;
    /// The output being written, and how much of it the socket has taken.
    Bytes sending;
    std::size_t sent = 0;
    bool isWriting = false;
    const Moment opened = std::chrono::steady_clock::now();
    Moment lastHeard = opened;
    /// When the socket last took output, or the wait for it began.
    Moment lastWritten = opened;
    bool hasLoggedIn = false;
    /// When an unfinished frame was first seen, and how many frames had been read by then.
    std::optional<Moment> frameSeen;
    std::uint64_t framesBefore = 0;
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
        std::string address = error ? "" : peer.address().to_string();
        const auto fromThere = fromAddress_.find(address);
        if (std::ssize(links_) >= host_.maxConnections ||
            (fromThere != fromAddress_.end() && fromThere->second >= host_.maxPerAddress)) {
            socket.close(error);
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        ++fromAddress_[address];
        const SessionId session = server_.open(address);
        read(links_.emplace(session, std::make_shared<Link>(std::move(socket), session, std::move(address)))
                 .first->second);
    }

    void read(const LinkRef& link) {
        link->isReading = true;
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](std::error_code error, std::size_t size) {
                                         link->isReading = false;
                                         if (error) {
                                             drop(link);
                                             return;
                                         }
                                         link->lastHeard = std::chrono::steady_clock::now();
                                         server_.feed(link->session, std::span(link->received).first(size));
                                         readOn(link);
                                         pumpSoon();
                                     });
    }

    /// Reads on while the session takes input. Otherwise what the client sends waits in its socket, and the client's
    /// own sending stops when that is full.
    void readOn(const LinkRef& link) {
        if (link->isReading || !link->socket.is_open()) {
            return;
        }
        if (server_.takesInput(link->session)) {
            read(link);
        } else if (!std::exchange(link->isPaused, true)) {
            paused_.push_back(link);
        }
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
        for (const LinkRef& link : std::exchange(paused_, {})) {
            link->isPaused = false;
            readOn(link);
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
            if (now - link->lastHeard > host_.silenceLimit ||
                (link->frameSeen && now - *link->frameSeen > host_.frameLimit) ||
                (!link->hasLoggedIn && now - link->opened > host_.loginLimit) ||
                (link->isWriting && now - link->lastWritten > host_.writeLimit)) {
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
        if (link->isWriting) {
            return;
        }
        const bool hasWritten = !link->sending.empty();
        if (link->sent == link->sending.size()) {
            link->sending = server_.take(link->session);
            link->sent = 0;
            link->lastWritten = std::chrono::steady_clock::now();
        }
        if (link->sending.empty()) {
            // A session whose turns waited for its output to drain has them again.
            if (hasWritten && !server_.takesInput(link->session)) {
                pumpSoon();
            }
            server_.isOpen(link->session) ? readOn(link) : drop(link);
            return;
        }
        link->isWriting = true;
        link->socket.async_write_some(asio::buffer(link->sending) + link->sent,
                                      [this, link](std::error_code error, std::size_t size) {
                                          link->isWriting = false;
                                          if (error) {
                                              drop(link);
                                              return;
                                          }
                                          link->sent += size;
                                          link->lastWritten = std::chrono::steady_clock::now();
                                          write(link);
                                      });
    }

    void drop(const LinkRef& link) {
        std::error_code ignored;
        link->socket.close(ignored);
        if (links_.erase(link->session) > 0) {
            server_.close(link->session);
            if (const auto fromThere = fromAddress_.find(link->address); --fromThere->second == 0) {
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
    /// How many links each IP address has.
    std::map<std::string, int> fromAddress_;
    std::vector<LinkRef> paused_;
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
