/*
 * Holds the entries and the handed-out samples in function-local statics, so that an entry
 * registering itself during static initialization finds the map already built.
 */
#include "gallery/Gallery.h"

#include "platform/SystemManager.h"

namespace ironshoal::gallery {
namespace {

std::vector<std::string>& staged() {
    static std::vector<std::string> words;
    return words;
}

} // namespace

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
}

void stage(Driver& game, const std::string& name) {
    constexpr double POP_IN_TIME = 0.25;
    // Emptied before the entry runs, so that the samples of the entry played before are gone.
    staged().clear();
    // An unknown name throws std::out_of_range.
    entries().at(name)(game);
    game.settle();
    game.advance(POP_IN_TIME);
}

void enterCity(Driver& game) {
    game.login();
    if (game.has("emptySiteTip")) {
        game.tap("btn_dismiss");
    }
}

std::string worded(const Sample& sample) {
    return staged().emplace_back(sample[static_cast<std::size_t>(SystemManager::getInstance().getEdition())]);
}

const std::vector<std::string>& stagedWords() {
    return staged();
}

} // namespace ironshoal::gallery
