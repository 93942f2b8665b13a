/// Speed figures. Each domain keeps its own file of them in this folder, and `./run bench` prints them all.
#pragma once

#include <chrono>
#include <string_view>

namespace ironshoal::bench {

bool add(std::string_view name, double (*measure)());
/// A figure worked out from two that the same run measures, each in a process of its own: `over / under`.
bool addRatio(std::string_view name, std::string_view over, std::string_view under);
/// Another name for a figure that the same run measures.
bool addAlias(std::string_view name, std::string_view measured);
/// Measures another figure now, for one that is stated against it.
double figure(std::string_view name);

/// The mean wall-clock time of a call.
template <class Work>
double millisecondsPer(int calls, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call) {
        work();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / calls;
}

} // namespace ironshoal::bench

/// `BENCH(login_ms) { ...; return value; }`. A name ends in its unit.
#define BENCH(name)                                                                                                    \
    static double measure_##name();                                                                                    \
    [[maybe_unused]] static const bool added_##name = ::ironshoal::bench::add(#name, measure_##name);                  \
    static double measure_##name()

/// `BENCH_RATIO(cpu_city_floor_ratio, cpu_city_percent, cpu_floor_percent);`
#define BENCH_RATIO(name, over, under)                                                                                 \
    [[maybe_unused]] static const bool added_##name = ::ironshoal::bench::addRatio(#name, #over, #under)

/// `BENCH_ALIAS(idle_cpu_percent, cpu_city_percent);`
#define BENCH_ALIAS(name, measured)                                                                                    \
    [[maybe_unused]] static const bool added_##name = ::ironshoal::bench::addAlias(#name, #measured)
