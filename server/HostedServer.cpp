#include "server/HostedServer.h"

#include "server/Server.h"

#include <asio.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace ironshoal::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// How late timed work may be.
constexpr auto TICK = 100ms;
constexpr std::size_t READ_SIZE = 16 * 1024;
constexpr std::size_t HTTP_THREADS = 4;

ServerOptions withFaultsOnStderr(ServerOptions options) {
    if (!options.onFault) {
        options.onFault = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };
    }
    return options;
}

struct Link {
    tcp::socket socket;
    SessionId session{};
    Bytes received = Bytes(READ_SIZE);
    /// Not empty while a write is under way.
    Bytes sending;
};

/// Carries the sessions of a server over TCP. Everything happens in the thread that runs `io`.
class GameListener {
public:
    GameListener(asio::io_context& io, Server& server, const HostOptions& host)
        : server_(server), acceptor_(io), timer_(io) {
        try {
            acceptor_ = {io, {asio::ip::make_address(host.bind), static_cast<asio::ip::port_type>(host.gamePort)}};
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {} port {}: {}", host.bind, host.gamePort, error.code().message()));
        }
        tick();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    using LinkRef = std::shared_ptr<Link>;

    void tick() {
        accept();
        pump();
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
                socket.set_option(tcp::no_delay(true), error);
                read(*links_.insert(std::make_shared<Link>(std::move(socket), server_.open())).first);
                accept();
            }
        });
    }

    void read(const LinkRef& link) {
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](std::error_code error, std::size_t size) {
                                         if (error) {
                                             drop(link);
                                             return;
                                         }
                                         server_.feed(link->session, std::span(link->received).first(size));
                                         read(link);
                                         pump();
                                     });
    }

    void pump() {
        server_.poll();
        for (const auto links = links_; const LinkRef& link : links) {
            write(link);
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
        server_.close(link->session);
        links_.erase(link);
    }

    Server& server_;
    tcp::acceptor acceptor_;
    asio::steady_timer timer_;
    std::set<LinkRef> links_;
    bool isAccepting_ = false;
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
        : server_(tables, clock, withFaultsOnStderr(std::move(options))), game_(io_, server_, host),
          services_(server_, host), gameAddress(fmt::format("tcp://{}:{}", hostName(host), game_.port())),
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
