#include "bench/Bench.h"

#include <fmt/format.h>

#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace {

auto& measures() {
    static std::map<std::string_view, double (*)()> all;
    return all;
}

} // namespace

bool ironshoal::bench::add(std::string_view name, double (*measure)()) {
    return measures().emplace(name, measure).second;
}

double ironshoal::bench::figure(std::string_view name) {
    return measures().at(name)();
}

/// Each figure is measured in a process of its own, so that none inherits another's memory or caches.
int main(int count, char** arguments) {
    const std::string_view wanted = count > 1 ? arguments[1] : "";
    int failures = 0;
    for (const auto& [name, measure] : measures()) {
        if (name.find(wanted) == name.npos) {
            continue;
        }
        if (fork() == 0) {
            fmt::print("{} {:.2f}\n", name, measure());
            return EXIT_SUCCESS;
        }
        int status = -1;
        wait(&status);
        failures += status != 0;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
