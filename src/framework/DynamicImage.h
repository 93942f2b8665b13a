/// An image of a file whose texture leaves memory with it: for posters, backgrounds and the pictures of rich text.
#pragma once

#include "engine/Sprite.h"

namespace ironshoal {

class DynamicImage : public Sprite {
public:
    explicit DynamicImage(std::string_view path = {}) { loadpath(path); }

    /// Does nothing for an empty path or the one that it shows.
    void loadpath(std::string_view path);

protected:
    void onCleanup() override { freeTexture(); }

private:
    void freeTexture() const;
};

} // namespace ironshoal
