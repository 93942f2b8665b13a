#include "base/Strings.h"
#include "scenarios/Monkey.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace ironshoal {
namespace {

int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return static_cast<int>(parseInteger(value ? value : "").value_or(otherwise));
}

/// A few short runs among the tests. `./run fuzz` asks for many long ones, and the same variables repeat a failure.
TEST(RandomTaps, CauseNoFault) {
    const int firstSeed = setting("IRONSHOAL_TAP_SEED", 1);
    const int runs = setting("IRONSHOAL_TAP_RUNS", 3);
    const int actions = setting("IRONSHOAL_TAP_ACTIONS", 150);
    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        fmt::print("seed {}\n", seed);
        std::fflush(stdout); // A crash must not take the seed with it.
        Monkey monkey(seed);
        int done = 0;
        try {
            for (; done < actions; ++done) {
                monkey.act();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << fmt::format("seed {}, action {}: {}\n{}", seed, done + 1, error.what(), monkey.history());
        }
        fmt::print("seed {}: {} clean actions reached {}\n", seed, done, fmt::join(monkey.reached(), " "));
    }
}

} // namespace
} // namespace ironshoal
