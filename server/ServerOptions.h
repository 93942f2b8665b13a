/// How a stand-in server is set up.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Edition.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal::server {

/// A signed package that the update service offers; see `makePackage`.
struct UpdatePackage {
    std::string version;
    Bytes content;
};

/// How long a turn of requests may hold the game thread, once it has answered one, before the sockets are read again.
inline constexpr std::chrono::microseconds TURN_TIME{2000};
/// What a request costs the game thread besides its answer: the host reads it and writes its reply between turns,
/// which on loopback takes several times as long as most answers. A turn counts it against its time, so that the
/// sockets are read again within about that time rather than after as long again for each answer. A session's use of
/// the thread does not: one who asks every few milliseconds, each time with a read and a write of his own, would then
/// have used more than his share beside a thousand that pipeline, and wait behind them.
inline constexpr std::chrono::microseconds REQUEST_OVERHEAD{20};
/// What a hosted server gives timed work at a turn: a new day for thousands of commanders then holds nobody long.
inline constexpr std::chrono::microseconds HOSTED_TIMED_WORK_SLICE{2000};

/// What one address may do before it is made to wait, and how much password work may wait. Each wait after the free
/// ones is twice the one before.
struct LoginLimits {
    /// Failed passwords from one address, for any accounts, before the next try waits from a second up to a quarter of
    /// an hour. An address and an account together have three.
    int freeTriesPerAddress = 10;
    /// New accounts from one address before the next waits from a minute up to six hours, so that people behind one
    /// address still make a few a day.
    int freeSignupsPerAddress = 5;
    /// Password checks and hashes that one address may have waiting at once; a try beyond them is turned away.
    int waitingChecksPerAddress = 2;
    /// Those of all addresses together, for each thread that does them.
    int waitingChecksPerThread = 20;
};

struct ServerOptions {
    /// The database file, made when it is missing. With none, everything is kept in memory.
    std::string database;
    /// Decides the world, its computer-run commanders and all luck. A database keeps the seed that it was made with.
    std::uint64_t seed = 1;
    /// The language of the mails, notices and error texts that the server writes.
    Edition edition = Edition::English;
    /// Every new account comes with the developed sample base, and so skips commander creation.
    bool sample = false;
    /// Whether rivals attack people's bases of their own accord. Tests that let hours pass want peace.
    bool raids = true;
    /// New commanders begin with the intro and the guide, as they do in both programs. Otherwise they are past it.
    bool guided = false;
    /// Hashes passwords with the least effort that the library allows. For tests only.
    bool cheapHashing = false;
    /// The threads that compare and hash passwords, each with a worker process of its own. With none, the game's own
    /// thread does, as tests on a turned clock want; a hosted server takes the machine's cores less one then.
    int passwordThreads = 0;
    /// Hashes a password where no worker does; `hashPassword` when empty. Tests give one that fails.
    std::function<std::string(std::string_view password, bool cheaply)> hashInPlace;
    /// The same for comparing one with a hash; `matchesPassword` when empty.
    std::function<bool(const std::string& hash, std::string_view password)> compareInPlace;
    /// The workers' program; the one beside this program's own file when empty. Tests name one that fails.
    std::string passwordWorker;
    /// The server inside the desktop game. Its one player dials it on loopback, and a connection from there is that
    /// player's, whom the limits of the login never hold.
    bool embedded = false;
    /// How long timed work may hold the game thread between turns of requests, once it has done one piece. With none,
    /// all that is due is done at once, as tests on a turned clock want.
    std::optional<std::chrono::microseconds> timedWorkSlice;
    LoginLimits loginLimits;
    /// The output that all sessions may hold together for clients that are slow to take it. From half of it on, those
    /// that hold the most have no turns until their clients have taken some; past it, the largest is ended.
    std::size_t heldOutputLimit = 64 << 20;
    /// The names of the commanders who may use the operator's commands. Only those who exist at the start count.
    std::vector<std::string> operators;
    /// The client version that is current.
    std::string version = "1.1.3";
    /// In the order in which they apply.
    std::vector<UpdatePackage> packages;
    /// Hears of defects in the server's own rules. With none, they go to `reportFault`, or to stderr when hosted.
    std::function<void(const std::string&)> onFault;
};

} // namespace ironshoal::server
