/// Keeps the sessions: leads each through the login, hands its requests to the game and delivers what comes of them.
#pragma once

#include "server/Server.h"
#include "server/core/Game.h"
#include "server/login/Accounts.h"
#include "server/login/Limits.h"
#include "server/login/PasswordChecks.h"
#include "server/login/Session.h"

#include <functional>

namespace ironshoal::server {

/// The id after `last` that is not in use, going round from the largest to 1, so that ids last however many connections
/// come and go. Some id must be free.
SessionId nextSessionId(SessionId last, const std::function<bool(SessionId)>& isInUse);

class Reception {
public:
    explicit Reception(Game& game);

    /// An empty address is the game's own player's, in the same process; so is any on loopback to the server inside the
    /// desktop game.
    SessionId open(std::string address);
    /// Null once it is closed.
    Session* find(SessionId id);
    /// Stores the bytes, unless they would take the unfinished frames of all sessions past what they may hold.
    void feed(SessionId id, std::span<const std::uint8_t> bytes);
    void close(SessionId id);

    /// Ends the user checks whose passwords have been compared meanwhile, and answers requests for a short while, one
    /// at a time, of the session that has used the thread least of late. True when some session has more to be
    /// answered.
    bool answerTurn();
    /// Whether the host should read more of a session: not while it waits for a turn or for its password to be
    /// compared, or holds much output, so that its socket rather than the server's memory holds the rest.
    bool takesInput(const Session& session) const;
    /// The output for the client since the last call. A session whose turns waited for its client to take some has
    /// them again.
    Bytes take(SessionId id);
    /// Those whose sockets are to be read again since the last call.
    std::vector<SessionId> takeReadable() { return turns_.takeReadable(); }
    /// The sessions that may have something to send, or have ended, since the last call.
    std::vector<SessionId> takeReady();
    /// The bytes of unfinished frames beyond the small part that each session holds freely, over all sessions.
    std::size_t largeUnread() const { return largeUnread_; }
    PasswordChecks& passwordChecks() { return checks_; }
    /// Pushes what came of work that no client asked for.
    void deliver(const Outcome& outcome);

    std::string publicKey() const;

private:
    /// One request, or none when no frame is whole. True when it has bytes left.
    bool answer(SessionId id, Session& session);
    void receive(SessionId id, Session& session, const Frame& frame);
    bool answerLoginStep(SessionId id, Session& session, const Frame& frame);
    void answerGameRequest(SessionId id, Session& session, const Frame& frame);

    void checkUser(SessionId id, Session& session, const Frame& frame);
    void signUp(Session& session, const Frame& request, const std::string& credential);
    void checkPassword(SessionId id, Session& session, const Frame& request, PasswordCredential credential);
    /// Binding or changing the password.
    void setPassword(SessionId id, Session& session, const Frame& request);
    /// Ends what waited for password work that is done. False when there was none.
    bool endPasswordChecks();
    void endPasswordCheck(Session& session, const Session::PasswordCheck& check, bool matches);
    void endSettingPassword(Session& session, const Session::PasswordCheck& check, const PasswordChecks::Done& done);
    void admit(Session& session, const Frame& request, const std::function<std::optional<int>(Context&)>& open);
    /// Ends the session with the text of the result, as the login steps must, having no result code of their own.
    void turnAway(Session& session, const Frame& request, Result why = Result::WrongPassword);
    /// The same with a text that tells of a limit, and when to try again.
    void turnAwayForLimit(Session& session, const Frame& request, int textId, double wait);
    void turnAwayWith(Session& session, const Frame& request, const std::string& text);
    void createCommander(Session& session, const Frame& frame);
    void logIn(SessionId id, Session& session, const Frame& frame);
    void sendLoginRecord(Session& session, const Frame& frame);

    void deliver(const Outcome& outcome, Session& asker, const Frame& request);
    void push(const std::deque<PendingPush>& pushes);
    void finishDelivery(const Outcome& outcome);
    /// After anything that may have ended a session or changed its stage: the list of who is online follows.
    void note(SessionId id, Session& session);
    void setUnreadSize(Session& session, std::size_t size);

    Game& game_;
    Bytes sealingKey_;
    Bytes publicKey_;
    std::map<SessionId, Session> sessions_;
    SessionId lastSessionId_{};
    /// The open sessions of those who are logged in.
    std::map<int, SessionId> byCommander_;
    Turns turns_;
    std::set<SessionId> ready_;
    /// The bytes of unfinished frames beyond what each session may hold freely, over all sessions.
    std::size_t largeUnread_ = 0;
    PasswordChecks checks_;
    LoginLimiter limits_;
};

} // namespace ironshoal::server
