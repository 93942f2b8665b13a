#include "server/login/PasswordChecks.h"

#include "server/core/Secrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

// A request to a worker is one message: COMPARE, the hash's size in a byte, the hash and the password; or HASH and the
// password. The answer is MATCHES or DIFFERS, HASHED and the hash, or FAILED.
constexpr char COMPARE = 'c';
constexpr char HASH = 'h';
constexpr char MATCHES = '1';
constexpr char DIFFERS = '0';
constexpr char HASHED = 'h';
constexpr char FAILED = '!';
/// Far longer than any password that can be set; a longer try is compared in place.
constexpr std::size_t LONGEST_PASSWORD = 1024;
constexpr std::size_t LONGEST_HASH = crypto_pwhash_STRBYTES - 1;
constexpr std::size_t LONGEST_REQUEST = 2 + LONGEST_HASH + LONGEST_PASSWORD;
constexpr std::size_t LONGEST_ANSWER = 1 + LONGEST_HASH;
/// A worker that has not answered by then is taken for stuck: a hash takes a tenth of a second on a quiet machine.
constexpr auto PATIENCE = 10s;
/// How long a thread whose worker could not be started works in place before it tries again.
constexpr auto RETRY_PAUSE = 10s;
/// Where the worker keeps its socket; all other descriptors are closed.
constexpr int WORKER_SOCKET = 3;

template <class Call>
auto retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

/// What a worker answers to one request. It trusts nobody either, and answers FAILED to what it cannot read, such as a
/// request that was cut because it was longer than any the server sends.
std::string answer(std::string_view request, bool cheaply) {
    try {
        if (request.size() > LONGEST_REQUEST) {
            return {FAILED};
        }
        if (request.size() >= 2 && request[0] == COMPARE) {
            const std::size_t hashSize = static_cast<unsigned char>(request[1]);
            if (request.size() >= 2 + hashSize) {
                const bool matches =
                    matchesPassword(std::string(request.substr(2, hashSize)), request.substr(2 + hashSize));
                return {matches ? MATCHES : DIFFERS};
            }
        } else if (!request.empty() && request[0] == HASH) {
            return HASHED + hashPassword(request.substr(1), cheaply);
        }
    } catch (const std::exception&) {
        // Such as too little memory to hash: the thread tries in place, and tells of it as the work always has.
    }
    return {FAILED};
}

/// Keeps only the socket, moved to WORKER_SOCKET, and the standard error; the standard input and output become the null
/// device. Signals sent to the whole process group are left to the server, whose closing of the socket ends the worker.
void keepOnly(int socket) {
    if (socket != WORKER_SOCKET) {
        dup2(socket, WORKER_SOCKET);
    }
    close_range(WORKER_SOCKET + 1, ~0U, 0);
    const int nothing = open("/dev/null", O_RDWR);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO}) {
        if (nothing >= 0 && nothing != standard) {
            dup2(nothing, standard);
        }
    }
    if (nothing > WORKER_SOCKET) {
        close(nothing);
    }
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
}

/// The whole life of a worker: it answers until the server closes its end, and leaves without running anything of the
/// server's on the way out.
[[noreturn]] void workApart(int socket, bool cheaply) {
    keepOnly(socket);
    std::array<char, LONGEST_REQUEST + 1> request{};
    for (;;) {
        const ssize_t size = retried([&] { return recv(WORKER_SOCKET, request.data(), request.size(), 0); });
        if (size <= 0) {
            _exit(0);
        }
        const std::string reply = answer(std::string_view(request.data(), static_cast<std::size_t>(size)), cheaply);
        sodium_memzero(request.data(), request.size());
        if (retried([&] { return send(WORKER_SOCKET, reply.data(), reply.size(), MSG_NOSIGNAL); }) < 0) {
            _exit(0);
        }
    }
}

bool isAnswerToCompare(std::string_view reply) {
    return reply.size() == 1 && (reply[0] == MATCHES || reply[0] == DIFFERS);
}

} // namespace

/// Hashes and compares in a process of its own when it is apart, else in place. Each is used by one thread at a time.
/// Whatever goes wrong with the process, the work is done in place and another process is started: a login never
/// waits for a worker that has died or stuck.
class PasswordChecks::Worker {
public:
    Worker(bool cheaply, bool isApart) : cheaply_(cheaply), isApart_(isApart) {
        if (isApart_) {
            start();
        }
    }
    ~Worker() { stop(false); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool matches(const std::string& hash, std::string_view password) {
        if (hash.size() <= LONGEST_HASH && password.size() <= LONGEST_PASSWORD) {
            std::string request = COMPARE + std::string(1, static_cast<char>(hash.size())) + hash;
            request.append(password);
            const std::optional<std::string> reply = ask(request, isAnswerToCompare);
            sodium_memzero(request.data(), request.size());
            if (reply) {
                return (*reply)[0] == MATCHES;
            }
        }
        return matchesPassword(hash, password);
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
        return hashPassword(password, cheaply_);
    }

    /// 0 while none runs.
    int process() const { return process_; }

private:
    void start() {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            cannotStart();
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            workApart(ends[1], cheaply_);
        }
        close(ends[1]);
        if (child < 0) {
            close(ends[0]);
            cannotStart();
            return;
        }
        socket_ = ends[0];
        process_ = child;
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
        tell("cannot be started");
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
            return std::string(reply.data(), static_cast<std::size_t>(size));
        }
        tell(size == 0 ? "ended" : size < 0 ? "did not answer" : "answered out of shape");
        stop(size != 0);
        start();
        return std::nullopt;
    }

    void tell(std::string_view what) const {
        fmt::print(stderr, "A password worker {}: its thread does the work in place until another starts.\n", what);
    }

    const bool cheaply_;
    const bool isApart_;
    int socket_ = -1;
    std::atomic<int> process_ = 0;
    std::chrono::steady_clock::time_point nextStart_{};
};

PasswordChecks::PasswordChecks(int threads, bool cheaply, Bounds bounds) : bounds_(bounds) {
    // The library picks the fastest hash for this processor when it starts. A worker forked before that would hash
    // with the portable one for its whole life, at about two thirds of the speed.
    startCryptography();
    // Every worker is forked before the first thread starts, while the checks hold no lock of their own.
    for (int thread = 0; thread < std::max(1, threads); ++thread) {
        workers_.push_back(std::make_unique<Worker>(cheaply, threads > 0));
    }
    for (int thread = 0; thread < threads; ++thread) {
        threads_.emplace_back([this, thread](const std::stop_token& stopping) { serve(stopping, *workers_[thread]); });
    }
}

PasswordChecks::~PasswordChecks() {
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
    wake_.notify_all();
}

void PasswordChecks::setOnDone(std::function<void()> onDone) {
    const std::scoped_lock lock(onDoneMutex_);
    onDone_ = std::move(onDone);
}

bool PasswordChecks::start(int ticket, const std::string& owner, Job job) {
    Queued queued{ticket, owner, std::move(job)};
    {
        const std::scoped_lock lock(mutex_);
        int& ownWaiting = waitingOf_[owner];
        if (ownWaiting >= bounds_.perOwner || waiting_ >= bounds_.whole) {
            if (ownWaiting == 0) {
                waitingOf_.erase(owner);
            }
            return false;
        }
        ++ownWaiting;
        ++waiting_;
        if (!threads_.empty()) {
            jobs_.push_back(std::move(queued));
        }
    }
    if (threads_.empty()) {
        const Done done = work(queued, *workers_.front());
        const std::scoped_lock lock(mutex_);
        done_.emplace_back(owner, done);
    } else {
        wake_.notify_one();
    }
    return true;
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
    return done;
}

void PasswordChecks::serve(const std::stop_token& stopping, Worker& worker) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stopping, [this] { return !jobs_.empty(); })) {
        const Queued queued = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Done done = work(queued, worker);
        lock.lock();
        done_.emplace_back(queued.owner, std::move(done));
        lock.unlock();
        tellDone();
        lock.lock();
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

double Pace::waitAfter(int tries) const {
    const int doublings = std::min(tries - freeTries, 30);
    return doublings < 0 ? 0 : std::min(std::ldexp(firstWait, doublings), longestWait);
}

bool TryLimit::allows(const std::string& name, double now) const {
    const Tries* tries = tries_.find(name);
    return !tries || now >= tries->waitUntil;
}

void TryLimit::count(const std::string& name, double now) {
    Tries& tries = tries_.touch(name, now);
    tries.waitUntil = now + pace_.waitAfter(++tries.count);
}

void TryLimit::refund(const std::string& name) {
    if (Tries* tries = tries_.find(name); tries && tries->count > 0) {
        --tries->count;
    }
}

int TryLimit::counted(const std::string& name) const {
    const Tries* tries = tries_.find(name);
    return tries ? tries->count : 0;
}

} // namespace ironshoal::server
