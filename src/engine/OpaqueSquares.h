/// Which squares of a canvas hold only opaque pixels, as they are read back. Such a square is shown without blending,
/// which costs the device less at every pixel than blending what is clear.
#pragma once

#include "base/Geometry.h"

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace ironshoal {

class OpaqueSquares {
public:
    static constexpr int SIDE = 64;

    /// Forgets all: no square is known to be opaque.
    void reset(int width, int height);

    /// `part`, grown to whole squares, but no further than `width` by `height`.
    static SDL_Rect squaresAround(const SDL_Rect& part, int width, int height);

    /// Takes the rows of pixels read back from the top of a row of squares, across whole squares from `left`.
    void take(const std::uint8_t* pixels, int left, int top, int width, int height);

    /// Whether every square that a part of whole pixels reaches is opaque.
    bool opaque(Rect part) const;

private:
    std::vector<bool> opaque_;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace ironshoal
