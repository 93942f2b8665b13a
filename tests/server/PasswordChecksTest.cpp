/// The password checks over their worker processes: the same answers as in place, and a worker that dies costs no
/// answer.

#include "server/login/PasswordChecks.h"
#include "base/Resources.h"
#include "server/core/Secrets.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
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

} // namespace
} // namespace ironshoal::server
