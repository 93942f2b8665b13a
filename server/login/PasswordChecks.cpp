#include "server/login/PasswordChecks.h"

#include "server/core/Secrets.h"

#include <algorithm>

namespace ironshoal::server {
namespace {

constexpr int FREE_TRIES = 3;
constexpr Timestamp LONGEST_WAIT = 15 * 60;
/// Names are forgotten once they have been quiet this long, and only then looked through, so that few are kept.
constexpr std::size_t MANY_NAMES = 10000;
constexpr Timestamp MEMORY = 2 * LONGEST_WAIT;

} // namespace

Timestamp waitAfterFailures(int failures) {
    const int doublings = std::min(failures - FREE_TRIES, 20);
    return doublings < 0 ? 0 : std::min<Timestamp>(Timestamp{1} << doublings, LONGEST_WAIT);
}

PasswordChecks::PasswordChecks(int threads, bool cheaply) : cheaply_(cheaply) {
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
    const std::scoped_lock lock(mutex_);
    onDone_ = std::move(onDone);
}

void PasswordChecks::check(int ticket, std::string hash, std::string password) {
    Job job{ticket, std::move(hash), std::move(password)};
    if (threads_.empty()) {
        const Done done = work(job);
        const std::scoped_lock lock(mutex_);
        done_.push_back(done);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<PasswordChecks::Done> PasswordChecks::takeDone() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
}

PasswordChecks::Done PasswordChecks::work(const Job& job) {
    if (!job.hash.empty()) {
        return {job.ticket, matchesPassword(job.hash, job.password)};
    }
    std::call_once(madeUnknownHash_, [this] { unknownHash_ = hashPassword(randomToken(), cheaply_); });
    matchesPassword(unknownHash_, job.password);
    return {job.ticket, false};
}

void PasswordChecks::serve(const std::stop_token& stopping) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stopping, [this] { return !jobs_.empty(); })) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        const Done done = work(job);
        lock.lock();
        done_.push_back(done);
        if (onDone_) {
            onDone_();
        }
    }
}

bool TryLimit::allows(const std::string& name, Timestamp now) const {
    const auto found = failures_.find(name);
    return found == failures_.end() || now >= found->second.waitUntil;
}

void TryLimit::fail(const std::string& name, Timestamp now) {
    if (failures_.size() >= MANY_NAMES) {
        std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last > MEMORY; });
    }
    Failures& failures = failures_[name];
    failures.count = now - failures.last > MEMORY ? 1 : failures.count + 1;
    failures.last = now;
    failures.waitUntil = now + waitAfterFailures(failures.count);
}

} // namespace ironshoal::server
