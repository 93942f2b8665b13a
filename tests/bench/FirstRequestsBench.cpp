#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/ServerWorlds.h"
#include "server/core/Calendar.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

/// A world of sample bases, stored an hour before a midnight, that the figures below start a server on.
struct SampleWorld {
    static constexpr Timestamp MIDNIGHT = startOfDay(dayOf(ManualClock::DEFAULT_START) + 1);
    static constexpr Timestamp STORED_AT = MIDNIGHT - HOUR;

    SampleWorld() {
        bench.options.sample = true;
        const Moment start = std::chrono::steady_clock::now();
        storeCommanders(bench, STORED_COMMANDERS, STORED_AT);
        fmt::print(stderr, "{} sample bases stored in {:.1f} s\n", STORED_COMMANDERS, secondsSince(start));
    }

    /// A copy of the stored world, so that a start on it leaves the first as it was.
    std::string copy(const std::string& name) const {
        const std::filesystem::path from(bench.options.database);
        const std::string to = bench.folder.path() + '/' + name;
        for (const auto& file : std::filesystem::directory_iterator(from.parent_path())) {
            const std::string fileName = file.path().filename().string();
            if (fileName.starts_with(from.filename().string())) {
                std::filesystem::copy_file(file.path(), to + fileName.substr(from.filename().string().size()));
            }
        }
        return to;
    }

    /// A server on a copy of the world whose clock starts then, and how long it took to listen.
    std::pair<std::unique_ptr<HostedServer>, double> start(const std::string& name, const Clock& clock) {
        ServerOptions options = bench.options;
        options.database = copy(name);
        const Moment started = std::chrono::steady_clock::now();
        auto hosted = std::make_unique<HostedServer>(bench.tables, clock, options);
        return {std::move(hosted), secondsSince(started)};
    }

    Bench bench;
};

/// Asks one request after another on a stored commander's session, and keeps the slowest answer.
class Waiter {
public:
    Waiter(Bench& bench, const HostedServer& hosted, double& entry)
        : client_(bench.connect(hosted, bench::crowdAddress(0))) {
        entry = bench::millisecondsPer(1, [&] { client_.enter("Stored0"); });
        thread_ = std::jthread([this](const std::stop_token& stop) { ask(stop); });
    }

    double stop() {
        thread_.request_stop();
        thread_.join();
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return slowest_;
    }

private:
    void ask(const std::stop_token& stop) {
        try {
            while (!stop.stop_requested()) {
                const Moment sent = std::chrono::steady_clock::now();
                client_.ask(Port::Binding, body(TELL_BINDING));
                slowest_ = std::max(slowest_, secondsSince(sent) * 1000);
                std::this_thread::sleep_for(1ms);
            }
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    RawClient client_;
    double slowest_ = 0;
    std::exception_ptr failure_;
    std::jthread thread_;
};

/// The slowest of the first requests on a server just started: a stored player's entry and every answer he has
/// meanwhile, a newcomer's sign-up, and that newcomer's first map area and rankings.
double slowestFirstRequests(Bench& bench, const HostedServer& hosted, const char* when) {
    double entry = 0;
    Waiter waiter(bench, hosted, entry);
    RawClient newcomer = bench.connect(hosted, bench::crowdAddress(1));
    const double signUp = bench::millisecondsPer(1, [&] { newcomer.enter("Newcomer"); });
    const auto timeOf = [&](const Requests& requests) {
        return bench::millisecondsPer(1, [&] {
            for (const auto& [port, request] : requests) {
                newcomer.ask(port, request);
            }
        });
    };
    const double area = timeOf(mapAreaRequest());
    double ranking = 0;
    for (const auto& request : rankingRequests()) {
        ranking = std::max(ranking, timeOf({request}));
    }
    std::this_thread::sleep_for(100ms);
    const double meanwhile = waiter.stop();
    fmt::print(stderr,
               "{}: entry {:.0f} ms, sign-up {:.0f} ms, map area {:.0f} ms, ranking {:.0f} ms, another {:.0f} ms\n",
               when, entry, signUp, area, ranking, meanwhile);
    return std::max({entry, signUp, area, ranking, meanwhile});
}

} // namespace

/// The slowest of the first requests after a restart on a large stored world of sample bases, and after a restart once
/// a new day has come for all of them while the server was off.
BENCH(server_first_requests_max_ms) {
    SampleWorld world;
    const auto slowestAfter = [&](Timestamp restart, const std::string& name, const char* when) {
        const ShiftedClock clock(restart);
        const auto [hosted, started] = world.start(name, clock);
        fmt::print(stderr, "{}: listening in {:.2f} s\n", when, started);
        return slowestFirstRequests(world.bench, *hosted, when);
    };
    const double sameDay = slowestAfter(SampleWorld::STORED_AT + MINUTE, "same-day.db", "after a restart");
    return std::max(sameDay, slowestAfter(SampleWorld::MIDNIGHT + MINUTE, "next-day.db", "after a new day"));
}

/// From the start of a server on a large stored world of sample bases until it listens.
BENCH(server_start_s) {
    SampleWorld world;
    const ShiftedClock sameDay(SampleWorld::STORED_AT + MINUTE);
    return world.start("world-copy.db", sameDay).second;
}

/// The same after 25 hours off, across two midnights: every commander's two new days and all that fell due meanwhile.
BENCH(server_start_after_day_s) {
    SampleWorld world;
    const ShiftedClock dayLater(SampleWorld::STORED_AT + DAY + HOUR);
    auto [hosted, started] = world.start("day-later.db", dayLater);
    const Moment stopping = std::chrono::steady_clock::now();
    hosted.reset();
    fmt::print(stderr, "listening in {:.1f} s, stopped in {:.1f} s\n", started, secondsSince(stopping));
    return started;
}

} // namespace ironshoal::server
