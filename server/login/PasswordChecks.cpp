#include "server/login/PasswordChecks.h"

#include "server/core/Secrets.h"

#include <algorithm>
#include <cmath>

namespace ironshoal::server {

PasswordChecks::PasswordChecks(int threads, bool cheaply, Bounds bounds) : cheaply_(cheaply), bounds_(bounds) {
    for (int thread = 0; thread < threads; ++thread) {
        threads_.emplace_back([this](const std::stop_token& stopping) { serve(stopping); });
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
        const Done done = work(queued);
        const std::scoped_lock lock(mutex_);
        done_.emplace_back(owner, done);
    } else {
        wake_.notify_one();
    }
    return true;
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

PasswordChecks::Done PasswordChecks::work(const Queued& queued) {
    const Job& job = queued.job;
    Done done{.ticket = queued.ticket, .matches = true};
    if (job.hash && !job.hash->empty()) {
        done.matches = matchesPassword(*job.hash, job.password);
    } else if (job.hash) {
        std::call_once(madeUnknownHash_, [this] { unknownHash_ = hashPassword(randomToken(), cheaply_); });
        matchesPassword(unknownHash_, job.password);
        done.matches = false;
    }
    if (done.matches && job.newPassword) {
        done.newHash = hashPassword(*job.newPassword, cheaply_);
    }
    return done;
}

void PasswordChecks::serve(const std::stop_token& stopping) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stopping, [this] { return !jobs_.empty(); })) {
        const Queued queued = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Done done = work(queued);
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
