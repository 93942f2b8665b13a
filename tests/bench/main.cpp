/*
 * Takes the registered figures whose names contain the command-line argument and prints a name and
 * a number for each. Main first gathers what the wanted derived figures need, then runs the
 * measurements one after another in forked children, and divides at the end. A figure that is
 * missing is reported on stderr and makes the exit status a failure.
 */
#include "bench/Bench.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <optional>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Built on the first call, so a registration that runs before main finds the map ready whatever
// the order of static initialisation. The keys are views, so the text of a name must outlive the
// map.
auto& measures() {
    static std::map<std::string_view, double (*)()> all;
    return all;
}

/// A figure of the same run, over another, or the other itself when `under` is empty.
struct Derived {
    std::string_view over;
    std::string_view under;
};

auto& derived() {
    static std::map<std::string_view, Derived> all;
    return all;
}

/// Measures one figure in a process of its own, so that it inherits no other's memory, caches or threads.
std::optional<double> measureApart(double (*measure)()) {
    int ends[2];
    if (pipe(ends) != 0) {
        return std::nullopt;
    }
    // Text still buffered here would be copied into the child and printed a second time when its
    // exit flushes stdout.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        int status = EXIT_FAILURE;
        try {
            const double value = measure();
            status = write(ends[1], &value, sizeof value) == sizeof value ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
        }
        std::exit(status);
    }
    // With this end still open in the parent, the read below would wait forever for a child that
    // died without writing.
    close(ends[1]);
    double value = 0;
    const bool received = child > 0 && read(ends[0], &value, sizeof value) == sizeof value;
    close(ends[0]);
    int status = -1;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    // A child that wrote its value but then failed while exiting counts as a failure too.
    return received && status == 0 ? std::optional(value) : std::nullopt;
}

} // namespace

bool ironshoal::bench::add(std::string_view name, double (*measure)()) {
    // The first registration of a name stays; a second one changes nothing and returns false.
    return measures().emplace(name, measure).second;
}

bool ironshoal::bench::addRatio(std::string_view name, std::string_view over, std::string_view under) {
    return derived().emplace(name, Derived{over, under}).second;
}

bool ironshoal::bench::addAlias(std::string_view name, std::string_view measured) {
    return derived().emplace(name, Derived{measured, {}}).second;
}

double ironshoal::bench::figure(std::string_view name) {
    // Runs in the calling process, and throws std::out_of_range for a name without a measuring
    // function.
    return measures().at(name)();
}

/// Measures every figure whose name contains the argument, and those that such a derived figure is worked out from.
int main(int count, char** arguments) {
    const std::string_view wanted = count > 1 ? arguments[1] : "";
    const auto isWanted = [&](std::string_view name) { return name.find(wanted) != name.npos; };
    std::set<std::string_view> needed;
    for (const auto& [name, from] : derived()) {
        if (isWanted(name)) {
            needed.insert({from.over, from.under});
        }
    }
    int failures = 0;
    std::map<std::string_view, double> measured;
    for (const auto& [name, measure] : measures()) {
        if (!isWanted(name) && !needed.contains(name)) {
            continue;
        }
        if (const auto value = measureApart(measure)) {
            measured.emplace(name, *value);
            if (isWanted(name)) {
                fmt::print("{} {:.2f}\n", name, *value);
            }
        } else {
            fmt::print(stderr, "bench: {} could not be taken\n", name);
            ++failures;
        }
    }
    for (const auto& [name, from] : derived()) {
        if (!isWanted(name)) {
            continue;
        }
        // Looks among direct measurements, so both names must have a measuring function of their
        // own. 30 over 12 is printed as 2.50.
        const auto over = measured.find(from.over);
        const auto under = measured.find(from.under);
        if (over == measured.end() || (!from.under.empty() && under == measured.end())) {
            fmt::print(stderr, "bench: {} could not be worked out\n", name);
            ++failures;
        } else {
            fmt::print("{} {:.2f}\n", name, over->second / (from.under.empty() ? 1.0 : under->second));
        }
    }
    if (failures > 0) {
        fmt::print(stderr, "bench: {} figures missing\n", failures);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
