#include "server/login/Reception.h"

#include "server/core/Secrets.h"
#include "server/core/Words.h"
#include "server/login/Accounts.h"
#include "server/login/LoginRecord.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

using Stage = Session::Stage;

constexpr std::uint8_t VERSION_REQUEST = 5;
constexpr std::uint8_t WORLD_CHAT_LOG_REQUEST = 5;

struct ServerKeys {
    static constexpr auto KIND = "keys";
    Bytes sealingKey;
    STORED_FIELDS(sealingKey)
};

void expect(bool condition, const char* otherwise) {
    if (!condition) {
        throw WireError(otherwise);
    }
}

bool asksFor(const Frame& request, Port port, std::uint8_t type) {
    return request.port == static_cast<int>(port) && request.body == Bytes{type};
}

/// Reads the login code with which the request begins.
void expectLoginCode(const Session& session, ByteBuffer& request) {
    expect(session.stage == Stage::Checked && request.readUTF() == session.loginCode, "wrong login code");
}

ByteBuffer success() {
    return ByteBuffer().writeShort(static_cast<int>(Result::Ok));
}

std::string freeName(Context& world, std::string name) {
    // Numbers make room when the invented names run out.
    constexpr int TRIES = 20;
    for (int tries = 0; name.empty() || commanderNamed(world, name); ++tries) {
        name = tries < TRIES ? inventName(world.dice()) : "Cadet" + std::to_string(tries);
    }
    return name;
}

void enlist(Game& game, Context& world, int accountId, const std::string& name, const std::string& portrait) {
    const int id = game.addCommander(
        world, [&](Context& commander) { commander.state<Profile>() = {.name = name, .portrait = portrait}; });
    world.store().edit<Account>(accountId).commanderId = id;
}

/// Only those who exist can be appointed, so that nobody gains the right by taking a name.
void appointOperators(Context& world) {
    for (const int id : world.store().ids<Profile>()) {
        auto& profile = world.store().edit<Profile>(id);
        profile.isOperator = std::ranges::count(world.options().operators, profile.name) > 0;
    }
}

} // namespace

Reception::Reception(Game& game) : game_(game) {
    startCryptography();
    // Straight on the store: a transaction would move the game's time past the work that is still to catch up.
    Transaction opening(game_, 0);
    auto& keys = game_.store().edit<ServerKeys>();
    if (keys.sealingKey.empty()) {
        keys.sealingKey = makeSealingKey();
    }
    sealingKey_ = keys.sealingKey;
    appointOperators(opening.view(WORLD));
    opening.commit();
}

std::string Reception::publicKey() const {
    return toHex(publicHalf(sealingKey_));
}

SessionId Reception::open() {
    return sessions_.try_emplace(SessionId{++lastSessionId_}).first->first;
}

Session* Reception::find(SessionId id) {
    const auto session = sessions_.find(id);
    return session != sessions_.end() ? &session->second : nullptr;
}

void Reception::close(SessionId id) {
    sessions_.erase(id);
    countWhoIsOnline();
}

void Reception::answerAll() {
    for (auto& [id, session] : sessions_) {
        if (!std::exchange(session.hasUnreadBytes, false)) {
            continue;
        }
        try {
            for (std::optional<Frame> frame; session.isOpen && (frame = session.incoming.next());) {
                receive(session, *frame);
            }
        } catch (const WireError&) {
            session.isOpen = false;
        } catch (const std::exception& error) {
            game_.reportFault(error.what());
            session.isOpen = false;
        }
        countWhoIsOnline();
    }
}

void Reception::receive(Session& session, const Frame& frame) {
    if (frame.kind == FrameKind::KeepAlive) {
        constexpr std::size_t BEFORE_CLOCK = 8;
        ByteBuffer ping(frame.body);
        ping.readBytes(BEFORE_CLOCK);
        session.push(Channel::KeepAlive, ByteBuffer().writeInt(ping.readInt()));
        return;
    }
    expect(frame.kind == FrameKind::Request, "only a server sends such a frame");
    if (!answerLoginStep(session, frame)) {
        answerGameRequest(session, frame);
    }
}

bool Reception::answerLoginStep(Session& session, const Frame& frame) {
    if (asksFor(frame, Port::Settings, VERSION_REQUEST)) {
        session.reply(frame, success().writeUTF(game_.options().version));
        return true;
    }
    switch (static_cast<Port>(frame.port)) {
    case Port::CertifyCode:
        session.certifyCode = randomCode();
        session.reply(frame, ByteBuffer().writeInt(*session.certifyCode));
        break;
    case Port::VisitorId: session.reply(frame, success().writeUTF(randomToken())); break;
    case Port::UserCheck: checkUser(session, frame); break;
    case Port::RandomName:
        expect(session.stage >= Stage::Checked, "no user check");
        deliver(game_.attempt(WORLD, [](Context& world) { world.reply().writeUTF(freeName(world, "")); }), session,
                frame);
        break;
    case Port::NewCommander: createCommander(session, frame); break;
    case Port::Login: logIn(session, frame); break;
    case Port::LoginRecord: sendLoginRecord(session, frame); break;
    default: return false;
    }
    return true;
}

void Reception::answerGameRequest(Session& session, const Frame& frame) {
    expect(session.stage >= Stage::Loaded, "a request before the login");
    deliver(game_.answer(session.commanderId, static_cast<Port>(frame.port), ByteBuffer(frame.body)), session, frame);
    if (asksFor(frame, Port::Player, WORLD_CHAT_LOG_REQUEST)) {
        session.startListening();
    }
}

void Reception::checkUser(Session& session, const Frame& frame) {
    const auto content = unseal(frame.body, sealingKey_);
    expect(content.has_value(), "not sealed to this server");
    ByteBuffer check(*content);
    expect(check.readInt() == std::exchange(session.certifyCode, std::nullopt), "wrong certify code");
    const std::string credential = check.readUTF();
    std::optional<int> accountId;
    Account account;
    deliver(game_.run(WORLD, [&](Context& world) {
        accountId = openAccount(world, credential);
        if (accountId && world.options().sample && world.store().read<Account>(*accountId).commanderId == 0) {
            enlist(game_, world, *accountId, freeName(world, "Aurora"), PORTRAITS[2]);
        }
        account = world.store().read<Account>(accountId.value_or(0));
    }));
    if (!accountId) {
        const std::string text = game_.text(RESULT_TEXTS + static_cast<int>(Result::WrongPassword));
        session.send({FrameKind::ErrorText, frame.port, frame.serial, ByteBuffer().writeUTF(text).bytes()});
        session.isOpen = false;
        return;
    }
    session.stage = Stage::Checked;
    session.accountId = *accountId;
    session.commanderId = 0;
    session.loginCode = randomToken();
    ByteBuffer answer;
    answer.writeUTF("").writeUTF("").writeUTF(session.loginCode).writeInt(account.commanderId).writeUTF(account.user);
    session.reply(frame, answer);
}

void Reception::createCommander(Session& session, const Frame& frame) {
    ByteBuffer request(frame.body);
    expectLoginCode(session, request);
    const std::string name = request.readUTF();
    const std::string portrait = request.readUTF();
    const auto create = [&](Context& world) {
        require(world.store().read<Account>(session.accountId).commanderId == 0, Result::AlreadyDone);
        require(std::ranges::count(PORTRAITS, portrait) > 0);
        requireFitName(name, MAX_NAME_WIDTH);
        require(!commanderNamed(world, name), Result::NameTaken);
        enlist(game_, world, session.accountId, name, portrait);
    };
    deliver(game_.attempt(WORLD, create), session, frame);
}

void Reception::logIn(Session& session, const Frame& frame) {
    ByteBuffer request(frame.body);
    expectLoginCode(session, request);
    const int commanderId = game_.store().read<Account>(session.accountId).commanderId;
    expect(commanderId != 0, "no commander yet");
    if (Session* earlier = sessionOf(commanderId)) {
        earlier->dismiss(Dismissal::LoggedInElsewhere);
    }
    session.stage = Stage::LoggedIn;
    session.commanderId = commanderId;
    countWhoIsOnline();
    session.reply(frame, {});
}

void Reception::sendLoginRecord(Session& session, const Frame& frame) {
    expect(session.stage >= Stage::LoggedIn, "not logged in");
    // The record holds all that is pushed up to here.
    session.stage = Stage::LoggedIn;
    session.heldPushes.clear();
    deliver(game_.run(session.commanderId, [this](Context& commander) { game_.runLoginHooks(commander); }));
    deliver(game_.run(session.commanderId, [](Context& commander) { writeLoginRecord(commander.reply(), commander); }),
            session, frame);
    session.stage = Stage::Loaded;
}

void Reception::deliver(const Outcome& outcome) {
    push(outcome.beforeReply);
    finishDelivery(outcome);
}

void Reception::deliver(const Outcome& outcome, Session& asker, const Frame& request) {
    push(outcome.beforeReply);
    asker.reply(request, outcome.reply);
    finishDelivery(outcome);
}

void Reception::finishDelivery(const Outcome& outcome) {
    push(outcome.afterReply);
    for (const auto& [commanderId, reason] : outcome.dismissals) {
        if (Session* session = sessionOf(commanderId)) {
            session->dismiss(reason);
            countWhoIsOnline();
        }
    }
}

void Reception::push(const std::deque<PendingPush>& pushes) {
    for (const PendingPush& pending : pushes) {
        if (Session* session = sessionOf(pending.commanderId)) {
            session->push(pending.channel, pending.body);
        }
    }
}

Session* Reception::sessionOf(int commanderId) {
    for (auto& [id, session] : sessions_) {
        if (session.isOpen && session.stage >= Stage::LoggedIn && session.commanderId == commanderId) {
            return &session;
        }
    }
    return nullptr;
}

void Reception::countWhoIsOnline() {
    game_.online.clear();
    for (const auto& [id, session] : sessions_) {
        if (session.isOpen && session.stage >= Stage::LoggedIn) {
            game_.online.insert(session.commanderId);
        }
    }
}

} // namespace ironshoal::server
