#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/ServerWorlds.h"
#include "server/core/Calendar.h"

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

namespace ironshoal::server {
namespace {

using namespace std::chrono_literals;

/// A request that the game's client sends, as it sends it.
struct Asked {
    const char* name;
    Port port;
    ByteBuffer request;
    /// Its reply has no result code.
    bool isBare = false;
    /// Its answer holds more on the larger world, as a search that finds many does: at most 50 there, as many as a new
    /// world holds here. Its cost is shown, but it is no world's ratio.
    bool holdsMoreThere = false;
    /// The whole login on a new connection, which then asks the requests after it.
    bool isLogin = false;
    /// It may be asked once a day: its one time on each world is shown, but it is no world's ratio.
    bool isOnce = false;
};

constexpr int OWN_ALLIANCE = 2;
/// How many of the stored commanders ask a request that each may ask only once a day; a new world stores as many.
constexpr int ONCE_ASKERS = 11;
constexpr int ALLIANCE_LIST = 3;

Asked ownAlliance() {
    return {"own alliance", Port::Alliance, body(OWN_ALLIANCE)};
}

Asked allianceListStart() {
    return {"alliance list, first page", Port::Alliance, body(ALLIANCE_LIST).writeShort(0).writeByte(10)};
}

/// What the client asks at login and at a new day, and what its screens ask most in play, none of which changes
/// anything, so that each may be asked again and again; `strongest` is the name of the strongest alliance of a new
/// world, one of the computer's, which every world has.
std::vector<Asked> clientRequests(const std::string& strongest) {
    std::vector<Asked> all{
        // At login, after the login record.
        {"server zone", Port::Settings, body(6)},
        {"server time", Port::Time, ByteBuffer(), true},
        {"mail list", Port::Mail, body(1)},
        {"diamond shop", Port::Shop, body(1).writeShort(1)},
        {"activities", Port::Activity, body(1)},
        {"account binding", Port::Binding, body(TELL_BINDING)},
        {"incoming attacks", Port::Map, body(7)},
        {"system notices", Port::Notice, body(1)},
        ownAlliance(),
        {"world chat cache", Port::Player, body(5)},
        {"alliance chat cache", Port::Player, body(7)},
        // On the server clock, and so at a new day.
        {"resources", Port::Resources, body(1)},
        {"energy", Port::Energy, body(1)},
        // In play.
        allianceListStart(),
        {"alliance list, second page", Port::Alliance, body(ALLIANCE_LIST).writeShort(10).writeByte(10)},
        {"alliance search, a name", Port::Alliance, body(4).writeUTF(strongest)},
        {"alliance search, none found", Port::Alliance, body(4).writeUTF("qqq")},
        {"alliance search, many found", Port::Alliance, body(4).writeUTF("a"), false, true},
        {"alliance sciences", Port::Alliance, body(1)},
        {"alliance shop", Port::Shop, body(1).writeShort(2)},
        {"fight value ranking", Port::Ranking, body(1).writeByte(1).writeByte(10)},
        {"stars ranking", Port::Ranking, body(2).writeByte(1).writeByte(10)},
        {"honour ranking", Port::Ranking, body(3).writeByte(1).writeByte(10)},
        {"arena standing", Port::Arena, body(1)},
        {"arena opponents", Port::Arena, body(2)},
        {"arena ranking", Port::Arena, body(4).writeByte(1).writeByte(10)},
        {"medal shop", Port::Honour, body(3)},
        {"commander by id", Port::Friend, body(6).writeInt(1)},
        {"map area", mapAreaRequest().front().first, mapAreaRequest().front().second},
        {"login, to the chat cache", Port::Login, ByteBuffer(), false, false, true},
        {"daily medals, once", Port::Honour, body(1), false, false, false, true},
    };
    return all;
}

/// The first of the sample bases that a world stores, in memory, asking one request after another; a new world here
/// stores a few, so that each of them may ask a request of once a day.
struct SampleAsker {
    explicit SampleAsker(int stored) {
        bench.options.sample = true;
        storeCommanders(bench, stored);
        server = std::make_shared<Server>(bench.tables, still, bench.options);
        client = std::make_unique<RawClient>(std::make_unique<MemoryWire>(server), server->publicKey());
        client->enter("Stored0");
    }

    /// Throws when nothing comes back.
    Result ask(const Asked& asked) {
        if (asked.isLogin) {
            client = std::make_unique<RawClient>(std::make_unique<MemoryWire>(server), server->publicKey());
            client->enter("Stored0");
            return Result::Ok;
        }
        if (!asked.isBare) {
            return client->resultOf(asked.port, asked.request);
        }
        if (!client->exchange(asked.port, asked.request)) {
            throw std::runtime_error(fmt::format("{}: no answer", asked.name));
        }
        return Result::Ok;
    }

    Bench bench;
    const ManualClock still;
    std::shared_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

struct Cost {
    double freshMs = 0;
    double storedMs = 0;
    double ratio = 0;
};

/// What each request costs on a stored world of sample bases and on a new one, in batches that take turns, and the
/// median of their ratios; a batch takes some 20 ms on the large world, however costly its request.
std::vector<Cost> costsOf(const std::function<std::vector<Asked>(SampleAsker& fresh)>& asking) {
    constexpr int ROUNDS = 15;
    constexpr double BATCH_MS = 20;
    SampleAsker fresh(ONCE_ASKERS);
    SampleAsker crowded(STORED_COMMANDERS);
    const std::vector<Asked> requests = asking(fresh);
    std::vector<Cost> costs;
    for (const Asked& asked : requests) {
        if (asked.isOnce) {
            // Once by each of the first stored commanders, who log in for it: the median.
            const auto once = [&](SampleAsker& asker) {
                std::vector<double> times;
                for (int index = 0; index < ONCE_ASKERS; ++index) {
                    asker.client = std::make_unique<RawClient>(std::make_unique<MemoryWire>(asker.server),
                                                               asker.server->publicKey());
                    asker.client->enter(fmt::format("Stored{}", index));
                    Result result = Result::Ok;
                    times.push_back(bench::millisecondsPer(1, [&] { result = asker.ask(asked); }));
                    if (result != Result::Ok) {
                        throw std::runtime_error(fmt::format("{}: answered {}", asked.name, static_cast<int>(result)));
                    }
                }
                return percentile(times, 50);
            };
            const Cost cost{.freshMs = once(fresh), .storedMs = once(crowded)};
            fmt::print(stderr, "| {} | {:.3f} ms | {:.3f} ms | {:.2f} (medians of {} single askings) |\n", asked.name,
                       cost.freshMs, cost.storedMs, cost.storedMs / cost.freshMs, ONCE_ASKERS);
            costs.push_back(cost);
            continue;
        }
        for (SampleAsker* asker : {&fresh, &crowded}) {
            if (const Result result = asker->ask(asked); result != Result::Ok) {
                fmt::print(stderr, "{}: answered {} on the {} world\n", asked.name, static_cast<int>(result),
                           asker == &fresh ? "new" : "stored");
            }
        }
        const int batch =
            std::clamp(static_cast<int>(BATCH_MS / bench::millisecondsPer(1, [&] { crowded.ask(asked); })), 1, 400);
        Cost cost;
        std::vector<double> fresher;
        std::vector<double> stored;
        const auto timeOf = [&](SampleAsker& asker) {
            const double ms = bench::millisecondsPer(batch, [&] { asker.ask(asked); });
            (&asker == &fresh ? fresher : stored).push_back(ms);
            return ms;
        };
        cost.ratio = medianRatio(timeOf, crowded, fresh, ROUNDS);
        cost.freshMs = percentile(fresher, 50);
        cost.storedMs = percentile(stored, 50);
        fmt::print(stderr, "| {} | {:.3f} ms | {:.3f} ms | {:.2f}{} |\n", asked.name, cost.freshMs, cost.storedMs,
                   cost.ratio, asked.holdsMoreThere ? " (holds more there)" : "");
        if (asked.holdsMoreThere) {
            cost.ratio = 0;
        }
        costs.push_back(cost);
    }
    return costs;
}

/// The members of a stored world of sample bases, each the leader of an alliance, who log in and then all ask for
/// their own alliance at once, while another player asks all along: his worst wait, and the time in which every one
/// of theirs was answered.
std::pair<double, double> allianceBurst() {
    constexpr int MEMBERS = 200;
    constexpr auto PAUSE = 10ms;
    Bench bench;
    bench.options.sample = true;
    storeCommanders(bench, STORED_COMMANDERS);
    const ShiftedClock clock(ManualClock::DEFAULT_START + MINUTE);
    const auto hosted = std::make_unique<HostedServer>(bench.tables, clock, bench.options);
    RawClient other = bench.connect(*hosted, bench::crowdAddress(MEMBERS));
    other.enter("Other");
    std::vector<std::unique_ptr<RawClient>> members;
    for (int index = 0; index < MEMBERS; ++index) {
        members.push_back(std::make_unique<RawClient>(bench.connect(*hosted, bench::crowdAddress(index))));
        members.back()->enter(fmt::format("Stored{}", index));
    }
    std::this_thread::sleep_for(1s);
    std::atomic<bool> isAsking = true;
    double worst = 0;
    std::jthread asking([&] {
        while (isAsking) {
            const Moment sent = std::chrono::steady_clock::now();
            other.ask(Port::Binding, body(TELL_BINDING));
            worst = std::max(worst, secondsSince(sent) * 1000);
            std::this_thread::sleep_for(PAUSE);
        }
    });
    std::this_thread::sleep_for(100ms);
    std::latch ready(MEMBERS + 1);
    std::atomic<int> failures = 0;
    std::vector<std::jthread> askers;
    for (auto& member : members) {
        askers.emplace_back([&] {
            ready.arrive_and_wait();
            if (member->resultOf(Port::Alliance, body(OWN_ALLIANCE)) != Result::Ok) {
                ++failures;
            }
        });
    }
    const Moment start = std::chrono::steady_clock::now();
    ready.arrive_and_wait();
    askers.clear();
    const double round = secondsSince(start) * 1000;
    std::this_thread::sleep_for(100ms);
    isAsking = false;
    asking.join();
    if (failures > 0) {
        throw std::runtime_error(fmt::format("{} of the members were not told their alliance", failures.load()));
    }
    return {worst, round};
}

} // namespace

/// Own alliance and the alliance list's first page on a stored world of thousands of sample bases, each of whom leads
/// an alliance, over their cost on a new world: the larger.
BENCH(server_alliance_ratio) {
    const auto costs = costsOf([](SampleAsker&) { return std::vector{ownAlliance(), allianceListStart()}; });
    return std::max(costs.at(0).ratio, costs.at(1).ratio);
}

/// The largest such ratio of the requests that the client sends at login, at a new day and most in play.
BENCH(server_request_world_ratio_max) {
    std::vector<Asked> requests;
    const auto costs = costsOf([&](SampleAsker& fresh) {
        Answer first = fresh.client->ask(Port::Alliance, allianceListStart().request);
        first.body.readUnsignedShort();
        first.body.readUnsignedByte();
        first.body.readInt();
        requests = clientRequests(first.body.readUTF());
        return requests;
    });
    const auto largest = std::ranges::max_element(costs, {}, &Cost::ratio) - costs.begin();
    fmt::print(stderr, "largest: {}\n", requests.at(largest).name);
    return costs.at(largest).ratio;
}

/// Another player's worst wait while 200 members of a stored world of thousands each ask for their own alliance at
/// once.
BENCH(server_alliance_burst_max_ms) {
    const auto [worst, round] = allianceBurst();
    fmt::print(stderr, "all 200 answered in {:.1f} ms\n", round);
    return worst;
}

} // namespace ironshoal::server
