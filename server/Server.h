/// The stand-in game server without thread or socket: bytes go in, `poll` does the work, bytes come out.
#pragma once

#include "server/ServerOptions.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    /// In place of the body of a 200, bytes that the server keeps as long as it runs, such as a package's, so that each
    /// download of a package does not copy it.
    std::span<const std::uint8_t> kept;

    /// The body, wherever it is.
    std::string_view content() const {
        return kept.empty() ? std::string_view(body)
                            : std::string_view(reinterpret_cast<const char*>(kept.data()), kept.size());
    }
};

/// For one thread at a time. `HostedServer` puts it on the network.
class Server {
public:
    /// The tables and the clock must outlive the server, and `Resources` must be running for its texts.
    /// Throws `std::runtime_error` for an unusable database.
    Server(const GameTables& tables, const Clock& clock, ServerOptions options = {});
    ~Server();

    /// A client has connected, from an IP address, or from the same process when there is none. Failed logins are
    /// limited by address.
    SessionId open(std::string address = {});
    /// Bytes from the client, cut up in any way. They are only stored: no answer is made before the next `poll`. The
    /// session ends when they would take the unfinished frames of all sessions past what they may hold together.
    void feed(SessionId session, std::span<const std::uint8_t> bytes);
    /// Does the work that the clock has made due, or as much of it as `ServerOptions::timedWorkSlice` allows, after
    /// which the waker asks for another call, and answers requests for a couple of milliseconds, one at a time, of the
    /// session that has used the game thread least of late. True when some have more waiting: the host reads its
    /// sockets before it calls again. Cheap when there is nothing to do.
    bool takeTurn();
    /// Turns until all that was fed is answered, for a server in the caller's own thread.
    void poll();
    /// The bytes for the client since the last call, also when the server has ended the session. They count against
    /// the session's bound on output until the next call, by which the host is to have written them. A session whose
    /// client has taken too little of its output has no turns until then; when it has them again, the waker is called.
    Bytes take(SessionId session);
    /// False once the server has ended the session: deliver what `take` still gives, then `close` it.
    bool isOpen(SessionId session) const;
    /// Whether to read more from the client now. False while its requests wait for later turns, its password is being
    /// compared or its output piles up, and once the session has ended.
    bool takesInput(SessionId session) const;
    /// The sessions whose sockets are to be read again since the last call: each is read until its next bytes come.
    std::vector<SessionId> takeReadable();
    /// Whether it has come as far as the login, at which a client begins to play.
    bool isLoggedIn(SessionId session) const;
    /// The sessions that may have bytes to take, or may have ended, since the last call.
    std::vector<SessionId> takeReady();
    /// How far a session's reading has come, for deadlines: the bytes of a frame that has begun but not ended, and how
    /// many frames have been read in all. None are unfinished while a whole request of the session waits, however
    /// long: for its turn, for the timed work that it sees or for its password work.
    std::pair<std::size_t, std::uint64_t> progress(SessionId session) const;
    /// Whether a whole request of the session waits for the server, as above, rather than for its client to take its
    /// output: its socket is not read meanwhile, so that what the client says then is not heard.
    bool waitsForServer(SessionId session) const;
    /// The bytes that unfinished frames hold, but for the small part of each session.
    std::size_t heldFrameBytes() const;
    /// The client has gone; the session is forgotten.
    void close(SessionId session);

    /// The key, in hex, to which the user check is sealed.
    std::string publicKey() const;
    /// A text of the server's language, such as the one that turns away a connection beyond a limit.
    std::string text(int textId) const;

    /// Called when a password check has ended, from another thread, or when `poll` has left due work, to have `poll`
    /// called soon. May be empty.
    void setWaker(std::function<void()> waker);

    /// Where the HTTP services say that this server is: "tcp://host:port" and "http://host:port/".
    void setAddresses(std::string gameAddress, std::string servicesUrl);
    /// Answers a GET of the HTTP services, given the URL or only its path and query: "/?port=4".
    HttpAnswer serve(std::string_view url) const;

    /// Runs `work` as one transaction of a commander, with its pushes. This is how tests arrange a situation.
    void act(int commanderId, const std::function<void(Context&)>& work);
    /// Whether each index that the domains keep is what it would be if it were made now from what was committed, and
    /// whether it, like every derived table and index of the store, was made as the server started rather than by a
    /// request.
    bool keepsTrueIndexes();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace ironshoal::server
