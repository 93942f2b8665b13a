/// The stand-in game server without thread or socket: bytes go in, `poll` does the work, bytes come out.
#pragma once

#include "server/ServerOptions.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ironshoal {
class Clock;
class GameTables;
} // namespace ironshoal

namespace ironshoal::server {

class Context;

enum class SessionId : int {};

struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// For one thread at a time. `HostedServer` puts it on the network.
class Server {
public:
    /// The tables and the clock must outlive the server, and `Resources` must be running for its texts.
    /// Throws `std::runtime_error` for an unusable database.
    Server(const GameTables& tables, const Clock& clock, ServerOptions options = {});
    ~Server();

    /// A client has connected.
    SessionId open();
    /// Bytes from the client, cut up in any way. They are only stored: no answer is made before the next `poll`.
    void feed(SessionId session, std::span<const std::uint8_t> bytes);
    /// Answers all that was fed and does the work that the clock has made due. Cheap when there is none.
    void poll();
    /// The bytes for the client since the last call, also when the server has ended the session.
    Bytes take(SessionId session);
    /// False once the server has ended the session: deliver what `take` still gives, then `close` it.
    bool isOpen(SessionId session) const;
    /// The client has gone; the session is forgotten.
    void close(SessionId session);

    /// The key, in hex, to which the user check is sealed.
    std::string publicKey() const;

    /// Where the HTTP services say that this server is: "tcp://host:port" and "http://host:port/".
    void setAddresses(std::string gameAddress, std::string servicesUrl);
    /// Answers a GET of the HTTP services, given the URL or only its path and query: "/?port=4".
    HttpAnswer serve(std::string_view url) const;

    /// Runs `work` as one transaction of a commander, with its pushes. This is how tests arrange a situation.
    void act(int commanderId, const std::function<void(Context&)>& work);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace ironshoal::server
