#include "app/config/GameTables.h"
#include "base/Clock.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/Measures.h"
#include "server/HostedServer.h"

#include <fmt/format.h>

#include <cerrno>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

constexpr auto SETTLING = 2s;

/// The HTTP services of a hosted server whose world is kept in memory, since they read none of it.
struct HostedServices {
    explicit HostedServices(ServerOptions options = {}) : options(std::move(options)) {}

    sockaddr_in address() const { return bench::loopback(findnmb(hosted.servicesUrl()).back()); }

    const Resources resources{{programFolder() + "/.."}};
    const GameTables tables{resources};
    const SystemClock clock;
    const ServerOptions options;
    const HostedServer hosted{tables, clock, options};
};

/// An update package far larger than what the loopback buffers of both ends hold.
ServerOptions offeringLargePackage() {
    constexpr std::size_t PACKAGE_SIZE = 24 << 20;
    ServerOptions options;
    options.packages.push_back({.version = "", .content = Bytes(PACKAGE_SIZE, 'p')});
    return options;
}

/// A figure that cannot be taken fails the run, under its name.
[[noreturn]] void cannotTake(std::string_view figure, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", figure, why));
}

void sendAll(int socket, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t more = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (more <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(more);
    }
}

/// Asks for the version as the client does, on a connection of its own from `from`, and tells whether it was answered.
bool isVersionAnswered(const std::string& from, sockaddr_in server, std::string_view version) {
    const int socket = bench::connectFrom(from, server);
    if (socket < 0) {
        return false;
    }
    const timeval patience{.tv_sec = 120, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sendAll(socket, "GET /?port=4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string answer;
    std::array<char, 4096> received{};
    for (ssize_t got; (got = recv(socket, received.data(), received.size(), 0)) > 0;) {
        answer.append(received.data(), static_cast<std::size_t>(got));
    }
    close(socket);
    return answer.starts_with("HTTP/1.1 200 ") && answer.ends_with(version);
}

/// The slowest plain request for the version, each from a client of its own address, while 200 requests from one
/// address wait half sent, 300 clients, each from an address of its own, send theirs a byte at a time and connect
/// again whenever they are cut off, and 72 download a large package, each from an address of its own, just fast enough
/// to be kept on, connecting again when they have it or are cut off.
BENCH(server_http_starved_ms) {
    constexpr int HALF_SENT = 200;
    constexpr int SLOW_SENDERS = 300;
    constexpr auto BYTE_PAUSE = 100ms;
    constexpr int SLOW_READERS = 72;
    /// Some 320 KB a second each.
    constexpr std::size_t READ_SIZE = 32 * 1024;
    constexpr auto READ_PAUSE = 100ms;
    /// Longer than the time that a request may take, so that the slow senders are cut off and come back.
    constexpr auto RUN = 12s;
    constexpr auto REQUEST_PAUSE = 200ms;
    const HostedServices services(offeringLargePackage());
    const sockaddr_in address = services.address();
    std::vector<int> halfSent;
    for (int index = 0; index < HALF_SENT; ++index) {
        halfSent.push_back(bench::connectFrom("127.0.0.1", address));
        sendAll(halfSent.back(), "GET /?port=4 HTTP/1.1\r\nX-Half: ");
    }
    // A figure that cannot be taken leaves by an exception, which stops these too.
    std::jthread slowly([&](const std::stop_token& stop) {
        const std::string head = "GET /?port=4 HTTP/1.1\r\nX-Slow: " + std::string(1000, 'x');
        std::vector<int> sockets(SLOW_SENDERS, -1);
        std::vector<std::size_t> sent(SLOW_SENDERS);
        while (!stop.stop_requested()) {
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                if (sockets[index] < 0) {
                    sockets[index] = bench::connectFrom(bench::crowdAddress(static_cast<int>(index)), address);
                    sent[index] = 0;
                }
                if (sockets[index] >= 0 && sent[index] < head.size() &&
                    send(sockets[index], &head[sent[index]++], 1, MSG_NOSIGNAL) < 0) {
                    close(std::exchange(sockets[index], -1));
                }
            }
            std::this_thread::sleep_for(BYTE_PAUSE);
        }
        std::ranges::for_each(sockets, close);
    });
    std::jthread slowReaders([&](const std::stop_token& stop) {
        std::vector<int> sockets(SLOW_READERS, -1);
        std::vector<char> received(READ_SIZE);
        while (!stop.stop_requested()) {
            for (std::size_t index = 0; index < sockets.size(); ++index) {
                if (sockets[index] < 0) {
                    sockets[index] =
                        bench::connectFrom(bench::crowdAddress(SLOW_SENDERS + 1 + static_cast<int>(index)), address);
                    sendAll(sockets[index], "GET /packages/1.ispk HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                }
                const ssize_t got = recv(sockets[index], received.data(), received.size(), MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN)) {
                    close(std::exchange(sockets[index], -1));
                }
            }
            std::this_thread::sleep_for(READ_PAUSE);
        }
        std::ranges::for_each(sockets, close);
    });
    std::this_thread::sleep_for(SETTLING);
    double worst = 0;
    for (const Moment start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < RUN;) {
        const Moment asked = std::chrono::steady_clock::now();
        if (!isVersionAnswered(bench::crowdAddress(SLOW_SENDERS), address, services.options.version)) {
            cannotTake("server_http_starved_ms", "a plain request was not answered with the version");
        }
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
        std::this_thread::sleep_for(REQUEST_PAUSE);
    }
    slowly = {};
    slowReaders = {};
    std::ranges::for_each(halfSent, close);
    return worst;
}

/// What one connection adds to the memory while it sends a million header lines, and never the blank line after them.
BENCH(server_header_flood_mb) {
    constexpr int LINES = 1'000'000;
    constexpr int LINES_A_SEND = 1000;
    const HostedServices services;
    std::this_thread::sleep_for(SETTLING);
    const double start = bench::residentMegabytes();
    const int socket = bench::connectFrom(bench::crowdAddress(0), services.address());
    if (socket < 0) {
        cannotTake("server_header_flood_mb", "cannot connect");
    }
    // A server that stops reading without closing the connection stores no more of it either.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sendAll(socket, "GET /?port=4 HTTP/1.1\r\n");
    std::string lines;
    bool isTaken = true;
    for (int line = 0; isTaken && line < LINES;) {
        lines.clear();
        for (const int end = line + LINES_A_SEND; line < end; ++line) {
            lines += fmt::format("X-Flood-{}: {}\r\n", line, std::string(24, 'x'));
        }
        isTaken = send(socket, lines.data(), lines.size(), MSG_NOSIGNAL) == std::ssize(lines);
    }
    std::this_thread::sleep_for(SETTLING);
    const double held = bench::residentMegabytes() - start;
    close(socket);
    return held;
}

} // namespace
} // namespace ironshoal::server
