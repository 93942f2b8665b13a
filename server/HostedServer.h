/// The stand-in server on the network: the game connection over TCP and the HTTP services, in threads of their own.
#pragma once

#include "server/ServerOptions.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace ironshoal {
class Clock;
class GameTables;
} // namespace ironshoal

namespace ironshoal::server {

struct HostOptions {
    /// The IP address to listen on.
    std::string bind = "127.0.0.1";
    /// The host name that clients are told to use; the address above when empty.
    std::string publicHost;
    /// A port of 0 takes any that is free.
    int gamePort = 0;
    int servicesPort = 0;
    /// Game connections beyond this many, or beyond the second number from one IP address, are told so in an error text
    /// as soon as they are accepted, and closed. A household, or a few behind one router, stays well within the second.
    int maxConnections = 3000;
    int maxPerAddress = 16;
    /// A game connection is closed when it sends nothing for this long (the client says something every five seconds;
    /// a whole request that waits for the server keeps it heard, since its socket is not read meanwhile),
    /// when a frame that it has begun is not whole within the second limit (a whole request that waits for its turn
    /// counts for nothing there, however long it waits), when it has not logged in within the third
    /// (which leaves time to choose a commander's name), or when it has taken none of its output for the fourth (the
    /// client gives up on a silent server far sooner).
    std::chrono::milliseconds silenceLimit = std::chrono::minutes(2);
    std::chrono::milliseconds frameLimit = std::chrono::seconds(30);
    std::chrono::milliseconds loginLimit = std::chrono::minutes(3);
    std::chrono::milliseconds writeLimit = std::chrono::seconds(30);
    /// An HTTP connection is closed unless its request has come whole, and its answer has begun, within this from its
    /// acceptance, however slowly its bytes come.
    std::chrono::milliseconds requestLimit = std::chrono::seconds(10);
    /// HTTP connections beyond this many, or beyond the second number from one IP address (or IPv6 /64), are answered
    /// 503 and closed as soon as they are accepted. A client holds one for a moment, while it asks.
    int maxHttpConnections = 1000;
    int maxHttpPerAddress = 16;
    /// An HTTP answer's client is cut off once it has taken none of it for this long, or when it takes so little that
    /// the whole answer has not gone by this time and its size at the second figure, in bytes a second: so slow readers
    /// hold their connections a bounded time, yet a large package reaches a slow line. A pace of 0 bounds no answer's
    /// whole time, only the wait for the client to take some.
    std::chrono::milliseconds httpWriteWait = std::chrono::seconds(5);
    std::size_t minHttpPace = 16 * 1024;
};

/// How both ports turn a connection away: they say why, shut it for writing and read what its client still sends, for
/// at most this long, since closing a socket that holds unread bytes resets the connection and throws away what of the
/// answer is on its way; but only so many at once on each port, beyond which they are closed at once, so that
/// refusals cannot hold descriptors without bound.
inline constexpr std::chrono::seconds REFUSAL_LINGER{2};
inline constexpr std::size_t MAX_REFUSED = 64;

/// Listens from its construction to its destruction.
class HostedServer {
public:
    /// The tables and the clock are read from the server's thread: they must outlive it and stay unchanged. Throws
    /// `std::runtime_error` for an unusable database or address.
    HostedServer(const GameTables& tables, const Clock& clock, ServerOptions options, const HostOptions& host = {});
    ~HostedServer();

    /// "tcp://127.0.0.1:40001"
    std::string gameAddress() const;
    /// "http://127.0.0.1:40002/"
    std::string servicesUrl() const;
    /// The key, in hex, to which the user check is sealed.
    std::string publicKey() const;

private:
    class Host;
    std::unique_ptr<Host> host_;
};

} // namespace ironshoal::server
