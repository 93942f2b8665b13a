/// What several speed figures need: a whole picture, and the size of the process.
#pragma once

#include "engine/Director.h"
#include "engine/Screen.h"
#include "support/Driver.h"

#include <fstream>
#include <unistd.h>

namespace ironshoal::bench {

inline void draw(const Driver& game) {
    game.screen().present(Director::getInstance());
    game.screen().finish();
}

inline double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace ironshoal::bench
