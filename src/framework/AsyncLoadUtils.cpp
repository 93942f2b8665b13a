#include "framework/AsyncLoadUtils.h"

#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "framework/display.h"

namespace ironshoal::AsyncLoadUtils {

void loadImage(std::span<const std::string> paths, Callback<> done) {
    if (paths.empty()) {
        done();
        return;
    }
    display::showLoading();
    auto& textures = TextureCache::getInstance();
    for (const auto& path : paths.first(paths.size() - 1)) {
        textures.addImageAsync(path, {});
    }
    // Loads report in order, so the last one speaks for all. The overlay goes with its scene, and so does this call.
    textures.addImageAsync(paths.back(), handler(display::getRunningScene().get(), [done] {
                               display::closeLoading();
                               done();
                           }));
}

} // namespace ironshoal::AsyncLoadUtils
