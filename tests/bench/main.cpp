#include "bench/Bench.h"

#include <fmt/format.h>

#include <map>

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

int main(int count, char** arguments) {
    const std::string_view wanted = count > 1 ? arguments[1] : "";
    for (const auto& [name, measure] : measures()) {
        if (name.find(wanted) != name.npos) {
            fmt::print("{} {:.2f}\n", name, measure());
            std::fflush(stdout);
        }
    }
}
