/// Password work aside, so that the slow hash holds up nobody else, and the pacing of tries.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ironshoal::server {

/// Each thread of the checks hands its work to a worker process of its own, forked when the checks start: the hash maps
/// and unmaps a large block each time, which threads of one process would take turns at, and processes need not.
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
    };

    /// How many jobs may wait, from their start until `takeDone` hands them over.
    struct Bounds {
        int perOwner = 2;
        int whole = 64;
    };

    /// With no threads, `start` does the work at once, and no worker is forked. `cheaply` as for `hashPassword`.
    PasswordChecks(int threads, bool cheaply, Bounds bounds);
    ~PasswordChecks();

    /// Called from a thread of the checks whenever one is done; may be empty. Safe to set at any time: once it returns,
    /// the one before is no longer being called.
    void setOnDone(std::function<void()> onDone);

    /// False, and nothing is done, when the owner (such as an address) or everyone together already has as many jobs
    /// waiting as they may.
    bool start(int ticket, const std::string& owner, Job job);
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
    void serve(const std::stop_token& stopping, Worker& worker);
    void tellDone();

    const Bounds bounds_;
    std::once_flag madeUnknownHash_;
    std::string unknownHash_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Queued> jobs_;
    std::vector<std::pair<std::string, Done>> done_;
    std::map<std::string, int> waitingOf_;
    int waiting_ = 0;
    /// Apart, so that a thread that tells of its job holds up neither the game's thread nor the other jobs.
    std::mutex onDoneMutex_;
    std::function<void()> onDone_;
    /// One for each thread, or one that works in place when there are none. Outlive the threads.
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<std::jthread> threads_;
};

/// The machine's cores less the one that answers the requests, and at least one.
int defaultPasswordThreads();

/// How tries under one name are paced: the first few are free, then each waits twice as long as the one before, up to
/// a longest wait. A name that has been quiet for `memory` is forgotten. Times are in seconds.
struct Pace {
    int freeTries = 3;
    double firstWait = 1;
    double longestWait = 15 * 60;
    double memory = 30 * 60;

    /// How long the next try waits after so many.
    double waitAfter(int tries) const;
};

/// Something under each of a bounded number of names: a name that has been quiet for `memory` seconds is forgotten, and
/// so is the longest quiet when there are too many.
template <class T>
class RecentNames {
public:
    explicit RecentNames(double memory, std::size_t maxNames = 100000) : memory_(memory), maxNames_(maxNames) {}

    const T* find(const std::string& name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : &found->second.value;
    }
    T* find(const std::string& name) { return const_cast<T*>(std::as_const(*this).find(name)); }

    /// Made when it is missing, and no longer quiet.
    T& touch(const std::string& name, double now) {
        while (!byQuiet_.empty() && now - entries_.at(byQuiet_.front()).last > memory_) {
            forgetLongestQuiet();
        }
        auto found = entries_.find(name);
        if (found == entries_.end()) {
            if (entries_.size() >= maxNames_) {
                forgetLongestQuiet();
            }
            found = entries_.try_emplace(name).first;
        } else {
            byQuiet_.erase(found->second.place);
        }
        Entry& entry = found->second;
        entry.place = byQuiet_.insert(byQuiet_.end(), name);
        entry.last = now;
        return entry.value;
    }

    void erase(const std::string& name) {
        if (const auto found = entries_.find(name); found != entries_.end()) {
            byQuiet_.erase(found->second.place);
            entries_.erase(found);
        }
    }

private:
    struct Entry {
        T value{};
        double last = 0;
        std::list<std::string>::iterator place;
    };

    void forgetLongestQuiet() {
        entries_.erase(byQuiet_.front());
        byQuiet_.pop_front();
    }

    double memory_;
    std::size_t maxNames_;
    std::map<std::string, Entry> entries_;
    /// The names, the longest quiet first.
    std::list<std::string> byQuiet_;
};

/// Counts the tries under each name, such as an address, an account or both. Each try counts when it starts, so that
/// tries made at once cannot pass the limit together.
class TryLimit {
public:
    explicit TryLimit(Pace pace) : pace_(pace), tries_(pace.memory) {}

    bool allows(const std::string& name, double now) const;
    void count(const std::string& name, double now);
    /// Takes back a try that did no harm: it keeps the wait that it began, but not its share of the next.
    void refund(const std::string& name);
    void forgive(const std::string& name) { tries_.erase(name); }
    /// The tries under the name that are remembered, and not refunded.
    int counted(const std::string& name) const;

private:
    struct Tries {
        int count = 0;
        double waitUntil = 0;
    };

    Pace pace_;
    RecentNames<Tries> tries_;
};

} // namespace ironshoal::server
