/// Password checks on threads of their own, so that the slow hash holds up nobody else, and the limit on failed tries.
#pragma once

#include "base/Clock.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ironshoal::server {

class PasswordChecks {
public:
    struct Done {
        int ticket = 0;
        bool matches = false;
    };

    /// With no threads, `check` does its work at once. `cheaply` as for `hashPassword`.
    PasswordChecks(int threads, bool cheaply);
    ~PasswordChecks();

    /// Called from a thread of the checks whenever one is done; may be empty. Safe to set at any time.
    void setOnDone(std::function<void()> onDone);

    /// Compares the password with the hash. An empty hash, as for a user who does not exist, is compared with one of a
    /// password that nobody knows, so that the answer takes as long either way.
    void check(int ticket, std::string hash, std::string password);
    /// The checks that have ended since the last call.
    std::vector<Done> takeDone();

private:
    struct Job {
        int ticket = 0;
        std::string hash;
        std::string password;
    };

    Done work(const Job& job);
    void serve(const std::stop_token& stopping);

    const bool cheaply_;
    std::once_flag madeUnknownHash_;
    std::string unknownHash_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::function<void()> onDone_;
    std::vector<std::jthread> threads_;
};

/// How long the next try waits after so many failures in a row: nothing for the first few, then twice as long each
/// time.
Timestamp waitAfterFailures(int failures);

/// Failed tries under one name, such as an address or an account: the first few are free, then each waits twice as
/// long.
class TryLimit {
public:
    bool allows(const std::string& name, Timestamp now) const;
    void fail(const std::string& name, Timestamp now);
    void succeed(const std::string& name) { failures_.erase(name); }

private:
    struct Failures {
        int count = 0;
        Timestamp last = 0;
        Timestamp waitUntil = 0;
    };

    std::map<std::string, Failures> failures_;
};

} // namespace ironshoal::server
