/// Keeps the sessions: leads each through the login, hands its requests to the game and delivers what comes of them.
#pragma once

#include "server/Server.h"
#include "server/core/Game.h"
#include "server/login/Session.h"

namespace ironshoal::server {

class Reception {
public:
    explicit Reception(Game& game);

    SessionId open();
    /// Null once it is closed.
    Session* find(SessionId id);
    void close(SessionId id);

    /// Answers all that has arrived.
    void answerAll();
    /// Pushes what came of work that no client asked for.
    void deliver(const Outcome& outcome);

    std::string publicKey() const;

private:
    void receive(Session& session, const Frame& frame);
    bool answerLoginStep(Session& session, const Frame& frame);
    void answerGameRequest(Session& session, const Frame& frame);

    void checkUser(Session& session, const Frame& frame);
    void createCommander(Session& session, const Frame& frame);
    void logIn(Session& session, const Frame& frame);
    void sendLoginRecord(Session& session, const Frame& frame);

    void deliver(const Outcome& outcome, Session& asker, const Frame& request);
    void push(const std::deque<PendingPush>& pushes);
    void finishDelivery(const Outcome& outcome);
    Session* sessionOf(int commanderId);
    void countWhoIsOnline();

    Game& game_;
    Bytes sealingKey_;
    std::map<SessionId, Session> sessions_;
    int lastSessionId_ = 0;
};

} // namespace ironshoal::server
