#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/ServerWorlds.h"
#include "server/core/Calendar.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

/// Runs `work` until told to stop, and counts how often it was done.
class Reader {
public:
    Reader(Bench& bench, const HostedServer& hosted, int index, Requests requests)
        : client_(bench.connect(hosted, bench::crowdAddress(index))), requests_(std::move(requests)) {
        client_.enter(fmt::format("Reader{}", index));
        thread_ = std::jthread([this](const std::stop_token& stop) { read(stop); });
    }

    /// Stops, and tells how many rounds of its requests were answered.
    int stop() {
        thread_.request_stop();
        thread_.join();
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return rounds_;
    }

private:
    void read(const std::stop_token& stop) {
        try {
            while (!stop.stop_requested()) {
                for (const auto& [port, request] : requests_) {
                    client_.ask(port, request);
                }
                ++rounds_;
            }
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    RawClient client_;
    const Requests requests_;
    std::atomic<int> rounds_ = 0;
    std::exception_ptr failure_;
    std::jthread thread_;
};

/// A new account with the sample base, from an address of its own.
void signUp(const std::shared_ptr<Server>& server, int index) {
    RawClient(std::make_unique<MemoryWire>(server, bench::crowdAddress(index)), server->publicKey())
        .enter(fmt::format("Sample{}", index));
}

} // namespace

/// Another player's slowest answer while midnight comes for thousands of stored commanders and others read the map
/// where they live and the rankings, one request after another, from just before it until well after their new day
/// should have been done.
BENCH(server_readers_new_day_max_ms) {
    constexpr auto BEFORE = 3s;
    constexpr auto AFTER = 20s;
    constexpr int READERS_OF_EACH = 2;
    const Timestamp midnight = startOfDay(dayOf(ManualClock::DEFAULT_START) + 1);
    Bench bench;
    storeCommanders(bench, STORED_COMMANDERS, midnight - HOUR);
    const ShiftedClock clock(midnight - std::chrono::seconds(BEFORE).count());
    const auto hosted = std::make_unique<HostedServer>(bench.tables, clock, bench.options);
    RawClient other = bench.connect(*hosted, bench::crowdAddress(0));
    other.enter("Other");
    std::vector<std::unique_ptr<Reader>> readers;
    for (int index = 1; index <= READERS_OF_EACH; ++index) {
        readers.push_back(std::make_unique<Reader>(bench, *hosted, 2 * index - 1, mapAreaRequest()));
        readers.push_back(std::make_unique<Reader>(bench, *hosted, 2 * index, rankingRequests()));
    }
    double slowest = 0;
    for (const Moment start = std::chrono::steady_clock::now(); secondsSince(start) < (BEFORE + AFTER).count();) {
        const Moment sent = std::chrono::steady_clock::now();
        other.ask(Port::Binding, body(TELL_BINDING));
        slowest = std::max(slowest, secondsSince(sent) * 1000);
    }
    for (const auto& reader : readers) {
        if (reader->stop() == 0) {
            throw std::runtime_error("server_readers_new_day_max_ms: a reader was never answered");
        }
    }
    return slowest;
}

/// A sign-up with the sample base on a world that holds many sample bases, over one on a new world. Batches on the two
/// worlds take turns, and the median of their ratios is kept, since a moment of noise would move a single timing.
BENCH(server_sample_signup_ratio) {
    constexpr int CROWDED = 1200;
    constexpr int ROUNDS = 7;
    constexpr int BATCH = 3;
    const ManualClock still;
    const auto sampleWorld = [&](Bench& bench, int stored) {
        bench.options.sample = true;
        storeCommanders(bench, stored);
        return std::make_shared<Server>(bench.tables, still, bench.options);
    };
    Bench crowdedBench;
    Bench freshBench;
    const Moment start = std::chrono::steady_clock::now();
    const auto crowded = sampleWorld(crowdedBench, CROWDED);
    fmt::print(stderr, "{} sample bases stored in {:.1f} s\n", CROWDED, secondsSince(start));
    const auto fresh = sampleWorld(freshBench, 0);
    int index = 0;
    const auto batch = [&](const std::shared_ptr<Server>& server) {
        return bench::millisecondsPer(BATCH, [&] { signUp(server, index++); });
    };
    return medianRatio(batch, crowded, fresh, ROUNDS);
}

} // namespace ironshoal::server
