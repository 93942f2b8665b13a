/// The password checks over their worker processes: the same answers as in place, and a worker that dies costs no
/// answer.

#include "server/login/PasswordChecks.h"
#include "base/Resources.h"
#include "base/TempFolder.h"
#include "server/core/Secrets.h"
#include "server/login/PasswordWork.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;
using Job = PasswordChecks::Job;
using Done = PasswordChecks::Done;
using Refusal = PasswordChecks::Refusal;

constexpr PasswordChecks::Bounds ROOMY{.perOwner = 8, .whole = 64};

/// What has ended, by ticket, once `count` jobs have or a generous time has passed.
std::map<int, Done> awaitDone(PasswordChecks& checks, std::size_t count) {
    std::map<int, Done> done;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (done.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (Done& one : checks.takeDone()) {
            done.emplace(one.ticket, std::move(one));
        }
        std::this_thread::sleep_for(1ms);
    }
    return done;
}

/// Whether the process has ended and been reaped, within a generous time.
bool isGoneSoon(int process) {
    const std::string folder = "/proc/" + std::to_string(process);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::filesystem::exists(folder) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    return !std::filesystem::exists(folder);
}

std::set<std::string> openDescriptors(int process) {
    std::set<std::string> descriptors;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd")) {
        descriptors.insert(entry.path().filename().string());
    }
    return descriptors;
}

TEST(PasswordChecks, WorkersAnswerAsTheHashInPlaceWould) {
    startCryptography();
    const std::string stored = hashPassword("secret one", true);
    const std::string longTry(5000, 'x');
    struct Case {
        Job job;
        bool matches;
        std::optional<std::string> newPassword;
    };
    const std::vector<Case> cases = {
        {{.hash = stored, .password = "secret one"}, true, {}},
        {{.hash = stored, .password = "secret two"}, false, {}},
        {{.hash = "", .password = "secret one"}, false, {}},
        {{.hash = stored, .password = longTry}, false, {}},
        {{.hash = stored, .password = "secret one", .newPassword = "secret three"}, true, "secret three"},
        {{.hash = stored, .password = "secret two", .newPassword = "secret three"}, false, {}},
        {{.newPassword = "a fresh one"}, true, "a fresh one"},
    };
    PasswordChecks checks({.threads = 3, .cheaply = true, .bounds = ROOMY});
    ASSERT_EQ(checks.workerProcesses().size(), 3U);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        ASSERT_EQ(Refusal::None,
                  checks.start(static_cast<int>(index), "owner " + std::to_string(index), cases[index].job));
    }
    const std::map<int, Done> done = awaitDone(checks, cases.size());
    ASSERT_EQ(done.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Done& one = done.at(static_cast<int>(index));
        EXPECT_EQ(one.matches, cases[index].matches) << index;
        if (const auto& newPassword = cases[index].newPassword) {
            EXPECT_TRUE(isPasswordHash(one.newHash, true)) << index;
            EXPECT_TRUE(matchesPassword(one.newHash, *newPassword)) << index;
        } else {
            EXPECT_EQ(one.newHash, "") << index;
        }
    }
}

/// A worker that dies, or that stops answering (for which the checks wait ten seconds), costs no answer and no
/// strength.
TEST(PasswordChecks, AWorkerKilledOrStuckMidWorkIsReplacedAndItsJobStillDone) {
    startCryptography();
    for (const int signal : {SIGKILL, SIGSTOP}) {
        PasswordChecks checks({.threads = 1, .bounds = ROOMY});
        const int first = checks.workerProcesses().at(0);
        ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
        std::this_thread::sleep_for(20ms);
        ASSERT_EQ(kill(first, signal), 0);
        const std::map<int, Done> hit = awaitDone(checks, 1);
        ASSERT_EQ(hit.size(), 1U) << signal;
        const std::string& made = hit.at(1).newHash;
        EXPECT_TRUE(isPasswordHash(made, false)) << signal;
        EXPECT_TRUE(matchesPassword(made, "secret one")) << signal;
        EXPECT_NE(kill(first, 0), 0) << "the old worker is ended and reaped, " << signal;

        const std::vector<int> now = checks.workerProcesses();
        ASSERT_EQ(now.size(), 1U);
        EXPECT_NE(now[0], first);
        ASSERT_EQ(Refusal::None, checks.start(2, "ann", {.hash = made, .password = "secret one"}));
        ASSERT_EQ(Refusal::None, checks.start(3, "bo", {.hash = made, .password = "secret two"}));
        const std::map<int, Done> after = awaitDone(checks, 2);
        ASSERT_EQ(after.size(), 2U);
        EXPECT_TRUE(after.at(2).matches);
        EXPECT_FALSE(after.at(3).matches);
        EXPECT_EQ(checks.workerProcesses(), now) << "the new worker did that work, " << signal;
    }
}

TEST(PasswordChecks, AWorkerKilledWhileIdleIsReapedAndReplacedAtOnce) {
    startCryptography();
    PasswordChecks checks({.threads = 1, .cheaply = true, .bounds = ROOMY});
    const int first = checks.workerProcesses().at(0);
    ASSERT_EQ(kill(first, SIGKILL), 0);
    EXPECT_TRUE(isGoneSoon(first)) << "no zombie waits for the thread's next job";
    // The next is started just after the first is reaped.
    std::vector<int> now;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         now.empty() && std::chrono::steady_clock::now() < deadline;) {
        now = checks.workerProcesses();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(now.size(), 1U);
    EXPECT_NE(now[0], first);
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
    ASSERT_EQ(awaitDone(checks, 1).size(), 1U);
    EXPECT_EQ(checks.workerProcesses(), now) << "the new worker did the work";
}

/// Such as one whose libraries are missing: the thread works in place and tries again later, rather than start the
/// program again and again as fast as it ends.
TEST(PasswordChecks, AWorkerThatEndsAsSoonAsItStartsIsNotStartedOverAndOver) {
    startCryptography();
    PasswordChecks checks({.threads = 1, .cheaply = true, .bounds = ROOMY, .workerProgram = "/bin/true"});
    std::set<int> started;
    for (const auto deadline = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < deadline;) {
        for (const int process : checks.workerProcesses()) {
            started.insert(process);
        }
        std::this_thread::sleep_for(100us);
    }
    EXPECT_LE(started.size(), 2U);
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
    const std::map<int, Done> done = awaitDone(checks, 1);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_TRUE(matchesPassword(done.at(1).newHash, "secret one"));
}

/// Such as while the server is being upgraded: once the program is back, logins have their workers again within a
/// second or two, not after a pause that outlasts it.
TEST(PasswordChecks, AThreadWhoseWorkerCouldNotStartHasItAgainSoonAfterTheProgramIsBack) {
    startCryptography();
    const TempFolder folder;
    const std::string program = folder.path() + '/' + password_work::WORKER_PROGRAM;
    PasswordChecks checks({.threads = 1, .cheaply = true, .bounds = ROOMY, .workerProgram = program});
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
    ASSERT_EQ(awaitDone(checks, 1).size(), 1U) << "done in place";
    EXPECT_TRUE(checks.workerProcesses().empty());
    std::filesystem::create_symlink(programFolder() + '/' + password_work::WORKER_PROGRAM, program);
    // Far less than the ten seconds it once paused for, yet a good while for a program that fails as it starts.
    constexpr auto SOON = 4s;
    int ticket = 2;
    for (const auto deadline = std::chrono::steady_clock::now() + SOON;
         checks.workerProcesses().empty() && std::chrono::steady_clock::now() < deadline; ++ticket) {
        ASSERT_EQ(Refusal::None, checks.start(ticket, "ann", {.newPassword = "secret one"}));
        ASSERT_EQ(awaitDone(checks, 1).size(), 1U);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(checks.workerProcesses().size(), 1U);
}

/// A worker that has been stopped, as by a debugger or a terminal, never reads the end of its socket.
TEST(PasswordChecks, TheirEndDoesNotWaitForAStoppedWorker) {
    startCryptography();
    auto checks = std::make_unique<PasswordChecks>(PasswordChecks::Settings{.threads = 1, .cheaply = true});
    const int worker = checks->workerProcesses().at(0);
    ASSERT_EQ(kill(worker, SIGSTOP), 0);
    std::future<void> ended = std::async(std::launch::async, [&] { checks.reset(); });
    const bool isPrompt = ended.wait_for(5s) == std::future_status::ready;
    if (!isPrompt) {
        // So that the test itself ends.
        kill(worker, SIGKILL);
    }
    ended.wait();
    EXPECT_TRUE(isPrompt);
    EXPECT_TRUE(isGoneSoon(worker));
}

/// A worker is its own small program: nothing of the server's, its keys or its threads, is copied into it.
TEST(PasswordChecks, AWorkerIsAProgramOfItsOwnWithNoDescriptorButItsSocketAndTheStandardOnes) {
    startCryptography();
    // Such as the game's database, open when the checks start.
    std::FILE* held = std::tmpfile();
    ASSERT_NE(held, nullptr);
    PasswordChecks checks({.threads = 1, .cheaply = true, .bounds = ROOMY});
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
    ASSERT_EQ(awaitDone(checks, 1).size(), 1U);
    const std::string process = "/proc/" + std::to_string(checks.workerProcesses().at(0));
    EXPECT_EQ(openDescriptors(checks.workerProcesses().at(0)), (std::set<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(std::filesystem::read_symlink(process + "/exe").filename(), "ironshoal-password-worker");
    EXPECT_EQ(readFile(process + "/cmdline").value_or(""), std::string("ironshoal-password-worker\0--cheaply\0", 36));
    const std::filesystem::directory_iterator threads(process + "/task");
    EXPECT_EQ(std::distance(begin(threads), end(threads)), 1);
    std::fclose(held);
}

/// Such as for too little memory: the job ends as failed, its owner's place in the queue is free again, and the
/// threads go on, whether the work is done in place or its thread's worker cannot be started.
TEST(PasswordChecks, AHashThatFailsEndsItsJobAsFailedAndNothingElse) {
    startCryptography();
    const std::string stored = hashPassword("secret one", true);
    const auto failing = [](std::string_view, bool) -> std::string { throw std::runtime_error("out of memory"); };
    for (const int threads : {0, 1}) {
        PasswordChecks checks({.threads = threads,
                               .cheaply = true,
                               .bounds = {.perOwner = 1, .whole = 64},
                               .workerProgram = "/nonexistent/ironshoal-password-worker",
                               .hashInPlace = failing});
        for (int ticket = 1; ticket <= 2; ++ticket) {
            ASSERT_EQ(Refusal::None, checks.start(ticket, "ann", {.newPassword = "secret two"})) << threads;
            const std::map<int, Done> done = awaitDone(checks, 1);
            ASSERT_EQ(done.size(), 1U) << threads;
            EXPECT_TRUE(done.at(ticket).failed) << threads;
            EXPECT_EQ(done.at(ticket).newHash, "") << threads;
        }
        ASSERT_EQ(Refusal::None, checks.start(3, "ann", {.hash = stored, .password = "secret one"})) << threads;
        const std::map<int, Done> compared = awaitDone(checks, 1);
        ASSERT_EQ(compared.size(), 1U) << threads;
        EXPECT_FALSE(compared.at(3).failed) << threads;
        EXPECT_TRUE(compared.at(3).matches) << threads;
    }
}

/// Holds a limit of a process (this one by default) to a value while it lives, and puts the one before back as it goes,
/// whatever the test meanwhile asserts.
class HeldLimit {
public:
    HeldLimit(int resource, rlim_t value, pid_t process = 0) : resource_(resource), process_(process) {
        isHeld_ = prlimit(process_, static_cast<__rlimit_resource>(resource_), nullptr, &before_) == 0;
        const rlimit held{.rlim_cur = std::min(value, before_.rlim_max), .rlim_max = before_.rlim_max};
        isHeld_ = isHeld_ && prlimit(process_, static_cast<__rlimit_resource>(resource_), &held, nullptr) == 0;
    }
    ~HeldLimit() {
        if (isHeld_) {
            prlimit(process_, static_cast<__rlimit_resource>(resource_), &before_, nullptr);
        }
    }
    HeldLimit(const HeldLimit&) = delete;
    HeldLimit& operator=(const HeldLimit&) = delete;

    bool isHeld() const { return isHeld_; }

private:
    int resource_;
    pid_t process_;
    rlimit before_{};
    bool isHeld_ = false;
};

/// A process held to the address space that it has mapped and some more, for the library's own bookkeeping of a large
/// hash: a compare that asks for terabytes cannot have them, however much the machine would grant.
HeldLimit heldToItsMemory(pid_t process = 0) {
    constexpr rlim_t MORE = rlim_t{64} << 30;
    std::ifstream statm("/proc/" + (process == 0 ? std::string("self") : std::to_string(process)) + "/statm");
    rlim_t pages = 0;
    statm >> pages;
    return {RLIMIT_AS, pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + MORE, process};
}

/// The worker of checks with one thread, once it has started and answered, so that it has all the memory it maps for
/// itself.
pid_t readyWorker(PasswordChecks& checks) {
    EXPECT_EQ(Refusal::None, checks.start(0, "ann", {.newPassword = "secret one"}));
    EXPECT_EQ(awaitDone(checks, 1).size(), 1U);
    const std::vector<int> workers = checks.workerProcesses();
    EXPECT_EQ(workers.size(), 1U);
    return workers.empty() ? -1 : workers.front();
}

/// A hash whose compare asks for far more memory than `heldToItsMemory` leaves, as a compare does that cannot have its
/// 64 MiB.
std::string hashBeyondMemory(const std::string& password) {
    std::string hash = hashPassword(password, true);
    const std::size_t from = hash.find("m=") + 2;
    return hash.replace(from, hash.find(',', from) - from, "4294967295");
}

/// The library's own check answers such a compare as it answers a wrong password; a compare that could not be made
/// says nothing of the password, in a worker or in place.
TEST(PasswordChecks, ACompareThatCannotBeMadeIsNoAnswerAboutThePassword) {
    startCryptography();
    const std::string huge = hashBeyondMemory("secret one");
    {
        const HeldLimit held = heldToItsMemory();
        ASSERT_TRUE(held.isHeld());
        EXPECT_THROW(matchesPassword(huge, "secret one"), std::runtime_error);
    }
    {
        PasswordChecks checks({.threads = 1, .cheaply = true, .bounds = ROOMY});
        const HeldLimit worker = heldToItsMemory(readyWorker(checks));
        const HeldLimit held = heldToItsMemory();
        ASSERT_TRUE(worker.isHeld() && held.isHeld());
        ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.hash = huge, .password = "secret one"}));
        const std::map<int, Done> done = awaitDone(checks, 1);
        ASSERT_EQ(done.size(), 1U);
        EXPECT_TRUE(done.at(1).failed);
    }
    // What the worker could not do is done in place, where there may be more memory.
    std::atomic<int> inPlace = 0;
    PasswordChecks checks({.threads = 1,
                           .cheaply = true,
                           .bounds = ROOMY,
                           .compareInPlace = [&](const std::string&, std::string_view password) {
                               ++inPlace;
                               return password == "secret one";
                           }});
    const int worker = readyWorker(checks);
    const HeldLimit held = heldToItsMemory(worker);
    ASSERT_TRUE(held.isHeld());
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.hash = huge, .password = "secret one"}));
    const std::map<int, Done> done = awaitDone(checks, 1);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_FALSE(done.at(1).failed);
    EXPECT_TRUE(done.at(1).matches);
    EXPECT_EQ(inPlace, 1);
    EXPECT_EQ(checks.workerProcesses(), std::vector<int>{worker}) << "a worker that answers is kept";
}

/// No account can have a password longer than a worker takes. Compared in place, such tries from anyone would queue
/// every thread on its turn there; each goes to the worker as any other does, and never matches.
TEST(PasswordChecks, ATryLongerThanAnyPasswordIsComparedByTheWorkerAndDiffers) {
    startCryptography();
    const std::string longest(password_work::LONGEST_PASSWORD, 'a');
    std::atomic<int> inPlace = 0;
    PasswordChecks checks({.threads = 1,
                           .cheaply = true,
                           .bounds = ROOMY,
                           .compareInPlace = [&](const std::string& hash, std::string_view password) {
                               ++inPlace;
                               return matchesPassword(hash, password);
                           }});
    const std::string hash = hashPassword(longest, true);
    ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.hash = hash, .password = longest + 'a'}));
    ASSERT_EQ(Refusal::None, checks.start(2, "bo", {.hash = hash, .password = longest + std::string(5000, 'b')}));
    ASSERT_EQ(Refusal::None, checks.start(3, "cy", {.hash = hash, .password = longest}));
    const std::map<int, Done> done = awaitDone(checks, 3);
    ASSERT_EQ(done.size(), 3U);
    EXPECT_FALSE(done.at(1).matches) << "a try that is only as long as the longest before its end";
    EXPECT_FALSE(done.at(2).matches);
    EXPECT_TRUE(done.at(3).matches);
    EXPECT_FALSE(done.at(1).failed || done.at(2).failed);
    EXPECT_EQ(inPlace, 0);
}

/// Without workers, each hash in place holds its memory: the threads take turns, so that the server holds one.
TEST(PasswordChecks, WorkInPlaceIsDoneOneAtATime) {
    startCryptography();
    std::atomic<int> working = 0;
    std::atomic<int> most = 0;
    const auto slowly = [&](auto answer) {
        const int now = ++working;
        most = std::max(most.load(), now);
        std::this_thread::sleep_for(20ms);
        --working;
        return answer;
    };
    PasswordChecks checks({.threads = 4,
                           .cheaply = true,
                           .bounds = ROOMY,
                           .workerProgram = "/nonexistent/ironshoal-password-worker",
                           .hashInPlace = [&](std::string_view, bool) { return slowly(std::string("hashed")); },
                           .compareInPlace = [&](const std::string&, std::string_view) { return slowly(true); }});
    for (int ticket = 0; ticket < 8; ++ticket) {
        Job job = ticket % 2 == 0 ? Job{.newPassword = "secret one"} : Job{.hash = "a hash", .password = "secret one"};
        ASSERT_EQ(Refusal::None, checks.start(ticket, "owner " + std::to_string(ticket), std::move(job)));
    }
    EXPECT_EQ(awaitDone(checks, 8).size(), 8U);
    EXPECT_EQ(most, 1);
}

/// Such as when the process may open no more descriptors: the thread waits before it tries again, rather than spin.
TEST(PasswordChecks, AThreadThatCannotWatchItsDescriptorsDoesNotSpin) {
    startCryptography();
    PasswordChecks checks({.threads = 1,
                           .cheaply = true,
                           .bounds = ROOMY,
                           .workerProgram = "/nonexistent/ironshoal-password-worker",
                           .hashInPlace = [](std::string_view, bool) { return std::string("hashed"); }});
    const auto spent = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    std::chrono::microseconds during{};
    {
        // Fewer descriptors than the thread watches: its next poll fails. Later tests have them all again.
        const HeldLimit two(RLIMIT_NOFILE, 2);
        ASSERT_TRUE(two.isHeld());
        ASSERT_EQ(Refusal::None, checks.start(1, "ann", {.newPassword = "secret one"}));
        const auto before = spent();
        std::this_thread::sleep_for(500ms);
        during = spent() - before;
    }
    EXPECT_LT(during, 100ms);
    ASSERT_EQ(Refusal::None, checks.start(2, "bo", {.newPassword = "secret two"}));
    EXPECT_EQ(awaitDone(checks, 2).size(), 2U) << "the thread goes on once it can";
}

} // namespace
} // namespace ironshoal::server
