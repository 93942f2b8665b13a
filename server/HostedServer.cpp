#include "server/HostedServer.h"

#include "server/Server.h"
#include "server/login/PasswordChecks.h"

#include <asio.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include <malloc.h>

namespace ironshoal::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// How late timed work may be.
constexpr auto TICK = 100ms;
constexpr std::size_t READ_SIZE = 16 * 1024;
constexpr std::size_t HTTP_THREADS = 4;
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
    return options;
}

struct Link {
    tcp::socket socket;
    SessionId session{};
    Bytes received = Bytes(READ_SIZE);
    /// Not empty while a write is under way.
    Bytes sending;
    Moment lastHeard = std::chrono::steady_clock::now();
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
            if (error) {
                return;
            }
            if (std::ssize(links_) >= host_.maxConnections) {
                socket.close(error);
            } else {
                socket.set_option(tcp::no_delay(true), error);
                const auto peer = socket.remote_endpoint(error);
                const SessionId session = server_.open(error ? "" : peer.address().to_string());
                read(links_.emplace(session, std::make_shared<Link>(std::move(socket), session)).first->second);
            }
            accept();
        });
    }

    void read(const LinkRef& link) {
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](std::error_code error, std::size_t size) {
                                         if (error) {
                                             drop(link);
                                             return;
                                         }
                                         link->lastHeard = std::chrono::steady_clock::now();
                                         server_.feed(link->session, std::span(link->received).first(size));
                                         read(link);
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

    void pump() {
        server_.poll();
        for (const SessionId session : server_.takeReady()) {
            if (const auto link = links_.find(session); link != links_.end()) {
                write(LinkRef(link->second));
            }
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
            if (now - link->lastHeard > host_.silenceLimit ||
                (link->frameSeen && now - *link->frameSeen > host_.frameLimit)) {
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

    void write(const LinkRef& link) {
        if (!link->sending.empty()) {
            return;
        }
        link->sending = server_.take(link->session);
        if (!link->sending.empty()) {
            asio::async_write(link->socket, asio::buffer(link->sending),
                              [this, link](std::error_code error, std::size_t) {
                                  link->sending.clear();
                                  error ? drop(link) : write(link);
                              });
        } else if (!server_.isOpen(link->session)) {
            drop(link);
        }
    }

    void drop(const LinkRef& link) {
        std::error_code ignored;
        link->socket.close(ignored);
        if (links_.erase(link->session) > 0) {
            server_.close(link->session);
        }
    }

    asio::io_context& io_;
    Server& server_;
    const HostOptions host_;
    tcp::acceptor acceptor_;
    asio::steady_timer timer_;
    std::map<SessionId, LinkRef> links_;
    bool isAccepting_ = false;
    std::atomic<bool> pumpIsDue_ = false;
    std::size_t mostHeld_ = 0;
    Moment lastTrim_;
};

class ServiceListener {
public:
    ServiceListener(const Server& server, const HostOptions& host) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(HTTP_THREADS); };
        // By default two servers could share a port without either noticing, and an idle client would delay `stop`.
        http_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(1);
        http_.set_payload_max_length(0);
        http_.Get(".{0,64}", [&server](const httplib::Request& request, httplib::Response& response) {
            const HttpAnswer answer = server.serve(request.target);
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType);
        });
        port_ = host.servicesPort == 0 ? http_.bind_to_any_port(host.bind)
                                       : (http_.bind_to_port(host.bind, host.servicesPort) ? host.servicesPort : -1);
        if (port_ < 0) {
            throw std::runtime_error(fmt::format("cannot listen on {} port {}", host.bind, host.servicesPort));
        }
    }

    ~ServiceListener() {
        // A stop before the thread has begun to listen would be lost.
        while (listening_.valid() && listening_.wait_for(1ms) != std::future_status::ready) {
            if (http_.is_running()) {
                http_.stop();
                listening_.wait();
            }
        }
    }

    void start() {
        listening_ = std::async(std::launch::async, [this] { http_.listen_after_bind(); });
    }

    int port() const { return port_; }

private:
    httplib::Server http_;
    int port_ = 0;
    std::future<void> listening_;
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
