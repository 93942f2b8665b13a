/*
 * Swaps one file's texture for another, freeing the old one first, while `getImageName` still
 * names it.
 */
#include "framework/DynamicImage.h"

#include "engine/TextureCache.h"

namespace ironshoal {

void DynamicImage::loadpath(std::string_view path) {
    if (!path.empty() && path != getImageName()) {
        freeTexture();
        loadTexture(path);
    }
}

void DynamicImage::freeTexture() const {
    TextureCache::getInstance().removeTexture(getImageName());
}

} // namespace ironshoal
