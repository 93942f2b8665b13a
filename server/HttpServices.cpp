#include "server/HttpServices.h"

#include "server/Server.h"
#include "server/login/Limits.h"

#include <asio.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ironshoal::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

/// Only whole requests reach these threads, so each is held while it answers: a peer that is slow to take the answer
/// holds one for at most the write wait at a time.
constexpr std::size_t HTTP_THREADS = 64;
constexpr auto HTTP_WRITE_WAIT = 5s;
/// Closing a socket that holds bytes it has not read resets the connection, and the reset throws away whatever of the
/// answer is still on its way. So an answered connection is first shut for writing, and what the client still sends is
/// read and dropped until it closes its end too, or for at most this long.
constexpr auto HTTP_LINGER = 2s;
constexpr std::size_t HTTP_READ_SIZE = 4096;
/// A client's request line and headers take a few hundred bytes. What comes before the blank line is kept to this, so
/// that a flood of header lines is cut off as it comes, not stored.
constexpr std::size_t MAX_HEAD_SIZE = 16 * 1024;
/// The library ends a head at a line that is a bare CRLF, which follows the LF of the line before it.
constexpr std::string_view HEAD_END = "\n\r\n";
/// A client sends a handful of headers and no Range at all; many parts of one file would cost many times the request.
constexpr std::size_t MAX_HTTP_HEADERS = 64;
constexpr std::size_t MAX_RANGE_PARTS = 1;
constexpr int HEADERS_TOO_LARGE = 431;
constexpr int RANGE_NOT_SATISFIABLE = 416;
/// The answers given without the library, when a connection is refused before its request is read.
constexpr std::string_view UNAVAILABLE =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view HEAD_TOO_LARGE =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

/// A request that has come whole, read from what was gathered of it, and the socket for its answer, on which each write
/// waits at most so long for the peer. Nothing more is read from the peer: no service takes a body.
class RequestStream final : public httplib::Stream {
public:
    /// `stopping` becomes readable when the server stops, which ends the answer at once.
    RequestStream(socket_t socket, std::string received, std::chrono::milliseconds writeWait, int stopping)
        : socket_(socket), received_(std::move(received)), writeWait_(writeWait), stopping_(stopping) {}

    bool is_readable() const override { return next_ < received_.size(); }

    bool is_writable() const override {
        std::array<pollfd, 2> ready{
            {{.fd = socket_, .events = POLLOUT, .revents = 0}, {.fd = stopping_, .events = POLLIN, .revents = 0}}};
        return poll(ready.data(), ready.size(), static_cast<int>(writeWait_.count())) > 0 && ready[1].revents == 0 &&
               (ready[0].revents & POLLOUT) != 0;
    }

    ssize_t read(char* data, std::size_t size) override {
        const std::size_t taken = std::min(size, received_.size() - next_);
        std::copy_n(received_.begin() + static_cast<std::ptrdiff_t>(next_), taken, data);
        next_ += taken;
        return static_cast<ssize_t>(taken);
    }

    /// The socket does not block, so a write takes what fits and the library writes on.
    ssize_t write(const char* data, std::size_t size) override {
        return is_writable() ? send(socket_, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void describe(bool isPeer, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if ((isPeer ? getpeername(socket_, any, &size) : getsockname(socket_, any, &size)) != 0) {
            return;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (address.ss_family == AF_INET6) {
            const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &six.sin6_addr, text.data(), text.size());
            port = ntohs(six.sin6_port);
        } else {
            const auto& four = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &four.sin_addr, text.data(), text.size());
            port = ntohs(four.sin_port);
        }
        ip = text.data();
    }

    socket_t socket_;
    std::string received_;
    std::size_t next_ = 0;
    std::chrono::milliseconds writeWait_;
    int stopping_;
};

/// The library's server, for its parsing and its routes alone: it is handed each request whole.
class Routes final : public httplib::Server {
public:
    explicit Routes(const server::Server& server) {
        set_payload_max_length(0);
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            using enum httplib::Server::HandlerResponse;
            if (request.headers.size() > MAX_HTTP_HEADERS) {
                response.status = HEADERS_TOO_LARGE;
            } else if (request.ranges.size() > MAX_RANGE_PARTS) {
                response.status = RANGE_NOT_SATISFIABLE;
            }
            return response.status == -1 ? Unhandled : Handled;
        });
        Get(".{0,64}", [&server](const httplib::Request& request, httplib::Response& response) {
            const HttpAnswer answer = server.serve(request.target);
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType);
        });
    }

    void answer(RequestStream& stream) {
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
    }
};

/// A connection whose request is still coming.
struct Arrival {
    tcp::socket socket;
    std::string address;
    /// When it must be whole and its answer begun, counted from its acceptance.
    Moment deadline;
    std::string received;
};

/// A descriptor that becomes readable once the services stop, so that a wait to write an answer ends at once.
class StopEvent {
public:
    StopEvent() : descriptor_(eventfd(0, EFD_CLOEXEC)) {
        if (descriptor_ < 0) {
            throw std::runtime_error("cannot make the HTTP services' stop event");
        }
    }

    StopEvent(const StopEvent&) = delete;
    StopEvent& operator=(const StopEvent&) = delete;
    ~StopEvent() { ::close(descriptor_); }

    void signal() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(descriptor_, &one, sizeof one);
    }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// A connection whose request has come whole.
struct Answered {
    tcp::socket socket;
    std::string address;
    asio::steady_timer closing;
};

} // namespace

/// Everything but the answering happens in the thread that runs `io_`: accepting, gathering, cutting off and counting.
class ServiceListener::Listening {
public:
    Listening(const Server& server, const HostOptions& host) : host_(host), routes_(server), acceptor_(io_) {
        try {
            acceptor_ = {io_, {asio::ip::make_address(host.bind), static_cast<asio::ip::port_type>(host.servicesPort)}};
        } catch (const std::system_error&) {
            throw std::runtime_error(fmt::format("cannot listen on {} port {}", host.bind, host.servicesPort));
        }
    }

    ~Listening() {
        isStopping_ = true;
        stopping_.signal();
        io_.stop();
        thread_ = {};
        if (answerers_) {
            answerers_->shutdown();
        }
    }

    void start() {
        answerers_ = std::make_unique<httplib::ThreadPool>(HTTP_THREADS);
        accept();
        thread_ = std::jthread([this] { io_.run(); });
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    using Arriving = std::map<std::uint64_t, Arrival>;

    /// After a failure, such as running out of descriptors, it tries again a moment later.
    void accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) {
                admit(std::move(socket));
                accept();
            } else if (error != asio::error::operation_aborted) {
                retry_.expires_after(100ms);
                retry_.async_wait([this](std::error_code) { accept(); });
            }
        });
    }

    void admit(tcp::socket socket) {
        std::error_code error;
        const auto peer = socket.remote_endpoint(error);
        std::string address = error ? "" : addressKey(peer.address().to_string());
        const auto fromThere = fromAddress_.find(address);
        if (open_ >= host_.maxHttpConnections ||
            (fromThere != fromAddress_.end() && fromThere->second >= host_.maxHttpPerAddress)) {
            ::send(socket.native_handle(), UNAVAILABLE.data(), UNAVAILABLE.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            socket.close(error);
            return;
        }
        socket.non_blocking(true, error);
        ++open_;
        ++fromAddress_[address];
        const std::uint64_t serial = nextSerial_++;
        arriving_.emplace(
            serial,
            Arrival{std::move(socket), std::move(address), std::chrono::steady_clock::now() + host_.requestLimit, {}});
        wait(serial);
        watchDeadlines();
    }

    void wait(std::uint64_t serial) {
        arriving_.at(serial).socket.async_wait(tcp::socket::wait_read,
                                               [this, serial](std::error_code error) { gather(serial, error); });
    }

    /// Takes what has come. The head is bounded as it comes, and the request goes to be answered once it is whole.
    void gather(std::uint64_t serial, std::error_code error) {
        const auto found = arriving_.find(serial);
        if (found == arriving_.end()) {
            return;
        }
        Arrival& arrival = found->second;
        const std::size_t got = error ? 0 : arrival.socket.read_some(asio::buffer(buffer_), error);
        if (error == asio::error::would_block) {
            wait(serial);
            return;
        }
        if (error || got == 0) {
            drop(found);
            return;
        }
        const std::size_t searchFrom = arrival.received.size() - std::min(arrival.received.size(), HEAD_END.size() - 1);
        arrival.received.append(buffer_.data(), got);
        const std::size_t end = arrival.received.find(HEAD_END, searchFrom);
        if ((end == std::string::npos ? arrival.received.size() : end + HEAD_END.size()) > MAX_HEAD_SIZE) {
            ::send(arrival.socket.native_handle(), HEAD_TOO_LARGE.data(), HEAD_TOO_LARGE.size(),
                   MSG_DONTWAIT | MSG_NOSIGNAL);
            drop(found);
        } else if (end == std::string::npos) {
            wait(serial);
        } else {
            handOver(found);
        }
    }

    /// To a thread that answers it, unless its deadline has passed by the time that one is free. This thread keeps the
    /// socket, and the answering thread only writes to it.
    void handOver(Arriving::iterator found) {
        const std::uint64_t serial = found->first;
        Arrival arrival = std::move(found->second);
        arriving_.erase(found);
        const socket_t socket = arrival.socket.native_handle();
        answered_.emplace(serial,
                          Answered{std::move(arrival.socket), std::move(arrival.address), asio::steady_timer(io_)});
        answerers_->enqueue(
            [this, serial, socket, deadline = arrival.deadline, received = std::move(arrival.received)]() mutable {
                if (!isStopping_ && std::chrono::steady_clock::now() < deadline) {
                    RequestStream stream(socket, std::move(received), HTTP_WRITE_WAIT, stopping_.descriptor());
                    routes_.answer(stream);
                }
                asio::post(io_, [this, serial] { linger(serial); });
            });
    }

    void linger(std::uint64_t serial) {
        const auto found = answered_.find(serial);
        if (found == answered_.end()) {
            return;
        }
        std::error_code ignored;
        found->second.socket.shutdown(tcp::socket::shutdown_send, ignored);
        found->second.closing.expires_after(HTTP_LINGER);
        found->second.closing.async_wait([this, serial](std::error_code) { finish(serial); });
        drain(serial);
    }

    /// One read at a time, as for the requests that are coming, so that a client that sends on and on holds this
    /// thread no longer than one that sends a request.
    void drain(std::uint64_t serial) {
        const auto found = answered_.find(serial);
        if (found == answered_.end()) {
            return;
        }
        std::error_code error;
        const std::size_t got = found->second.socket.read_some(asio::buffer(buffer_), error);
        if (error == asio::error::would_block || (!error && got > 0)) {
            found->second.socket.async_wait(tcp::socket::wait_read, [this, serial](std::error_code) { drain(serial); });
        } else {
            finish(serial);
        }
    }

    void finish(std::uint64_t serial) {
        const auto found = answered_.find(serial);
        if (found == answered_.end()) {
            return;
        }
        std::error_code ignored;
        found->second.socket.close(ignored);
        release(found->second.address);
        answered_.erase(found);
    }

    /// Arrivals are kept in the order of their deadlines, so the first is the next to be due.
    void watchDeadlines() {
        if (isWatching_ || arriving_.empty()) {
            return;
        }
        isWatching_ = true;
        deadlines_.expires_at(arriving_.begin()->second.deadline);
        deadlines_.async_wait([this](std::error_code) {
            isWatching_ = false;
            const Moment now = std::chrono::steady_clock::now();
            while (!arriving_.empty() && arriving_.begin()->second.deadline <= now) {
                drop(arriving_.begin());
            }
            watchDeadlines();
        });
    }

    void drop(Arriving::iterator found) {
        std::error_code ignored;
        found->second.socket.shutdown(tcp::socket::shutdown_both, ignored);
        found->second.socket.close(ignored);
        release(found->second.address);
        arriving_.erase(found);
    }

    void release(const std::string& address) {
        --open_;
        if (const auto fromThere = fromAddress_.find(address); --fromThere->second == 0) {
            fromAddress_.erase(fromThere);
        }
    }

    const HostOptions host_;
    Routes routes_;
    asio::io_context io_;
    tcp::acceptor acceptor_;
    asio::steady_timer retry_{io_};
    asio::steady_timer deadlines_{io_};
    bool isWatching_ = false;
    /// By the order of their acceptance.
    Arriving arriving_;
    /// The connections whose requests have come whole: being answered, or closing once they have been.
    std::map<std::uint64_t, Answered> answered_;
    std::uint64_t nextSerial_ = 0;
    /// The connections accepted and not yet closed, in all and by address.
    int open_ = 0;
    std::map<std::string, int> fromAddress_;
    std::array<char, HTTP_READ_SIZE> buffer_{};
    std::unique_ptr<httplib::ThreadPool> answerers_;
    std::atomic<bool> isStopping_ = false;
    StopEvent stopping_;
    std::jthread thread_;
};

ServiceListener::ServiceListener(const Server& server, const HostOptions& host)
    : listening_(std::make_unique<Listening>(server, host)) {}

ServiceListener::~ServiceListener() = default;

void ServiceListener::start() {
    listening_->start();
}

int ServiceListener::port() const {
    return listening_->port();
}

} // namespace ironshoal::server
