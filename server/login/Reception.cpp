#include "server/login/Reception.h"

#include "server/core/Calendar.h"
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
/// What the unfinished frame of each session may hold before it counts against the budget of them all. The client's
/// requests are far smaller.
constexpr std::size_t FREE_UNREAD = 16 * 1024;
/// So that connections which each begin a frame of the greatest size and never end it cannot take all memory.
constexpr std::size_t LARGE_UNREAD_BUDGET = 8 * Frame::MAX_BODY_SIZE;
/// The requests of one session answered in a turn, before the others have theirs. The sockets are read between turns,
/// so a request that comes meanwhile waits for about twice this many of each session that has some. The client seldom
/// has more than one outstanding but for the burst after its login.
constexpr int TURN_REQUESTS = 1;
/// Output beyond which a session's requests are not read until its client has taken some.
constexpr std::size_t OUTPUT_PAUSE = 256 * 1024;

/// Guessing from many addresses is slowed by account, but never so much that the owner, who may have mistyped from an
/// address of their own, waits long.
constexpr double ACCOUNT_LONGEST_WAIT = MINUTE;
constexpr double SIGN_UP_LONGEST_WAIT = 6 * HOUR;
constexpr double LOGIN_MEMORY = 90 * DAY;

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

ByteBuffer resultCode(Result result) {
    return ByteBuffer().writeShort(static_cast<int>(result));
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

PasswordChecks::Bounds checkBounds(const ServerOptions& options) {
    const LoginLimits& limits = options.loginLimits;
    return {limits.waitingChecksPerAddress, limits.waitingChecksPerThread * std::max(1, options.passwordThreads)};
}

bool succeeded(const Outcome& outcome) {
    return ByteBuffer(outcome.reply).readUnsignedShort() == static_cast<int>(Result::Ok);
}

std::size_t largePart(std::size_t unread) {
    return unread > FREE_UNREAD ? unread - FREE_UNREAD : 0;
}

} // namespace

Reception::Reception(Game& game)
    : game_(game), checks_(game.options().passwordThreads, game.options().cheapHashing, checkBounds(game.options())),
      addressTries_({.freeTries = game.options().loginLimits.freeTriesPerAddress}), pairTries_(Pace{}),
      accountTries_({.longestWait = ACCOUNT_LONGEST_WAIT}), changeTries_(Pace{}),
      signUps_({.freeTries = game.options().loginLimits.freeSignupsPerAddress,
                .firstWait = MINUTE,
                .longestWait = SIGN_UP_LONGEST_WAIT,
                .memory = DAY}),
      loggedIn_(LOGIN_MEMORY) {
    startCryptography();
    // Straight on the store: a transaction would move the game's time past the work that is still to catch up.
    Transaction opening(game_, 0);
    auto& keys = game_.store().edit<ServerKeys>();
    if (keys.sealingKey.empty()) {
        keys.sealingKey = makeSealingKey();
    }
    sealingKey_ = keys.sealingKey;
    publicKey_ = publicHalf(sealingKey_);
    appointOperators(opening.view(WORLD));
    opening.commit();
}

std::string Reception::publicKey() const {
    return toHex(publicKey_);
}

SessionId Reception::open(std::string address) {
    const auto [place, isNew] = sessions_.try_emplace(SessionId{++lastSessionId_});
    place->second.address = std::move(address);
    return place->first;
}

Session* Reception::find(SessionId id) {
    const auto session = sessions_.find(id);
    return session != sessions_.end() ? &session->second : nullptr;
}

void Reception::feed(SessionId id, std::span<const std::uint8_t> bytes) {
    Session* session = find(id);
    if (!session || !session->isOpen) {
        return;
    }
    const std::size_t unread = session->unreadSize + bytes.size();
    const std::size_t growth = largePart(unread) - largePart(session->unreadSize);
    if (growth > 0 && largeUnread_ + growth > LARGE_UNREAD_BUDGET) {
        session->isOpen = false;
        session->incoming = {};
        setUnreadSize(*session, 0);
        note(id, *session);
        return;
    }
    session->incoming.feed(bytes);
    session->readerGrew = session->readerGrew || unread > FREE_UNREAD;
    setUnreadSize(*session, unread);
    queueUnread(id, *session);
}

void Reception::setUnreadSize(Session& session, std::size_t size) {
    largeUnread_ = largeUnread_ - largePart(session.unreadSize) + largePart(size);
    session.unreadSize = size;
}

void Reception::queueUnread(SessionId id, Session& session) {
    if (!std::exchange(session.hasUnreadBytes, true)) {
        unread_.push_back(id);
    }
}

void Reception::close(SessionId id) {
    if (Session* session = find(id)) {
        session->isOpen = false;
        setUnreadSize(*session, 0);
        note(id, *session);
        sessions_.erase(id);
        ready_.erase(id);
    }
}

std::vector<SessionId> Reception::takeReady() {
    std::vector<SessionId> ready(ready_.begin(), ready_.end());
    ready_.clear();
    return ready;
}

bool Reception::answerTurn() {
    // What has just arrived goes before what is left from earlier turns, so that one session's backlog holds up a
    // request that comes meanwhile by less than one turn.
    std::vector<SessionId> turn = std::exchange(unread_, {});
    std::ranges::move(std::exchange(backlogged_, {}), std::back_inserter(turn));
    for (const SessionId id : turn) {
        if (Session* session = find(id)) {
            session->hasUnreadBytes = false;
            answer(id, *session);
        }
    }
    return endPasswordChecks() || !unread_.empty() || !backlogged_.empty();
}

bool Reception::takesInput(const Session& session) const {
    return session.isOpen && !session.hasWaitingRequests && !session.passwordCheck &&
           session.outputSize() < OUTPUT_PAUSE;
}

Bytes Reception::take(SessionId id) {
    Session* session = find(id);
    if (!session) {
        return {};
    }
    Bytes taken = std::exchange(session->outgoing, {});
    session->taken = taken.size();
    if (session->waitsForOutput && session->outputSize() < OUTPUT_PAUSE) {
        session->waitsForOutput = false;
        if (!std::exchange(session->hasUnreadBytes, true)) {
            backlogged_.push_back(id);
        }
    }
    return taken;
}

void Reception::answer(SessionId id, Session& session) {
    // Its requests would only pile up replies that its client does not take.
    if (session.outputSize() >= OUTPUT_PAUSE) {
        session.waitsForOutput = true;
        session.hasWaitingRequests = true;
        return;
    }
    session.hasWaitingRequests = false;
    try {
        int answered = 0;
        if (auto waiting = std::exchange(session.waitingForTimedWork, std::nullopt)) {
            receive(id, session, *waiting);
            ++answered;
        }
        for (std::optional<Frame> frame; session.isOpen && !session.passwordCheck && !session.waitingForTimedWork &&
                                         (frame = session.incoming.next());) {
            setUnreadSize(session, session.unreadSize - Frame::HEADER_SIZE - frame->body.size());
            ++session.framesRead;
            receive(id, session, *frame);
            if (session.waitingForTimedWork) {
                break;
            }
            // With bytes left there may be more whole frames; only the next turn finds out.
            if (++answered == TURN_REQUESTS && session.isOpen && session.unreadSize > 0) {
                session.hasWaitingRequests = true;
                session.hasUnreadBytes = true;
                backlogged_.push_back(id);
                break;
            }
        }
    } catch (const WireError&) {
        session.isOpen = false;
    } catch (const std::exception& error) {
        game_.reportFault(error.what());
        session.isOpen = false;
    }
    if (session.isOpen && session.waitingForTimedWork && !std::exchange(session.hasWaitingRequests, true)) {
        session.hasUnreadBytes = true;
        backlogged_.push_back(id);
    }
    // Gives back the room of a large frame once it has been read.
    if (session.readerGrew && session.unreadSize == 0) {
        session.incoming = {};
        session.readerGrew = false;
    }
    note(id, session);
}

void Reception::receive(SessionId id, Session& session, const Frame& frame) {
    if (frame.kind == FrameKind::KeepAlive) {
        constexpr std::size_t BEFORE_CLOCK = 8;
        ByteBuffer ping(frame.body);
        ping.readBytes(BEFORE_CLOCK);
        session.push(Channel::KeepAlive, ByteBuffer().writeInt(ping.readInt()));
        return;
    }
    expect(frame.kind == FrameKind::Request, "only a server sends such a frame");
    if (!answerLoginStep(id, session, frame)) {
        answerGameRequest(id, session, frame);
    }
}

bool Reception::answerLoginStep(SessionId id, Session& session, const Frame& frame) {
    if (asksFor(frame, Port::Settings, VERSION_REQUEST)) {
        session.reply(frame, resultCode(Result::Ok).writeUTF(game_.options().version));
        return true;
    }
    switch (static_cast<Port>(frame.port)) {
    case Port::CertifyCode:
        session.certifyCode = randomCode();
        session.reply(frame, ByteBuffer().writeInt(*session.certifyCode));
        break;
    case Port::VisitorId: session.reply(frame, resultCode(Result::Ok).writeUTF(randomToken())); break;
    case Port::UserCheck: checkUser(id, session, frame); break;
    case Port::RandomName:
        expect(session.stage >= Stage::Checked, "no user check");
        deliver(game_.attempt(WORLD, [](Context& world) { world.reply().writeUTF(freeName(world, "")); }), session,
                frame);
        break;
    case Port::NewCommander: createCommander(session, frame); break;
    case Port::Login: logIn(id, session, frame); break;
    case Port::LoginRecord: sendLoginRecord(session, frame); break;
    default: return false;
    }
    return true;
}

void Reception::answerGameRequest(SessionId id, Session& session, const Frame& frame) {
    expect(session.stage >= Stage::Loaded, "a request before the login");
    if (setsPassword(static_cast<Port>(frame.port), frame.body)) {
        setPassword(id, session, frame);
        return;
    }
    const auto outcome = game_.answer(session.commanderId, static_cast<Port>(frame.port), ByteBuffer(frame.body));
    if (!outcome) {
        session.waitingForTimedWork = frame;
        return;
    }
    deliver(*outcome, session, frame);
    if (asksFor(frame, Port::Player, WORLD_CHAT_LOG_REQUEST)) {
        session.startListening();
    }
}

void Reception::checkUser(SessionId id, Session& session, const Frame& frame) {
    const auto content = unseal(frame.body, sealingKey_, publicKey_);
    expect(content.has_value(), "not sealed to this server");
    ByteBuffer check(*content);
    expect(check.readInt() == std::exchange(session.certifyCode, std::nullopt), "wrong certify code");
    const std::string credential = check.readUTF();
    session.stage = Stage::Greeting;
    session.commanderId = 0;
    if (auto withPassword = passwordCredential(credential)) {
        checkPassword(id, session, frame, std::move(*withPassword));
    } else {
        signUp(session, frame, credential);
    }
}

/// One in the same process is the embedded game's own player, who is never limited.
void Reception::signUp(Session& session, const Frame& request, const std::string& credential) {
    if (!session.address.empty() && opensNewAccount(game_.store(), credential)) {
        const double now = game_.seconds();
        if (!signUps_.allows(session.address, now)) {
            turnAway(session, request, Result::DailyLimit);
            return;
        }
        signUps_.count(session.address, now);
    }
    admit(session, request, [&](Context& world) { return openAccount(world, credential); });
}

void Reception::checkPassword(SessionId id, Session& session, const Frame& request, PasswordCredential credential) {
    // A limited name is turned away at once, whether it exists or not, and before its password is compared.
    const double now = game_.seconds();
    const std::string& address = session.address;
    const std::string pair = address + '\n' + credential.user;
    const bool isTrusted = addressTries_.counted(address) == 0 || loggedIn_.find(pair);
    if (!addressTries_.allows(address, now) || !pairTries_.allows(pair, now) ||
        (!isTrusted && !accountTries_.allows(credential.user, now))) {
        turnAway(session, request);
        return;
    }
    const auto accountId = accountOfUser(game_.store(), credential.user);
    std::string hash = accountId ? game_.store().read<Account>(*accountId).passwordHash : "";
    if (!checks_.start(static_cast<int>(id), address, {.hash = hash, .password = std::move(credential.password)})) {
        turnAway(session, request, Result::ServerFault);
        return;
    }
    addressTries_.count(address, now);
    pairTries_.count(pair, now);
    accountTries_.count(credential.user, now);
    session.passwordCheck = {Frame{request.kind, request.port, request.serial, {}}, hash, accountId, credential.user};
}

void Reception::setPassword(SessionId id, Session& session, const Frame& request) {
    PasswordChecks::Job job;
    const Outcome checked = game_.attempt(
        session.commanderId, [&](Context& commander) { job = preparePassword(commander, ByteBuffer(request.body)); });
    if (!succeeded(checked)) {
        deliver(checked, session, request);
        return;
    }
    // Every change counts, so that nobody can have passwords hashed at will by going back and forth between two.
    const std::string account = std::to_string(session.accountId);
    const bool isChange = job.hash.has_value();
    const double now = game_.seconds();
    if (isChange && !changeTries_.allows(account, now)) {
        session.reply(request, resultCode(Result::WrongPassword));
        return;
    }
    std::optional<std::string> hash = job.hash;
    if (!checks_.start(static_cast<int>(id), session.address, std::move(job))) {
        session.reply(request, resultCode(Result::ServerFault));
        return;
    }
    if (isChange) {
        changeTries_.count(account, now);
    }
    session.passwordCheck = {request, std::move(hash)};
}

bool Reception::endPasswordChecks() {
    const auto done = checks_.takeDone();
    for (const PasswordChecks::Done& one : done) {
        const SessionId id{one.ticket};
        Session* session = find(id);
        if (!session || !session->passwordCheck) {
            continue;
        }
        const Session::PasswordCheck check = *std::exchange(session->passwordCheck, std::nullopt);
        if (session->isOpen && check.request.port == static_cast<int>(Port::UserCheck)) {
            endPasswordCheck(*session, check, one.matches);
        } else if (session->isOpen) {
            endSettingPassword(*session, check, one);
        }
        if (session->unreadSize > 0) {
            queueUnread(id, *session);
        }
        note(id, *session);
    }
    return !done.empty();
}

void Reception::endPasswordCheck(Session& session, const Session::PasswordCheck& check, bool matches) {
    // The password may have changed while it was compared.
    const auto accountId = accountOfUser(game_.store(), check.user);
    if (!matches || accountId != check.accountId ||
        game_.store().read<Account>(*accountId).passwordHash != check.hash) {
        turnAway(session, check.request);
        return;
    }
    const std::string pair = session.address + '\n' + check.user;
    addressTries_.refund(session.address);
    pairTries_.forgive(pair);
    accountTries_.forgive(check.user);
    loggedIn_.touch(pair, game_.seconds()) = true;
    admit(session, check.request, [&](Context&) { return accountId; });
}

void Reception::endSettingPassword(Session& session, const Session::PasswordCheck& check,
                                   const PasswordChecks::Done& done) {
    deliver(game_.attempt(session.commanderId,
                          [&](Context& commander) {
                              storePassword(commander, ByteBuffer(check.request.body), check.hash, done);
                          }),
            session, check.request);
}

void Reception::admit(Session& session, const Frame& request, const std::function<std::optional<int>(Context&)>& open) {
    std::optional<int> accountId;
    Account account;
    deliver(game_.run(WORLD, [&](Context& world) {
        accountId = open(world);
        if (accountId && world.options().sample && world.store().read<Account>(*accountId).commanderId == 0) {
            enlist(game_, world, *accountId, freeName(world, "Aurora"), PORTRAITS[2]);
        }
        account = world.store().read<Account>(accountId.value_or(0));
    }));
    if (!accountId) {
        turnAway(session, request);
        return;
    }
    session.stage = Stage::Checked;
    session.accountId = *accountId;
    session.loginCode = randomToken();
    ByteBuffer answer;
    answer.writeUTF("").writeUTF("").writeUTF(session.loginCode).writeInt(account.commanderId).writeUTF(account.user);
    session.reply(request, answer);
}

void Reception::turnAway(Session& session, const Frame& request, Result why) {
    const std::string text = game_.text(RESULT_TEXTS + static_cast<int>(why));
    session.send({FrameKind::ErrorText, request.port, request.serial, ByteBuffer().writeUTF(text).bytes()});
    session.isOpen = false;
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

void Reception::logIn(SessionId id, Session& session, const Frame& frame) {
    ByteBuffer request(frame.body);
    expectLoginCode(session, request);
    const int commanderId = game_.store().read<Account>(session.accountId).commanderId;
    expect(commanderId != 0, "no commander yet");
    if (const auto earlier = byCommander_.find(commanderId); earlier != byCommander_.end()) {
        const SessionId earlierId = earlier->second;
        Session& earlierSession = *find(earlierId);
        earlierSession.dismiss(Dismissal::LoggedInElsewhere);
        note(earlierId, earlierSession);
    }
    session.stage = Stage::LoggedIn;
    session.commanderId = commanderId;
    note(id, session);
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
        if (const auto listed = byCommander_.find(commanderId); listed != byCommander_.end()) {
            const SessionId id = listed->second;
            Session& session = *find(id);
            session.dismiss(reason);
            note(id, session);
        }
    }
}

void Reception::push(const std::deque<PendingPush>& pushes) {
    for (const PendingPush& pending : pushes) {
        if (const auto listed = byCommander_.find(pending.commanderId); listed != byCommander_.end()) {
            const SessionId id = listed->second;
            Session& session = *find(id);
            session.push(pending.channel, pending.body);
            note(id, session);
        }
    }
}

void Reception::note(SessionId id, Session& session) {
    ready_.insert(id);
    const bool isOnline = session.isOpen && session.stage >= Stage::LoggedIn;
    if (session.listedAs != 0 && (!isOnline || session.listedAs != session.commanderId)) {
        if (const auto listed = byCommander_.find(session.listedAs);
            listed != byCommander_.end() && listed->second == id) {
            byCommander_.erase(listed);
            game_.online.erase(session.listedAs);
        }
        session.listedAs = 0;
    }
    if (isOnline && session.listedAs == 0) {
        byCommander_[session.commanderId] = id;
        game_.online.insert(session.commanderId);
        session.listedAs = session.commanderId;
    }
}

} // namespace ironshoal::server
