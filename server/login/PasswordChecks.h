/// Password work aside, so that the slow hash holds up nobody else.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ironshoal::server {

/// Each thread of the checks hands its work to a worker process of its own, started when the checks start: the hash
/// maps and unmaps a large block each time, which threads of one process would take turns at, and processes need not.
/// A worker is a small program of its own, `ironshoal-password-worker`, not a copy of the server: the server has
/// threads when it starts one, and keys that a worker has no business holding.
class PasswordChecks {
public:
    /// What one job does: compares a password with a hash, hashes a new password, or both.
    struct Job {
        /// Compared with `password` when set. An empty hash, as for a user who does not exist, is compared with one of
        /// a password that nobody knows, so that the answer takes as long either way.
        std::optional<std::string> hash;
        std::string password;
        /// Hashed when set, unless the comparison failed.
        std::optional<std::string> newPassword;
    };

    struct Done {
        int ticket = 0;
        /// True when nothing was compared.
        bool matches = false;
        std::string newHash;
        /// The work could not be done, such as for too little memory to hash or compare: nothing was compared or
        /// hashed, and nothing is known of the password.
        bool failed = false;
    };

    /// How many jobs may wait, from their start until `takeDone` hands them over.
    struct Bounds {
        int perOwner = 2;
        int whole = 64;
    };

    struct Settings {
        /// With none, `start` does the work at once, and no worker is started.
        int threads = 0;
        /// As for `hashPassword`.
        bool cheaply = false;
        Bounds bounds;
        /// The worker's program; the one beside this program's own file when empty.
        std::string workerProgram;
        /// Hashes where no worker does; `hashPassword` when empty.
        std::function<std::string(std::string_view password, bool cheaply)> hashInPlace;
        /// Compares where no worker does, or where one could not; `matchesPassword` when empty.
        std::function<bool(const std::string& hash, std::string_view password)> compareInPlace;
    };

    /// Why `start` turned a job away.
    enum class Refusal { None, OwnerBusy, AllBusy };

    explicit PasswordChecks(Settings settings);
    ~PasswordChecks();
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;

    /// Called from a thread of the checks whenever one is done; may be empty. Safe to set at any time: once it returns,
    /// the one before is no longer being called.
    void setOnDone(std::function<void()> onDone);

    /// Anything but `Refusal::None`, and nothing is done, when the owner (such as an address) or everyone together
    /// already has as many jobs waiting as they may.
    Refusal start(int ticket, const std::string& owner, Job job);
    /// The jobs that have ended since the last call.
    std::vector<Done> takeDone();

    /// The ids of the worker processes that are running, such as for watching them.
    std::vector<int> workerProcesses() const;

private:
    class Worker;

    struct Queued {
        int ticket = 0;
        std::string owner;
        Job job;
    };

    Done work(const Queued& queued, Worker& worker);
    void serve(Worker& worker);
    void tellDone();

    const Bounds bounds_;
    /// Held by whichever thread works in place.
    std::mutex inPlace_;
    std::once_flag madeUnknownHash_;
    std::string unknownHash_;
    std::mutex mutex_;
    std::deque<Queued> jobs_;
    std::vector<std::pair<std::string, Done>> done_;
    std::map<std::string, int> waitingOf_;
    int waiting_ = 0;
    /// Counts the queued jobs, one for each, and tells the threads to end. A thread polls them beside its worker's
    /// socket, so that a worker that ends while its thread waits for work is reaped and replaced at once.
    int jobsQueued_ = -1;
    int ending_ = -1;
    /// Apart, so that a thread that tells of its job holds up neither the game's thread nor the other jobs.
    std::mutex onDoneMutex_;
    std::function<void()> onDone_;
    /// One for each thread, or one that works in place when there are none. Outlive the threads.
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<std::jthread> threads_;
};

/// The machine's cores less the one that answers the requests, and at least one.
int defaultPasswordThreads();

} // namespace ironshoal::server
