#include "gallery/Gallery.h"

namespace ironshoal::gallery {

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
}

void stage(Driver& game, const std::string& name) {
    constexpr double POP_IN_TIME = 0.25;
    entries().at(name)(game);
    game.settle();
    game.advance(POP_IN_TIME);
}

} // namespace ironshoal::gallery
