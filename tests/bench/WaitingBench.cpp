#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/ServerWorlds.h"
#include "server/core/Calendar.h"

#include <atomic>
#include <latch>
#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

/// What the client asks at every login and, for each online member, at a new day.
constexpr int OWN_ALLIANCE = 2;

} // namespace

/// The connections that the server closes while 250 members of a stored world of 5,000 sample bases each ask for their
/// own alliance at once, as the client does at a new day, and another player asks one request after another meanwhile:
/// each of them has a whole request waiting for its turn all along, however long the others take, and none may be cut
/// off for it.
BENCH(server_waiting_closed) {
    constexpr int MEMBERS = 250;
    constexpr auto PATIENCE = 300s;
    Bench bench;
    bench.options.sample = true;
    const Moment stored = std::chrono::steady_clock::now();
    storeCommanders(bench, STORED_COMMANDERS);
    fmt::print(stderr, "{} sample bases stored in {:.1f} s\n", STORED_COMMANDERS, secondsSince(stored));
    const ShiftedClock clock(ManualClock::DEFAULT_START + MINUTE);
    const HostedServer hosted(bench.tables, clock, bench.options);
    const auto client = [&](int index) {
        return RawClient(crowdWire(hosted, PATIENCE, bench::crowdAddress(index)), hosted.publicKey());
    };
    std::atomic<int> closed = 0;
    std::latch entered(MEMBERS + 1);
    std::latch asked(MEMBERS);
    std::atomic<bool> isAsking = true;
    const Moment start = std::chrono::steady_clock::now();
    std::vector<double> waits(MEMBERS);
    {
        std::vector<std::jthread> threads;
        for (int index = 0; index < MEMBERS; ++index) {
            threads.emplace_back([&, index] {
                bool hasEntered = false;
                try {
                    RawClient member = client(index);
                    member.enter(fmt::format("Stored{}", index));
                    hasEntered = true;
                    entered.arrive_and_wait();
                    const Moment sent = std::chrono::steady_clock::now();
                    member.ask(Port::Alliance, body(OWN_ALLIANCE));
                    waits[index] = secondsSince(sent);
                } catch (const std::exception&) {
                    ++closed;
                    if (!hasEntered) {
                        entered.count_down();
                    }
                }
                asked.count_down();
            });
        }
        threads.emplace_back([&] {
            int answered = 0;
            double slowest = 0;
            bool hasEntered = false;
            try {
                RawClient other = client(MEMBERS);
                other.enter(fmt::format("Stored{}", MEMBERS));
                hasEntered = true;
                entered.arrive_and_wait();
                while (isAsking) {
                    const Moment sent = std::chrono::steady_clock::now();
                    other.ask(Port::Binding, body(TELL_BINDING));
                    slowest = std::max(slowest, secondsSince(sent));
                    ++answered;
                }
            } catch (const std::exception&) {
                ++closed;
                if (!hasEntered) {
                    entered.count_down();
                }
            }
            fmt::print(stderr, "another player: {} answers, the slowest in {:.1f} s\n", answered, slowest);
        });
        asked.wait();
        isAsking = false;
    }
    fmt::print(stderr,
               "{} members asked for their own alliance at once: the last answered in {:.1f} s, {:.1f} s in all\n",
               MEMBERS, *std::ranges::max_element(waits), secondsSince(start));
    return closed;
}

} // namespace ironshoal::server
