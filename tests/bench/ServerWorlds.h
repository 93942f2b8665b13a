/// What the server's figures share: a hosted server on a database file, worlds that store thousands of commanders, and
/// the requests that read them.
#pragma once

#include "app/config/GameTables.h"
#include "base/Clock.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "base/TempFolder.h"
#include "server/HostedServer.h"
#include "server/RawClient.h"
#include "server/Wires.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace ironshoal::server {

using Moment = std::chrono::steady_clock::time_point;
using Requests = std::vector<std::pair<Port, ByteBuffer>>;

/// A world of this many people is a large one.
inline constexpr int STORED_COMMANDERS = 5000;

/// A request that every commander may make and that changes nothing: whether the account is bound.
inline constexpr int TELL_BINDING = 2;

inline double secondsSince(Moment start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Number>
double percentile(std::vector<Number>& values, int percent) {
    if (values.empty()) {
        return 0;
    }
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    std::ranges::nth_element(values, place);
    return *place;
}

/// The median of a batch's time on a crowded world over one on a fresh world, the batches taking turns for `rounds`
/// rounds after one of each to warm up, so that the machine's noise falls alike on both.
template <class Batch>
double medianRatio(Batch&& batch, auto& crowded, auto& fresh, int rounds) {
    batch(crowded);
    batch(fresh);
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double onCrowded = batch(crowded);
        ratios.push_back(onCrowded / batch(fresh));
    }
    return percentile(ratios, 50);
}

/// A connection of a crowd, which leaves nothing behind when it closes, so that later figures can still listen.
inline std::unique_ptr<TcpWire> crowdWire(const HostedServer& hosted, std::chrono::seconds patience,
                                          const std::string& from = {}) {
    auto wire = std::make_unique<TcpWire>(hosted.gameAddress(), patience, from);
    wire->resetOnClose();
    return wire;
}

/// What every figure here needs: the tables, a database file and a server over TCP on loopback.
struct Bench {
    Bench() {
        options.onFault = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };
    }

    std::unique_ptr<HostedServer> host(const HostOptions& limits = {}) {
        return std::make_unique<HostedServer>(tables, clock, options, limits);
    }

    /// From 127.0.0.1, unless a loopback address is given.
    RawClient connect(const HostedServer& hosted, const std::string& from = {}) const {
        return {crowdWire(hosted, std::chrono::seconds(30), from), hosted.publicKey()};
    }

    const Resources resources{{programFolder() + "/.."}};
    const GameTables tables{resources};
    const SystemClock clock;
    const TempFolder folder;
    ServerOptions options{.database = folder.path() + "/world.db"};
};

/// Through the server's own login, in memory, and without sockets.
inline void storeCommanders(Bench& bench, int count, Timestamp at = ManualClock::DEFAULT_START) {
    const ManualClock still(at);
    const auto server = std::make_shared<Server>(bench.tables, still, bench.options);
    for (int index = 0; index < count; ++index) {
        RawClient(std::make_unique<MemoryWire>(server), server->publicKey()).enter(fmt::format("Stored{}", index));
    }
}

/// The first page of each ranking, as its window asks for it.
inline Requests rankingRequests() {
    constexpr std::array BOARDS{1, 2, 3};
    Requests requests;
    for (const int board : BOARDS) {
        requests.emplace_back(Port::Ranking, body(board).writeByte(1).writeByte(10));
    }
    return requests;
}

/// A screen's worth of the map where newcomers settle, which is where a large world is most crowded.
inline Requests mapAreaRequest() {
    constexpr int AREA = 1;
    constexpr int FROM = 288;
    constexpr int TO = 312;
    return {{Port::Map, body(AREA).writeShort(FROM).writeShort(FROM).writeShort(TO).writeShort(TO)}};
}

/// Real time, counted from a moment of our choosing.
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(Timestamp from) : shift_(static_cast<double>(from) - real_.seconds()) {}

    double seconds() const override { return real_.seconds() + shift_; }
    int zoneOffset() const override { return 0; }

private:
    const SystemClock real_;
    const double shift_;
};

} // namespace ironshoal::server
