#include "framework/Registry.h"

#include "framework/ArtLists.h"

namespace ironshoal {

Registry::Registry() = default;
Registry::~Registry() = default;

Registry::SceneMaker Registry::getScene(std::string_view name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : found->second;
}

const Registry::WindowMaker* Registry::getWindow(std::string_view name) const {
    const auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::getScreenNames() const {
    std::vector<std::string> names;
    for (const auto& [name, maker] : scenes_) {
        names.push_back(name);
    }
    for (const auto& [name, maker] : windows_) {
        names.push_back(name);
    }
    return names;
}

const ArtLists& Registry::getArt() {
    if (!art_) {
        art_ = std::make_unique<ArtLists>(ArtLists::load());
    }
    return *art_;
}

void Registry::reloadArt() {
    art_.reset();
}

} // namespace ironshoal
