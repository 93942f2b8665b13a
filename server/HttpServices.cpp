#include "server/HttpServices.h"

#include "server/Server.h"
#include "server/login/Limits.h"

#include <asio.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>

namespace ironshoal::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

/// Only whole requests reach these threads, and each only makes the answer, which the thread that holds the sockets
/// writes as its peer takes it: so a peer that is slow to take it holds no thread.
constexpr std::size_t HTTP_THREADS = 64;
/// An answered connection is closed as a refused one is, lingering for `REFUSAL_LINGER`, and drains at most this much
/// meanwhile, so that a client that floods the connection is cut off soon, as while it sent its head.
constexpr std::size_t MAX_DRAINED = 64 * 1024;
constexpr std::size_t HTTP_READ_SIZE = 4096;
/// A client's request line and headers take a few hundred bytes. What comes before the blank line is kept to this, so
/// that a flood of header lines is cut off as it comes, not stored.
constexpr std::size_t MAX_HEAD_SIZE = 16 * 1024;
/// The library ends a head at a line that is a bare CRLF, which follows the LF of the line before it.
constexpr std::string_view HEAD_END = "\n\r\n";
/// A client sends a handful of headers.
constexpr std::size_t MAX_HTTP_HEADERS = 64;
constexpr int OK = 200;
constexpr int PARTIAL_CONTENT = 206;
constexpr int HEADERS_TOO_LARGE = 431;
constexpr int RANGE_NOT_SATISFIABLE = 416;
/// The answers given without the library, when a connection is refused before its request is read.
constexpr std::string_view UNAVAILABLE =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view HEAD_TOO_LARGE =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

/// An answer, made whole before it is sent.
struct Answer {
    /// The head, and a short body.
    std::string own;
    /// A body from the bytes that the server keeps, after the head: many downloads share one copy of a package.
    std::string_view kept;

    std::size_t size() const { return own.size() + kept.size(); }
};

/// A head as it came, less what the services read themselves: the library answers Ranges in its own way, which is not
/// always HTTP's, so it never sees one.
struct Head {
    std::string received;
    /// The value of the one Range field; nothing for none or several, or with an If-Range, which cannot name this
    /// server's answer since it gives no validators: such a request is answered whole.
    std::optional<std::string> range;
    /// The header lines that came, those taken out among them.
    std::size_t fields = 0;
};

bool isNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name, [](char one, char other) {
               return std::tolower(static_cast<unsigned char>(one)) == other;
           });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t from = text.find_first_not_of(SPACE);
    return from == std::string_view::npos ? std::string_view()
                                          : text.substr(from, text.find_last_not_of(SPACE) - from + 1);
}

/// `received` holds a whole head.
Head takeRange(std::string received) {
    std::size_t headEnd = received.find(HEAD_END);
    std::vector<std::string> ranges;
    bool hasIfRange = false;
    std::size_t fields = 0;
    // Past the request line; each field's line ends at a line feed up to the one that ends the last of them.
    for (std::size_t line = received.find('\n') + 1; line <= headEnd; ++fields) {
        const std::size_t next = received.find('\n', line) + 1;
        const std::string_view text(received.data() + line, next - line);
        hasIfRange = hasIfRange || isNamed(text, "if-range");
        if (!isNamed(text, "range")) {
            line = next;
            continue;
        }
        ranges.emplace_back(trimmed(text.substr(std::string_view("range:").size())));
        received.erase(line, next - line);
        headEnd -= next - line;
    }
    const bool isOne = ranges.size() == 1 && !hasIfRange;
    return {std::move(received), isOne ? std::optional(std::move(ranges.front())) : std::nullopt, fields};
}

/// What a Range asks of a body, as HTTP reads it: one part, clipped to the body, or none that it has. Anything else is
/// answered with the whole body: another unit, several parts, which this server does not send, and what cannot be
/// read.
struct Asked {
    enum class Kind { Whole, Part, None };
    Kind kind = Kind::Whole;
    std::size_t first = 0;
    std::size_t last = 0;
};

/// A position of one or more digits; one past any body's end when it is too large to hold.
std::optional<std::size_t> positionOf(std::string_view digits) {
    if (digits.empty() || !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::size_t>::max() : position;
}

/// Whether one run of digits stands for a smaller number than another, however long either is: two positions too large
/// to hold are still in the order that they were written.
bool isBelow(std::string_view digits, std::string_view other) {
    const auto significant = [](std::string_view text) {
        return text.substr(std::min(text.find_first_not_of('0'), text.size()));
    };
    digits = significant(digits);
    other = significant(other);
    return digits.size() != other.size() ? digits.size() < other.size() : digits < other;
}

Asked askedOf(std::string_view range, std::size_t size) {
    using enum Asked::Kind;
    constexpr std::string_view UNIT = "bytes";
    const std::size_t equals = range.find('=');
    if (equals == std::string_view::npos || !isNamed(std::string(range.substr(0, equals)) + ':', UNIT)) {
        return {};
    }
    const std::string_view set = trimmed(range.substr(equals + 1));
    const std::size_t dash = set.find('-');
    if (set.find(',') != std::string_view::npos || dash == std::string_view::npos) {
        return {};
    }
    const std::optional<std::size_t> first = positionOf(set.substr(0, dash));
    const std::string_view end = set.substr(dash + 1);
    if (!first) {
        // The last so many bytes.
        const std::optional<std::size_t> suffix = dash == 0 ? positionOf(end) : std::nullopt;
        if (!suffix) {
            return {};
        }
        if (*suffix == 0 || size == 0) {
            return {.kind = None};
        }
        return {.kind = Part, .first = size - std::min(*suffix, size), .last = size - 1};
    }
    const std::optional<std::size_t> last = end.empty() ? std::numeric_limits<std::size_t>::max() : positionOf(end);
    if (!last || (!end.empty() && isBelow(end, set.substr(0, dash)))) {
        return {};
    }
    if (*first >= size) {
        return {.kind = None};
    }
    return {.kind = Part, .first = *first, .last = std::min(*last, size - 1)};
}

/// The answer to a request for a body of these bytes, made without handing them to the library, which would copy them
/// for each download. A Range is answered only to a GET, for which alone HTTP defines it.
Answer keptAnswer(const httplib::Request& request, const std::optional<std::string>& range,
                  std::string_view contentType, std::string_view kept) {
    const bool isHead = request.method == "HEAD";
    const Asked asked = range && !isHead ? askedOf(*range, kept.size()) : Asked{};
    int status = OK;
    std::string_view body = kept;
    std::string position;
    switch (asked.kind) {
    case Asked::Kind::Whole: break;
    case Asked::Kind::Part:
        status = PARTIAL_CONTENT;
        body = kept.substr(asked.first, asked.last - asked.first + 1);
        position = fmt::format("Content-Range: bytes {}-{}/{}\r\n", asked.first, asked.last, kept.size());
        break;
    case Asked::Kind::None:
        status = RANGE_NOT_SATISFIABLE;
        body = {};
        position = fmt::format("Content-Range: bytes */{}\r\n", kept.size());
        break;
    }
    const std::string_view reason = status == OK                ? "OK"
                                    : status == PARTIAL_CONTENT ? "Partial Content"
                                                                : "Range Not Satisfiable";
    return {.own = fmt::format("HTTP/1.1 {} {}\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: "
                               "{}\r\n{}Content-Type: {}\r\n\r\n",
                               status, reason, body.size(), position, contentType),
            .kept = isHead ? std::string_view() : body};
}

/// A request that has come whole, read from what was gathered of it, and the answer that the library writes to it.
/// Nothing more is read from the peer: no service takes a body.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(socket_t socket, Head head)
        : socket_(socket), received_(std::move(head.received)), range_(std::move(head.range)), fields_(head.fields) {}

    const std::optional<std::string>& range() const { return range_; }
    /// The header lines of the request as it came, before any was taken out.
    std::size_t fields() const { return fields_; }

    bool is_readable() const override { return next_ < received_.size(); }
    /// The answer is only stored here.
    bool is_writable() const override { return true; }

    ssize_t read(char* data, std::size_t size) override {
        const std::size_t taken = std::min(size, received_.size() - next_);
        std::copy_n(received_.begin() + static_cast<std::ptrdiff_t>(next_), taken, data);
        next_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, std::size_t size) override {
        if (!isMade_) {
            answer_.own.append(data, size);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(false, ip, port); }
    socket_t socket() const override { return socket_; }

    /// In place of what the library writes.
    void answerWith(Answer answer) {
        answer_ = std::move(answer);
        isMade_ = true;
    }

    Answer takeAnswer() { return std::move(answer_); }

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
    std::optional<std::string> range_;
    std::size_t fields_ = 0;
    std::size_t next_ = 0;
    bool isMade_ = false;
    Answer answer_;
};

/// The library's server, for its parsing and its routes alone: it is handed each request whole, and writes the answer
/// into the stream.
class Routes final : public httplib::Server {
public:
    explicit Routes(const server::Server& server) {
        set_payload_max_length(0);
        set_pre_routing_handler([](const httplib::Request&, httplib::Response& response) {
            using enum httplib::Server::HandlerResponse;
            // Counted as they came: the library never sees the Range lines.
            if (answering->fields() > MAX_HTTP_HEADERS) {
                response.status = HEADERS_TOO_LARGE;
            }
            return response.status == -1 ? Unhandled : Handled;
        });
        Get(".{0,64}", [&server](const httplib::Request& request, httplib::Response& response) {
            const HttpAnswer answer = server.serve(request.target);
            response.status = answer.status;
            if (answer.kept.empty()) {
                response.set_content(answer.body, answer.contentType);
            } else {
                answering->answerWith(keptAnswer(request, answering->range(), answer.contentType, answer.content()));
            }
        });
    }

    Answer answer(RequestStream& stream) {
        answering = &stream;
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        answering = nullptr;
        return stream.takeAnswer();
    }

private:
    /// The stream that this thread answers, for an answer that the route makes itself.
    static thread_local RequestStream* answering;
};

thread_local RequestStream* Routes::answering = nullptr;

/// A connection whose request is still coming.
struct Arrival {
    tcp::socket socket;
    std::string address;
    /// When it must be whole and its answer begun, counted from its acceptance.
    Moment deadline;
    std::string received;
};

/// A connection whose request has come whole: being answered, written as its peer takes the answer, or closing.
struct Answered {
    tcp::socket socket;
    std::string address;
    /// Watches the writing, then the closing.
    asio::steady_timer timer;
    Answer answer;
    /// What is left of it: its own bytes, then the kept ones.
    std::array<asio::const_buffer, 2> unsent;
    bool isWriting = false;
    /// Whether it counts against the caps, or was refused at them.
    bool isAdmitted = true;
    std::size_t drained = 0;
    /// When the peer last took some of the answer, or its writing began, and when it must have taken it all.
    Moment lastTaken;
    Moment mustEnd;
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
        if (error) {
            // Gone already, as on the game's port: no address to count it under.
            socket.close(error);
            return;
        }
        std::string address = addressKey(peer.address().to_string());
        const auto fromThere = fromAddress_.find(address);
        if (open_ >= host_.maxHttpConnections ||
            (fromThere != fromAddress_.end() && fromThere->second >= host_.maxHttpPerAddress)) {
            refuse(std::move(socket));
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

    void refuse(tcp::socket socket) {
        std::error_code error;
        if (refused_ >= MAX_REFUSED) {
            ::send(socket.native_handle(), UNAVAILABLE.data(), UNAVAILABLE.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            socket.close(error);
            return;
        }
        socket.non_blocking(true, error);
        ++refused_;
        const std::uint64_t serial = nextSerial_++;
        answered_.emplace(serial,
                          Answered{.socket = std::move(socket), .timer = asio::steady_timer(io_), .isAdmitted = false});
        send(serial, {.own = std::string(UNAVAILABLE)});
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
            send(toAnswered(found), {.own = std::string(HEAD_TOO_LARGE)});
        } else if (end == std::string::npos) {
            wait(serial);
        } else {
            handOver(found);
        }
    }

    /// To a thread that makes its answer, unless its deadline has passed by the time that one is free. This thread
    /// keeps the socket, and writes the answer.
    void handOver(Arriving::iterator found) {
        const Moment deadline = found->second.deadline;
        std::string received = std::move(found->second.received);
        const socket_t socket = found->second.socket.native_handle();
        const std::uint64_t serial = toAnswered(found);
        answerers_->enqueue([this, serial, socket, deadline, received = std::move(received)]() mutable {
            if (isStopping_ || std::chrono::steady_clock::now() >= deadline) {
                asio::post(io_, [this, serial] { linger(serial); });
                return;
            }
            RequestStream stream(socket, takeRange(std::move(received)));
            asio::post(io_,
                       [this, serial, answer = routes_.answer(stream)]() mutable { send(serial, std::move(answer)); });
        });
    }

    /// Its request has been read, as far as it will be.
    std::uint64_t toAnswered(Arriving::iterator found) {
        const std::uint64_t serial = found->first;
        answered_.emplace(serial, Answered{.socket = std::move(found->second.socket),
                                           .address = std::move(found->second.address),
                                           .timer = asio::steady_timer(io_)});
        arriving_.erase(found);
        return serial;
    }

    void send(std::uint64_t serial, Answer answer) {
        const auto found = answered_.find(serial);
        if (found == answered_.end()) {
            return;
        }
        Answered& answered = found->second;
        answered.answer = std::move(answer);
        answered.unsent = {asio::buffer(answered.answer.own), asio::buffer(answered.answer.kept)};
        answered.isWriting = true;
        answered.lastTaken = std::chrono::steady_clock::now();
        // A least pace of none holds the answer to no end of its own, only to the write wait.
        answered.mustEnd =
            host_.minHttpPace == 0
                ? Moment::max()
                : answered.lastTaken + host_.httpWriteWait +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(
                          static_cast<double>(answered.answer.size()) / static_cast<double>(host_.minHttpPace)));
        watchWriting(serial);
        writeSome(serial);
    }

    /// What the socket takes at once, and the rest as it takes more.
    void writeSome(std::uint64_t serial) {
        Answered& answered = answered_.at(serial);
        if (asio::buffer_size(answered.unsent) == 0) {
            answered.isWriting = false;
            linger(serial);
            return;
        }
        answered.socket.async_write_some(answered.unsent, [this, serial](std::error_code error, std::size_t written) {
            const auto found = answered_.find(serial);
            if (found == answered_.end()) {
                return;
            }
            if (error) {
                finish(serial);
                return;
            }
            advance(found->second, written);
            writeSome(serial);
        });
    }

    static void advance(Answered& answered, std::size_t written) {
        answered.lastTaken = std::chrono::steady_clock::now();
        for (asio::const_buffer& part : answered.unsent) {
            const std::size_t taken = std::min(written, part.size());
            part += taken;
            written -= taken;
        }
    }

    /// Cuts off a peer that takes its answer too slowly.
    void watchWriting(std::uint64_t serial) {
        Answered& answered = answered_.at(serial);
        answered.timer.expires_at(std::min(answered.lastTaken + host_.httpWriteWait, answered.mustEnd));
        answered.timer.async_wait([this, serial](std::error_code error) {
            const auto found = answered_.find(serial);
            if (error || found == answered_.end() || !found->second.isWriting) {
                return;
            }
            const Moment now = std::chrono::steady_clock::now();
            if (now >= found->second.mustEnd || now - found->second.lastTaken >= host_.httpWriteWait) {
                finish(serial);
            } else {
                watchWriting(serial);
            }
        });
    }

    void linger(std::uint64_t serial) {
        const auto found = answered_.find(serial);
        if (found == answered_.end()) {
            return;
        }
        std::error_code ignored;
        found->second.socket.shutdown(tcp::socket::shutdown_send, ignored);
        found->second.timer.expires_after(REFUSAL_LINGER);
        found->second.timer.async_wait([this, serial](std::error_code) { finish(serial); });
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
        found->second.drained += got;
        if (error == asio::error::would_block || (!error && got > 0 && found->second.drained <= MAX_DRAINED)) {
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
        if (found->second.isAdmitted) {
            release(found->second.address);
        } else {
            --refused_;
        }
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
    /// The connections whose requests have come whole: being answered, written, or closing once they have been. What
    /// each holds of its own is its answer's head and a short body; a package is the server's, shared by all of them.
    std::map<std::uint64_t, Answered> answered_;
    std::uint64_t nextSerial_ = 0;
    /// The connections accepted and not yet closed, in all and by address.
    int open_ = 0;
    std::map<std::string, int> fromAddress_;
    /// The refused connections that are being answered or closed.
    std::size_t refused_ = 0;
    std::array<char, HTTP_READ_SIZE> buffer_{};
    std::unique_ptr<httplib::ThreadPool> answerers_;
    std::atomic<bool> isStopping_ = false;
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
