#include "server/login/PasswordChecks.h"

#include "base/Resources.h"
#include "server/core/Secrets.h"
#include "server/login/PasswordWork.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>

extern char** environ;

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using namespace password_work;

/// A worker that has not answered by then is taken for stuck: a hash takes a tenth of a second on a quiet machine.
constexpr auto PATIENCE = 10s;
/// How long a thread whose worker could not be started works in place before it tries again, when work comes: a program
/// that ends as soon as it starts is then started once a second at most, while logins have their workers again within
/// about a second of the program's return.
constexpr auto RETRY_PAUSE = 1s;
/// How long a thread waits before it watches its descriptors again when it cannot, such as for too little memory.
constexpr auto WATCH_PAUSE = 100ms;

template <class Call>
auto retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

bool isAnswerToCompare(std::string_view reply) {
    return reply.size() == 1 && (reply[0] == MATCHES || reply[0] == DIFFERS || reply[0] == FAILED);
}

/// What a worker is started with: its socket as WORKER_SOCKET and the standard error, the null device for the standard
/// input and output, and nothing else; no signal blocked or caught.
class SpawnSetting {
public:
    explicit SpawnSetting(int socket) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        isWhole_ = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
                   posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
                   posix_spawn_file_actions_adddup2(&actions_, socket, WORKER_SOCKET) == 0 &&
                   posix_spawn_file_actions_addclosefrom_np(&actions_, WORKER_SOCKET + 1) == 0;
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        isWhole_ = isWhole_ && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
                   posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
                   posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    ~SpawnSetting() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;

    /// The process, or nothing.
    std::optional<pid_t> spawn(const std::string& program, bool cheaply) {
        std::string name = WORKER_PROGRAM;
        std::string cheap = CHEAPLY;
        std::array<char*, 3> arguments = {name.data(), cheaply ? cheap.data() : nullptr, nullptr};
        pid_t process = 0;
        if (!isWhole_ ||
            posix_spawn(&process, program.c_str(), &actions_, &attributes_, arguments.data(), environ) != 0) {
            return std::nullopt;
        }
        return process;
    }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
    bool isWhole_ = false;
};

} // namespace

/// Hashes and compares in a process of its own when it is apart, else in place. Each is used by one thread at a time.
/// Whatever goes wrong with the process, the work is done in place and another process is started: a login never
/// waits for a worker that has died or stuck. What a worker could not do, such as for too little memory, is tried in
/// place too. Work in place takes its turn with that of the other threads, so that the server holds the memory of
/// one hash at a time whatever becomes of the workers.
class PasswordChecks::Worker {
public:
    Worker(const Settings& settings, bool isApart, std::mutex& inPlace)
        : cheaply_(settings.cheaply), isApart_(isApart),
          program_(settings.workerProgram.empty() ? programFolder() + '/' + WORKER_PROGRAM : settings.workerProgram),
          hashInPlace_(settings.hashInPlace ? settings.hashInPlace : hashPassword),
          compareInPlace_(settings.compareInPlace ? settings.compareInPlace : matchesPassword), inPlace_(inPlace) {
        if (isApart_) {
            start();
        }
    }
    /// No request is out by then, so killing the worker loses nothing; one that is stopped or stuck would otherwise
    /// never end, and the server's own end would wait for it for ever.
    ~Worker() { stop(true); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool matches(const std::string& hash, std::string_view password) {
        // No account can have a longer password. Such a try is compared cut, so that it takes as long as any other and
        // goes to the worker as any other does, rather than wait its turn in place with anyone's who sends them; and it
        // differs whatever the compare says.
        const bool isLonger = password.size() > LONGEST_PASSWORD;
        const std::string_view tried = password.substr(0, LONGEST_PASSWORD);
        if (hash.size() <= LONGEST_HASH) {
            std::string request = COMPARE + std::string(1, static_cast<char>(hash.size())) + hash;
            request.append(tried);
            const std::optional<std::string> reply = ask(request, isAnswerToCompare);
            sodium_memzero(request.data(), request.size());
            if (reply && (*reply)[0] != FAILED) {
                return (*reply)[0] == MATCHES && !isLonger;
            }
        }
        const std::scoped_lock lock(inPlace_);
        return compareInPlace_(hash, tried) && !isLonger;
    }

    std::string hash(std::string_view password) {
        if (password.size() <= LONGEST_PASSWORD) {
            std::string request = HASH + std::string(password);
            const std::optional<std::string> reply = ask(request, [this](std::string_view reply) {
                return reply == std::string_view(&FAILED, 1) ||
                       (reply.size() > 1 && reply[0] == HASHED &&
                        isPasswordHash(std::string(reply.substr(1)), cheaply_));
            });
            sodium_memzero(request.data(), request.size());
            if (reply && (*reply)[0] == HASHED) {
                return reply->substr(1);
            }
        }
        const std::scoped_lock lock(inPlace_);
        return hashInPlace_(password, cheaply_);
    }

    /// 0 while none runs.
    int process() const { return process_; }
    /// -1 while none runs.
    int socket() const { return socket_; }

    /// For when the socket stirs while no request is out: the worker has ended, or says what nobody asked for.
    void replaceIdle() {
        std::array<char, 1> peek{};
        const bool hasEnded =
            retried([&] { return recv(socket_, peek.data(), peek.size(), MSG_PEEK | MSG_DONTWAIT); }) == 0;
        tell(hasEnded ? "ended" : "spoke unasked");
        stop(!hasEnded);
        replace();
    }

private:
    void start() {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            cannotStart();
            return;
        }
        std::optional<pid_t> child;
        {
            // Above WORKER_SOCKET, so that moving it there always makes a copy that the program keeps.
            const int handed = fcntl(ends[1], F_DUPFD_CLOEXEC, WORKER_SOCKET + 1);
            if (handed >= 0) {
                child = SpawnSetting(handed).spawn(program_, cheaply_);
                close(handed);
            }
        }
        close(ends[1]);
        if (!child) {
            close(ends[0]);
            cannotStart();
            return;
        }
        socket_ = ends[0];
        process_ = *child;
    }

    /// At once, unless the one before failed too without a good answer between: a program that ends as soon as it
    /// starts, such as one whose libraries are missing, would otherwise be started again and again without a pause.
    void replace() {
        if (++failuresInARow_ < 2) {
            start();
        } else {
            nextStart_ = std::chrono::steady_clock::now() + RETRY_PAUSE;
        }
    }

    /// Waits for the process to end, and ends it first when it may be stuck.
    void stop(bool isStuck) {
        if (socket_ >= 0) {
            close(std::exchange(socket_, -1));
        }
        if (const int process = process_.exchange(0); process > 0) {
            if (isStuck) {
                kill(process, SIGKILL);
            }
            retried([&] { return waitpid(process, nullptr, 0); });
        }
    }

    void cannotStart() {
        tell(fmt::format("cannot be started from {}", program_));
        nextStart_ = std::chrono::steady_clock::now() + RETRY_PAUSE;
    }

    /// The answer, or nothing when the worker failed, after which another is started.
    std::optional<std::string> ask(std::string_view request, const std::function<bool(std::string_view)>& isWhole) {
        if (!isApart_) {
            return std::nullopt;
        }
        if (socket_ < 0 && std::chrono::steady_clock::now() >= nextStart_) {
            start();
        }
        if (socket_ < 0) {
            return std::nullopt;
        }
        std::array<char, LONGEST_ANSWER + 1> reply{};
        ssize_t size = -1;
        pollfd answered{.fd = socket_, .events = POLLIN, .revents = 0};
        const auto patience = static_cast<int>(std::chrono::milliseconds(PATIENCE).count());
        if (retried([&] { return send(socket_, request.data(), request.size(), MSG_NOSIGNAL); }) ==
                static_cast<ssize_t>(request.size()) &&
            retried([&] { return poll(&answered, 1, patience); }) == 1) {
            size = retried([&] { return recv(socket_, reply.data(), reply.size(), MSG_DONTWAIT); });
        }
        if (size > 0 && static_cast<std::size_t>(size) <= LONGEST_ANSWER &&
            isWhole(std::string_view(reply.data(), static_cast<std::size_t>(size)))) {
            failuresInARow_ = 0;
            return std::string(reply.data(), static_cast<std::size_t>(size));
        }
        tell(size == 0 ? "ended" : size < 0 ? "did not answer" : "answered out of shape");
        stop(size != 0);
        replace();
        return std::nullopt;
    }

    void tell(std::string_view what) const {
        fmt::print(stderr, "A password worker {}: its thread does the work in place until another starts.\n", what);
    }

    const bool cheaply_;
    const bool isApart_;
    const std::string program_;
    const std::function<std::string(std::string_view, bool)> hashInPlace_;
    const std::function<bool(const std::string&, std::string_view)> compareInPlace_;
    std::mutex& inPlace_;
    int socket_ = -1;
    std::atomic<int> process_ = 0;
    std::chrono::steady_clock::time_point nextStart_{};
    /// The workers that have failed since the last good answer.
    int failuresInARow_ = 0;
};

PasswordChecks::PasswordChecks(Settings settings)
    : bounds_(settings.bounds), jobsQueued_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE)),
      ending_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (jobsQueued_ < 0 || ending_ < 0) {
        throw std::runtime_error("the password checks cannot be started: no event descriptors");
    }
    startCryptography();
    const int threads = settings.threads;
    for (int thread = 0; thread < std::max(1, threads); ++thread) {
        workers_.push_back(std::make_unique<Worker>(settings, threads > 0, inPlace_));
    }
    for (int thread = 0; thread < threads; ++thread) {
        threads_.emplace_back([this, thread] { serve(*workers_[thread]); });
    }
}

PasswordChecks::~PasswordChecks() {
    const std::uint64_t one = 1;
    retried([&] { return write(ending_, &one, sizeof one); });
    threads_.clear();
    close(jobsQueued_);
    close(ending_);
}

void PasswordChecks::setOnDone(std::function<void()> onDone) {
    const std::scoped_lock lock(onDoneMutex_);
    onDone_ = std::move(onDone);
}

PasswordChecks::Refusal PasswordChecks::start(int ticket, const std::string& owner, Job job) {
    Queued queued{ticket, owner, std::move(job)};
    {
        const std::scoped_lock lock(mutex_);
        int& ownWaiting = waitingOf_[owner];
        if (ownWaiting >= bounds_.perOwner || waiting_ >= bounds_.whole) {
            const Refusal why = ownWaiting >= bounds_.perOwner ? Refusal::OwnerBusy : Refusal::AllBusy;
            if (ownWaiting == 0) {
                waitingOf_.erase(owner);
            }
            return why;
        }
        ++ownWaiting;
        ++waiting_;
        if (!threads_.empty()) {
            jobs_.push_back(std::move(queued));
        }
    }
    if (threads_.empty()) {
        Done done = work(queued, *workers_.front());
        const std::scoped_lock lock(mutex_);
        done_.emplace_back(owner, std::move(done));
    } else {
        const std::uint64_t one = 1;
        retried([&] { return write(jobsQueued_, &one, sizeof one); });
    }
    return Refusal::None;
}

std::vector<int> PasswordChecks::workerProcesses() const {
    std::vector<int> processes;
    for (const auto& worker : workers_) {
        if (const int process = worker->process(); process > 0) {
            processes.push_back(process);
        }
    }
    return processes;
}

std::vector<PasswordChecks::Done> PasswordChecks::takeDone() {
    const std::scoped_lock lock(mutex_);
    std::vector<Done> done;
    done.reserve(done_.size());
    for (auto& [owner, one] : std::exchange(done_, {})) {
        if (--waitingOf_.at(owner) == 0) {
            waitingOf_.erase(owner);
        }
        --waiting_;
        done.push_back(std::move(one));
    }
    return done;
}

PasswordChecks::Done PasswordChecks::work(const Queued& queued, Worker& worker) {
    const Job& job = queued.job;
    Done done{.ticket = queued.ticket, .matches = true};
    try {
        if (job.hash && !job.hash->empty()) {
            done.matches = worker.matches(*job.hash, job.password);
        } else if (job.hash) {
            std::call_once(madeUnknownHash_, [&] { unknownHash_ = worker.hash(randomToken()); });
            worker.matches(unknownHash_, job.password);
            done.matches = false;
        }
        if (done.matches && job.newPassword) {
            done.newHash = worker.hash(*job.newPassword);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "Password work failed: {}\n", error.what());
        return {.ticket = queued.ticket, .failed = true};
    }
    return done;
}

void PasswordChecks::serve(Worker& worker) {
    for (;;) {
        std::array<pollfd, 3> watched{{{.fd = ending_, .events = POLLIN, .revents = 0},
                                       {.fd = jobsQueued_, .events = POLLIN, .revents = 0},
                                       {.fd = worker.socket(), .events = POLLIN, .revents = 0}}};
        if (retried([&] { return poll(watched.data(), watched.size(), -1); }) < 0) {
            // Nothing has been read, and trying again at once would only fail again as fast as it can.
            std::this_thread::sleep_for(WATCH_PAUSE);
            continue;
        }
        if (watched[0].revents != 0) {
            return;
        }
        if (watched[2].revents != 0) {
            worker.replaceIdle();
        }
        // Each job queued counts one; whichever thread takes the count takes the job.
        std::uint64_t one = 0;
        if (watched[1].revents == 0 || read(jobsQueued_, &one, sizeof one) != sizeof one) {
            continue;
        }
        std::unique_lock lock(mutex_);
        const Queued queued = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Done done = work(queued, worker);
        lock.lock();
        done_.emplace_back(queued.owner, std::move(done));
        lock.unlock();
        tellDone();
    }
}

void PasswordChecks::tellDone() {
    const std::scoped_lock lock(onDoneMutex_);
    if (onDone_) {
        onDone_();
    }
}

int defaultPasswordThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

} // namespace ironshoal::server
