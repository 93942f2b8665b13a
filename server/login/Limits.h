/// How many tries at a password, sign-ups and changes of password each address and account may make, and how long the
/// others wait: the whole policy of the login's limits, in one place.
#pragma once

#include "server/ServerOptions.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ironshoal::server {

/// The name under which the limits count a peer. An IPv4 address counts whole; an IPv6 address by its first 64 bits,
/// since a subscriber is given a whole network of that size and may take any address in it. An IPv4 address written as
/// IPv6 counts as itself, and a text that is no address as it stands.
std::string addressKey(std::string_view address);

/// Whether the address is one of the machine's own: 127.0.0.0/8 or ::1, in either form.
bool isLoopback(std::string_view address);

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

    /// How long the name must still wait before its next try; 0 when it may try now.
    double waitOf(const std::string& name, double now) const;
    /// The same, but for the waits that tries still under way have begun: those whose answers are known.
    double settledWaitOf(const std::string& name, double now) const;
    /// A try has started; it is under way until it is settled or taken back.
    void count(const std::string& name, double now);
    /// A try that was under way has had its answer, and counts as it stands.
    void settle(const std::string& name);
    /// Settles a try that did no harm: it keeps the wait that it began, but not its share of the next.
    void refund(const std::string& name);
    /// Takes back the latest try as if it had never been made: its wait too, which it began for nothing.
    void takeBack(const std::string& name);
    void forgive(const std::string& name) { tries_.erase(name); }
    /// The tries under the name that are remembered, and not refunded.
    int counted(const std::string& name) const;

private:
    struct Tries {
        int count = 0;
        double waitUntil = 0;
        /// What it was before the latest try.
        double waitBefore = 0;
        /// The tries under way, and what the wait was before the first of them began.
        int underWay = 0;
        double settledWaitUntil = 0;
    };

    Pace pace_;
    RecentNames<Tries> tries_;
};

/// The limits of the login. Each question names the peer's address as the host gave it, and an empty one, the game's
/// own player in the same process, is never limited. The answer is how long the try must wait: 0 when it may start,
/// and then it is counted by the call after it, once it has started.
class LoginLimiter {
public:
    explicit LoginLimiter(const LoginLimits& limits);

    /// Passwords tried from an address, by an address for an account, and for an account from addresses that have not
    /// logged in to it, once several such addresses have guessed at it.
    double passwordWait(const std::string& address, const std::string& user, double now) const;
    /// The same, but for the waits that tries still under way have begun: 0 when only those hold the try up, whose
    /// passwords may yet match or not be compared at all.
    double settledPasswordWait(const std::string& address, const std::string& user, double now) const;
    /// The try is under way until one of the three calls below settles it.
    void countPassword(const std::string& address, const std::string& user, double now);
    /// The password was compared and differs, or nobody will hear whether it matched: the try counts as it stands.
    void passwordDiffered(const std::string& address, const std::string& user);
    /// Forgives the account and the pair, and gives the address its try back.
    void passwordMatched(const std::string& address, const std::string& user, double now);
    /// Takes back a try whose password could not be compared, such as for too little memory: it counts for nobody, and
    /// the waits that it began are undone.
    void passwordNotCompared(const std::string& address, const std::string& user);

    /// New accounts by address.
    double signUpWait(const std::string& address, double now) const;
    void countSignUp(const std::string& address, double now);

    /// Changes of password by account, whether they succeed or not.
    double changeWait(int accountId, double now) const;
    void countChange(int accountId, double now);

private:
    double passwordWait(const std::string& address, const std::string& user, double now, bool isSettled) const;

    TryLimit addressTries_;
    TryLimit pairTries_;
    TryLimit accountTries_;
    /// By account: the addresses that have failed at it and are not yet forgotten.
    RecentNames<int> guessers_;
    TryLimit changeTries_;
    TryLimit signUps_;
    /// Each pair of an address and an account that a password has opened.
    RecentNames<bool> loggedIn_;
};

} // namespace ironshoal::server
