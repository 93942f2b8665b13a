/// A texture on the device, freed with its handle.
#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>

namespace ironshoal {

struct DeviceTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using DeviceTexture = std::unique_ptr<SDL_Texture, DeviceTextureDeleter>;

/// Throws when the device refuses. Each texture is numbered, in the order in which they were made.
DeviceTexture makeDeviceTexture(SDL_Renderer* device, int width, int height, SDL_TextureAccess access);
/// Tells textures apart that follow each other at one address.
inline std::uintptr_t serialOf(SDL_Texture* texture) {
    return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

} // namespace ironshoal
