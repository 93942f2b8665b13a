/*
 * Takes the bytes that clients send, cuts them into frames and answers them: first the steps of a
 * login, then the game's requests. `feed` only stores bytes and asks for a turn; `answerTurn`
 * picks a session, and `receive` leads its frame to a login step or to the game. Password work
 * goes out through `checks_` and comes back in `endPasswordChecks`, so its answer is sent in a
 * later step than the one that read the request. `note` follows a change to a session: it marks
 * the session for the host, bounds the output held and keeps the list of who is online.
 */
#include "server/login/Reception.h"

#include "server/core/Calendar.h"
#include "server/core/Secrets.h"
#include "server/core/Words.h"
#include "server/login/Accounts.h"
#include "server/login/LoginRecord.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"

#include <array>
#include <cmath>
#include <limits>

namespace ironshoal::server {
namespace {

using Stage = Session::Stage;

constexpr std::uint8_t VERSION_REQUEST = 5;
// The same number as the version request; the port tells the two apart, which is why `asksFor`
// compares both.
constexpr std::uint8_t WORLD_CHAT_LOG_REQUEST = 5;
/// What the unfinished frame of each session may hold before it counts against the budget of them all. The client's
/// requests are far smaller.
constexpr std::size_t FREE_UNREAD = 16 * 1024;
/// So that connections which each begin a frame of the greatest size and never end it cannot take all memory.
constexpr std::size_t LARGE_UNREAD_BUDGET = 8 * Frame::MAX_BODY_SIZE;

/// The texts with which a limit turns a login away: what it is, and when to try again.
constexpr int TEXT_TOO_MANY_TRIES = 604020;
constexpr int TEXT_TOO_MANY_SIGN_UPS = 604021;
constexpr int TEXT_ADDRESS_BUSY = 604022;
constexpr int TEXT_SERVER_BUSY = 604023;
/// A wait, in the unit that suits it, rounded up: one and many of each.
constexpr int TEXT_ONE_SECOND = 604024;
constexpr int TEXT_SECONDS = 604025;
constexpr int TEXT_ONE_MINUTE = 604026;
constexpr int TEXT_MINUTES = 604027;
constexpr int TEXT_ONE_HOUR = 604028;
constexpr int TEXT_HOURS = 604029;

// Made once, when the store holds none. Another key would change what `publicKey` returns, and a
// credential sealed to the former one could not be opened any more.
struct ServerKeys {
    static constexpr auto KIND = "keys";
    Bytes sealingKey;
    STORED_FIELDS(sealingKey)
};

// For breaches of the protocol only: `answer` catches the error and closes the session without a
// reply. What an honest player can run into, such as a name already taken, needs a result code or
// a text instead.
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
    // Exactly `Checked`, not later: once `logIn` has moved the stage on, the code no longer serves
    // on this session. Reading it also leaves the request at the field that follows.
    expect(session.stage == Stage::Checked && request.readUTF() == session.loginCode, "wrong login code");
}

ByteBuffer resultCode(Result result) {
    return ByteBuffer().writeShort(static_cast<int>(result));
}

// A given name is kept when it is free, and an empty one is replaced from the start. Twenty
// invented names are tried; if the twentieth is taken too, the numbered name ends the search.
std::string freeName(Context& world, std::string name) {
    // Numbers make room when the invented names run out.
    constexpr int TRIES = 20;
    for (int tries = 0; name.empty() || commanderNamed(world, name); ++tries) {
        if (tries == TRIES) {
            return firstFreeNumbered(world, "Cadet", TRIES);
        }
        name = inventName(world.dice());
    }
    return name;
}

// Overwrites whatever commander the account had, so the callers first make sure that its
// `commanderId` is 0, which stands for none.
void enlist(Game& game, Context& world, int accountId, const std::string& name, const std::string& portrait) {
    const int id = game.addCommander(
        world, [&](Context& commander) { commander.state<Profile>() = {.name = name, .portrait = portrait}; });
    world.store().edit<Account>(accountId).commanderId = id;
}

/// Only those who exist can be appointed, so that nobody gains the right by taking a name.
void appointOperators(Context& world) {
    for (const int id : world.store().ids<Profile>()) {
        auto& profile = world.store().edit<Profile>(id);
        // Set either way, so that a name taken off the options loses the right at the next start.
        profile.isOperator = std::ranges::count(world.options().operators, profile.name) > 0;
    }
}

// The bound for everyone grows with the threads: 4 checks for each of 3 threads let 12 wait. With
// no threads the factor is still 1, since a bound of 0 would have `start` refuse every job.
PasswordChecks::Settings checkSettings(const ServerOptions& options) {
    const LoginLimits& limits = options.loginLimits;
    return {.threads = options.passwordThreads,
            .cheaply = options.cheapHashing,
            .bounds = {limits.waitingChecksPerAddress,
                       limits.waitingChecksPerThread * std::max(1, options.passwordThreads)},
            .workerProgram = options.passwordWorker,
            .hashInPlace = options.hashInPlace,
            .compareInPlace = options.compareInPlace};
}

/// How long to wait, in words: rounded up to whole seconds under a minute, to minutes under an hour, else to hours.
std::string waitInWords(const Game& game, double seconds) {
    struct Unit {
        double size;
        int one;
        int many;
    };
    constexpr std::array<Unit, 3> UNITS = {{{1, TEXT_ONE_SECOND, TEXT_SECONDS},
                                            {MINUTE, TEXT_ONE_MINUTE, TEXT_MINUTES},
                                            {HOUR, TEXT_ONE_HOUR, TEXT_HOURS}}};
    // The bounds belong to the smaller unit: 60 seconds stay "60 seconds", while 61 round up to 2
    // minutes; 3600 give 60 minutes and 3601 give 2 hours.
    const Unit& unit = seconds <= MINUTE ? UNITS[0] : seconds <= HOUR ? UNITS[1] : UNITS[2];
    const auto count = std::max(1, static_cast<int>(std::ceil(seconds / unit.size)));
    return count == 1 ? game.text(unit.one) : game.text(unit.many, {std::to_string(count)});
}

// Only for outcomes whose reply begins with a result code. It reads from a buffer of its own, so
// the reply can still be delivered whole afterwards.
bool succeeded(const Outcome& outcome) {
    return ByteBuffer(outcome.reply).readUnsignedShort() == static_cast<int>(Result::Ok);
}

// What a session counts against the common budget: 20 KiB unread count as 4, and 16 KiB or less as
// nothing.
std::size_t largePart(std::size_t unread) {
    return unread > FREE_UNREAD ? unread - FREE_UNREAD : 0;
}

} // namespace

Reception::Reception(Game& game)
    : game_(game), turns_(game.options().heldOutputLimit), checks_(checkSettings(game.options())),
      limits_(game.options().loginLimits) {
    startCryptography();
    // Straight on the store, at no time of the game's: the keys and the operators are the server's own, no rule's,
    // and nobody's timed work is done for them.
    Transaction opening(game_, 0);
    auto& keys = game_.store().edit<ServerKeys>();
    // A key that is already stored must stay, so only an empty one is filled.
    if (keys.sealingKey.empty()) {
        keys.sealingKey = makeSealingKey();
    }
    sealingKey_ = keys.sealingKey;
    publicKey_ = publicHalf(sealingKey_);
    appointOperators(opening.view(WORLD));
    opening.commit();
}

// Counts upward and begins again at 1 rather than overflow; after 7, with 8 in use, comes 9.
// Counting on matters beyond uniqueness: the id is also the ticket of a password check, and if a
// closed session's id were given out again at once, a late result could meet the check of a
// stranger.
SessionId nextSessionId(SessionId last, const std::function<bool(SessionId)>& isInUse) {
    auto id = static_cast<int>(last);
    do {
        id = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    } while (isInUse(SessionId{id}));
    return SessionId{id};
}

std::string Reception::publicKey() const {
    return toHex(publicKey_);
}

SessionId Reception::open(std::string address) {
    lastSessionId_ = nextSessionId(lastSessionId_, [this](SessionId id) { return sessions_.contains(id); });
    const auto place = sessions_.try_emplace(lastSessionId_).first;
    // The player of the game around an embedded server dials it on loopback, and is its own.
    if (game_.options().embedded && isLoopback(address)) {
        address.clear();
    }
    place->second.address = std::move(address);
    return place->first;
}

// Null once `close` has erased the session. One that has merely ended, with `isOpen` false, is
// still found, so that its last output can be taken.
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
    // Only the part beyond the free allowance counts: going from 10 KiB to 20 KiB adds 4. A
    // session that stays within its allowance adds 0 and is let through even when the budget is
    // used up.
    const std::size_t growth = largePart(unread) - largePart(session->unreadSize);
    if (growth > 0 && largeUnread_ + growth > LARGE_UNREAD_BUDGET) {
        // Ended without a reply. The buffer is emptied and its size set to 0, which gives its
        // share of the budget back to the others at once.
        session->isOpen = false;
        session->incoming = {};
        setUnreadSize(*session, 0);
        note(id, *session);
        return;
    }
    session->incoming.feed(bytes);
    // Remembered until everything is read, when `answer` replaces the reader to free its memory.
    session->readerGrew = session->readerGrew || unread > FREE_UNREAD;
    setUnreadSize(*session, unread);
    turns_.arrive(id, *session);
}

// The only place that may change `unreadSize`: it takes the old share out of `largeUnread_` and
// puts the new one in, so that the total stays the sum over all sessions.
void Reception::setUnreadSize(Session& session, std::size_t size) {
    largeUnread_ = largeUnread_ - largePart(session.unreadSize) + largePart(size);
    session.unreadSize = size;
}

void Reception::close(SessionId id) {
    if (Session* session = find(id)) {
        // Its answer will reach nobody: the try counts as it stands.
        if (const auto& check = session->passwordCheck;
            check && check->request.port == static_cast<int>(Port::UserCheck)) {
            // A check whose result has been handled is no longer in `passwordCheck`, so no try is
            // settled twice.
            limits_.passwordDiffered(session->address, check->user);
        }
        // Marked as ended before `note`, which then takes the session off the list of those
        // online; erasing it first would leave an entry that leads nowhere. `ready_` is cleared of
        // the id last, because `note` has just put it there.
        session->isOpen = false;
        setUnreadSize(*session, 0);
        note(id, *session);
        turns_.forget(id, *session);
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
    // A request at a time from the session that has used the thread least of late, so that one that sends many holds
    // up one that sends a few by no more than a turn. What the host does for each between turns counts too.
    const auto start = Turns::Clock::now();
    int answered = 0;
    // The time is looked at between requests only, so one that has begun runs to its end. Each
    // answered request is charged a fixed overhead on top of the time measured: were that 1 unit
    // and the turn 10, five requests would leave 5 units for the measured time.
    while (Turns::Clock::now() - start + answered * REQUEST_OVERHEAD < TURN_TIME) {
        const std::optional<SessionId> id = turns_.next();
        if (!id) {
            break;
        }
        Session* session = find(*id);
        // The queue may name a session that has since closed, ended or begun to wait for
        // something. It is passed over and not counted as answered.
        if (!session || !session->isOpen || session->flow != Flow::Queued || turns_.holds(*session)) {
            continue;
        }
        // A turn that finds no whole frame, nor a request that waits, answers nothing.
        const bool hasRequest = session->waitingForTimedWork || session->incoming.holdsFrame();
        const auto began = Turns::threadTime();
        const bool hasMore = answer(*id, *session);
        turns_.served(*id, *session, Turns::threadTime() - began, hasMore, hasRequest);
        ++answered;
    }
    // The checks come first in this condition so that they are ended at every call. The other way
    // round, a queue that is never empty would keep finished logins waiting. True asks the caller
    // to come again.
    return endPasswordChecks() || turns_.hasQueued();
}

bool Reception::takesInput(const Session& session) const {
    return session.isOpen && session.flow == Flow::Reading;
}

// Works for an ended session as well, which is how the text that turned a client away still
// reaches it. The new size is counted before the session is released.
Bytes Reception::take(SessionId id) {
    Session* session = find(id);
    if (!session) {
        return {};
    }
    Bytes taken = std::exchange(session->outgoing, {});
    session->taken = taken.size();
    turns_.count(id, *session);
    turns_.release(id, *session);
    return taken;
}

// Serves one request at most, and returns whether the session should get another turn.
bool Reception::answer(SessionId id, Session& session) {
    bool hasMore = false;
    try {
        // Emptied before the request is tried again, because `answerGameRequest` fills it anew
        // when the timed work is still not done.
        if (auto waiting = std::exchange(session.waitingForTimedWork, std::nullopt)) {
            // A request that waited for the timed work of those whom it sees comes before any later one.
            receive(id, session, *waiting);
            hasMore = session.unreadSize > 0;
        } else if (std::optional<Frame> frame = session.incoming.next()) {
            // Taken off before the frame is answered, so that the count is right even when
            // `receive` throws.
            setUnreadSize(session, session.unreadSize - Frame::HEADER_SIZE - frame->body.size());
            ++session.framesRead;
            receive(id, session, *frame);
            // With bytes left there may be more whole frames; only its next turn finds out.
            hasMore = session.unreadSize > 0;
        }
        // A request that waits for timed work is asked again at its next turn, and its session is not read meanwhile.
        hasMore = hasMore || session.waitingForTimedWork.has_value();
    } catch (const WireError&) {
        session.isOpen = false;
    } catch (const std::exception& error) {
        // Anything but a breach of the protocol is the server's own fault: it is reported, and it
        // costs this one session rather than the whole server.
        game_.reportFault(error.what());
        session.isOpen = false;
    }
    // Gives back the room of a large frame once it has been read.
    if (session.readerGrew && session.unreadSize == 0) {
        // Only with nothing left unread, or the beginning of the next frame would be thrown away
        // with the reader.
        session.incoming = {};
        session.readerGrew = false;
    }
    note(id, session);
    return hasMore;
}

// Keep-alives are answered at any stage, even before a login, by sending back the number that
// follows the first eight bytes.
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

// False means that the frame is no login step and belongs to the game. That includes requests on
// the settings port other than the one for the version.
bool Reception::answerLoginStep(SessionId id, Session& session, const Frame& frame) {
    if (asksFor(frame, Port::Settings, VERSION_REQUEST)) {
        session.reply(frame, resultCode(Result::Ok).writeUTF(game_.options().version));
        return true;
    }
    switch (static_cast<Port>(frame.port)) {
    case Port::CertifyCode:
        // A new code replaces the one before, and `checkUser` uses it up whether it matches or
        // not.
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
    // Taken out of the game's usual path because its hashing is done by the checks, and the reply
    // has to wait for them.
    if (setsPassword(static_cast<Port>(frame.port), frame.body)) {
        setPassword(id, session, frame);
        return;
    }
    const auto outcome =
        game_.answer(session.commanderId, static_cast<Port>(frame.port), ByteBuffer(frame.body), session.waiting);
    // Nothing has been answered yet. The whole frame is kept, and `answer` tries it again before
    // it reads any later one.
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
    // The exchange clears the code with the first try, right or wrong. A client that never asked
    // for one fails too, since an empty optional equals no number.
    expect(check.readInt() == std::exchange(session.certifyCode, std::nullopt), "wrong certify code");
    const std::string credential = check.readUTF();
    // A new check gives up what the session had reached, even a finished login. With the commander
    // at 0, the `note` that follows takes it off the list of those online.
    session.stage = Stage::Greeting;
    session.commanderId = 0;
    if (auto withPassword = passwordCredential(credential)) {
        checkPassword(id, session, frame, std::move(*withPassword));
    } else {
        signUp(session, frame, credential);
    }
}

void Reception::signUp(Session& session, const Frame& request, const std::string& credential) {
    // Only a credential that would open an account meets the sign-up limit; a known one always
    // passes here. The sign-up is counted before the account is opened, and stays counted if
    // `admit` turns it away.
    if (opensNewAccount(game_.store(), credential)) {
        const double now = game_.seconds();
        if (const double wait = limits_.signUpWait(session.address, now); wait > 0) {
            turnAwayForLimit(session, request, TEXT_TOO_MANY_SIGN_UPS, wait);
            return;
        }
        limits_.countSignUp(session.address, now);
    }
    admit(session, request, [&](Context& world) { return openAccount(world, credential); });
}

void Reception::checkPassword(SessionId id, Session& session, const Frame& request, PasswordCredential credential) {
    // A limited name is turned away at once, whether it exists or not, and before its password is compared.
    const double now = game_.seconds();
    const std::string& address = session.address;
    if (const double wait = limits_.passwordWait(address, credential.user, now); wait > 0) {
        // A wait that only tries still under way have begun may yet be taken back, should their passwords not be
        // compared: it says nothing of the passwords yet.
        if (limits_.settledPasswordWait(address, credential.user, now) > 0) {
            turnAwayForLimit(session, request, TEXT_TOO_MANY_TRIES, wait);
        } else {
            turnAwayWith(session, request, game_.text(TEXT_ADDRESS_BUSY));
        }
        return;
    }
    const auto accountId = accountOfUser(game_.store(), credential.user);
    // A user who does not exist gets an empty hash and goes through the checks like any other, so
    // that the time of the answer does not tell which names exist.
    std::string hash = accountId ? game_.store().read<Account>(*accountId).passwordHash : "";
    using enum PasswordChecks::Refusal;
    switch (checks_.start(static_cast<int>(id), addressKey(address),
                          {.hash = hash, .password = std::move(credential.password)})) {
    case None: break;
    case OwnerBusy: turnAwayWith(session, request, game_.text(TEXT_ADDRESS_BUSY)); return;
    case AllBusy: turnAwayWith(session, request, game_.text(TEXT_SERVER_BUSY)); return;
    }
    // Counted once the job is accepted, so that a refused one costs no try, and before the result
    // is known, so that tries sent side by side count against each other. The result later settles
    // it as matched, differed or not compared.
    limits_.countPassword(address, credential.user, now);
    // The request is kept without its body, as the reply needs only its port and serial. The hash
    // and the account are kept to notice a change in the meantime. With no threads the work is
    // already done here, but its result waits for `takeDone`, so this is set in time.
    session.passwordCheck = {Frame{request.kind, request.port, request.serial, {}}, hash, accountId, credential.user};
}

void Reception::setPassword(SessionId id, Session& session, const Frame& request) {
    PasswordChecks::Job job;
    // Checks the request and fills the job. Only a failure is delivered from here; on success the
    // reply comes from `endSettingPassword`, once the hash is made.
    const Outcome checked = game_.attempt(
        session.commanderId, [&](Context& commander) { job = preparePassword(commander, ByteBuffer(request.body)); });
    if (!succeeded(checked)) {
        deliver(checked, session, request);
        return;
    }
    // Every change counts, so that nobody can have passwords hashed at will by going back and forth between two.
    const bool isChange = job.hash.has_value();
    const double now = game_.seconds();
    if (isChange && limits_.changeWait(session.accountId, now) > 0) {
        session.reply(request, resultCode(Result::TooManyTries));
        return;
    }
    // Copied now, because the job is moved into the checks just below.
    std::optional<std::string> hash = job.hash;
    if (checks_.start(static_cast<int>(id), addressKey(session.address), std::move(job)) !=
        PasswordChecks::Refusal::None) {
        session.reply(request, resultCode(Result::Busy));
        return;
    }
    if (isChange) {
        limits_.countChange(session.accountId, now);
    }
    // Unlike in `checkPassword`, the body is kept: `endSettingPassword` reads the request a second
    // time.
    session.passwordCheck = {request, std::move(hash)};
}

bool Reception::endPasswordChecks() {
    const auto done = checks_.takeDone();
    for (const PasswordChecks::Done& one : done) {
        const SessionId id{one.ticket};
        Session* session = find(id);
        // A session closed in the meantime has no one to answer, and `close` has already counted
        // its try.
        if (!session || !session->passwordCheck) {
            continue;
        }
        const Session::PasswordCheck check = *std::exchange(session->passwordCheck, std::nullopt);
        const bool isUserCheck = check.request.port == static_cast<int>(Port::UserCheck);
        // Each user check is settled once: taken back when nothing was compared, counted as wrong
        // when the session has ended, and otherwise settled in `endPasswordCheck`.
        if (isUserCheck && one.failed) {
            // Nothing is known of the password: the server's own trouble costs its owner no try.
            limits_.passwordNotCompared(session->address, check.user);
        } else if (isUserCheck && !session->isOpen) {
            limits_.passwordDiffered(session->address, check.user);
        }
        if (session->isOpen && one.failed) {
            if (isUserCheck) {
                turnAwayWith(*session, check.request, game_.text(TEXT_SERVER_BUSY));
            } else {
                session->reply(check.request, resultCode(Result::ServerFault));
            }
        } else if (session->isOpen && isUserCheck) {
            endPasswordCheck(*session, check, one.matches);
        } else if (session->isOpen) {
            endSettingPassword(*session, check, one);
        }
        turns_.release(id, *session);
        note(id, *session);
    }
    return !done.empty();
}

void Reception::endPasswordCheck(Session& session, const Session::PasswordCheck& check, bool matches) {
    // The password may have changed while it was compared.
    const auto accountId = accountOfUser(game_.store(), check.user);
    // The order matters: an unknown user never matches, so once the first two tests have passed,
    // `accountId` holds a value and may be read. If the hash was replaced while the old password
    // was compared, that password is turned away although it matched.
    if (!matches || accountId != check.accountId ||
        game_.store().read<Account>(*accountId).passwordHash != check.hash) {
        limits_.passwordDiffered(session.address, check.user);
        turnAway(session, check.request);
        return;
    }
    limits_.passwordMatched(session.address, check.user, game_.seconds());
    admit(session, check.request, [&](Context&) { return accountId; });
}

// A password that differed is not sorted out here: the result goes to `storePassword` as it is,
// together with the hash that it was compared with.
void Reception::endSettingPassword(Session& session, const Session::PasswordCheck& check,
                                   const PasswordChecks::Done& done) {
    deliver(game_.attempt(session.commanderId,
                          [&](Context& commander) {
                              storePassword(commander, ByteBuffer(check.request.body), check.hash, done);
                          }),
            session, check.request);
}

// Ends both ways of a user check, with `open` finding or opening the account. Without one, the
// client is turned away.
void Reception::admit(Session& session, const Frame& request, const std::function<std::optional<int>(Context&)>& open) {
    std::optional<int> accountId;
    Account account;
    deliver(game_.run(WORLD, [&](Context& world) {
        accountId = open(world);
        if (accountId && world.options().sample && world.store().read<Account>(*accountId).commanderId == 0) {
            enlist(game_, world, *accountId, freeName(world, "Aurora"), PORTRAITS[2]);
        }
        // Read after `enlist`, so that the answer carries the id of a commander who was added just
        // above.
        account = world.store().read<Account>(accountId.value_or(0));
    }));
    if (!accountId) {
        turnAway(session, request);
        return;
    }
    session.stage = Stage::Checked;
    session.accountId = *accountId;
    // Made anew at each admission; `createCommander` and `logIn` ask for it. A commander id of 0
    // in the answer means that there is none yet, and `logIn` refuses until one is created.
    session.loginCode = randomToken();
    ByteBuffer answer;
    answer.writeUTF("").writeUTF("").writeUTF(session.loginCode).writeInt(account.commanderId).writeUTF(account.user);
    session.reply(request, answer);
}

void Reception::turnAway(Session& session, const Frame& request, Result why) {
    turnAwayWith(session, request, game_.text(RESULT_TEXTS + static_cast<int>(why)));
}

void Reception::turnAwayForLimit(Session& session, const Frame& request, int textId, double wait) {
    turnAwayWith(session, request, game_.text(textId, {waitInWords(game_, wait)}));
}

// The text goes into the output before the session ends, and `take` still hands it over. It bears
// the port and serial of the request that it answers.
void Reception::turnAwayWith(Session& session, const Frame& request, const std::string& text) {
    session.send({FrameKind::ErrorText, request.port, request.serial, ByteBuffer().writeUTF(text).bytes()});
    session.isOpen = false;
}

void Reception::createCommander(Session& session, const Frame& frame) {
    ByteBuffer request(frame.body);
    expectLoginCode(session, request);
    const std::string name = request.readUTF();
    const std::string portrait = request.readUTF();
    // The checks and the enlisting share one attempt, so nobody can take the name between them.
    // The first check that fails decides the result.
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
    // The earlier session is never this one: the user check that made the login code took this
    // session off the list.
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
    // Run on their own before the record is written, so that it shows what the hooks have changed.
    deliver(game_.run(session.commanderId, [this](Context& commander) { game_.runLoginHooks(commander); }));
    deliver(game_.run(session.commanderId, [](Context& commander) { writeLoginRecord(commander.reply(), commander); }),
            session, frame);
    // Only now, with the record in the output, are the game's requests let through.
    session.stage = Stage::Loaded;
}

// For work that nobody asked for: the pushes and dismissals go out, and the reply is dropped.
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
    // Last of all, so that those who are dismissed are first sent the pushes of the same outcome.
    for (const auto& [commanderId, reason] : outcome.dismissals) {
        if (const auto listed = byCommander_.find(commanderId); listed != byCommander_.end()) {
            const SessionId id = listed->second;
            Session& session = *find(id);
            session.dismiss(reason);
            note(id, session);
        }
    }
}

// A push for a commander with no listed session is dropped.
void Reception::push(const std::deque<PendingPush>& pushes) {
    for (const PendingPush& pending : pushes) {
        if (const auto listed = byCommander_.find(pending.commanderId); listed != byCommander_.end()) {
            // Copied, because `note` may erase the entry that `listed` points to. The session
            // itself is sure to be found, since `close` takes it off the list before erasing it.
            const SessionId id = listed->second;
            Session& session = *find(id);
            session.push(pending.channel, pending.body);
            note(id, session);
        }
    }
}

void Reception::note(SessionId id, Session& session) {
    ready_.insert(id);
    turns_.count(id, session);
    // Pushes can still pile up for those that take nothing: past the bound of all, the largest goes.
    while (const auto largest = turns_.largestOverLimit()) {
        // This may be the very session being noted, so whether it is online is worked out only
        // after the loop. The inner `note` counts the emptied output and takes the ended session
        // off the list.
        Session& ended = *find(*largest);
        ended.isOpen = false;
        ended.outgoing.clear();
        ended.heldPushes.clear();
        note(*largest, ended);
    }
    const bool isOnline = session.isOpen && session.stage >= Stage::LoggedIn;
    // Unlists a session that has ended or fallen back to an earlier stage, and also one whose
    // commander has changed, which may then be listed anew below.
    if (session.listedAs != 0 && (!isOnline || session.listedAs != session.commanderId)) {
        // Another session may have taken over the commander in the meantime; its entry and its
        // mark as online must stay.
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
