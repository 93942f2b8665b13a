/*
 * Keeps one flag for each square of SIDE pixels on a canvas, row by row. The flags are set from
 * the alpha of pixels read back, and later questions about a part are answered from the flags
 * alone.
 */
#include "engine/OpaqueSquares.h"

#include <algorithm>
#include <cmath>

namespace ironshoal {
namespace {

constexpr int CHANNELS = 4;

} // namespace

void OpaqueSquares::reset(int width, int height) {
    // Rounds up, so that a canvas 100 wide has two columns, the second only partly on it.
    columns_ = (width + SIDE - 1) / SIDE;
    rows_ = (height + SIDE - 1) / SIDE;
    opaque_.assign(static_cast<std::size_t>(columns_) * rows_, false);
}

SDL_Rect OpaqueSquares::squaresAround(const SDL_Rect& part, int width, int height) {
    const int left = part.x / SIDE * SIDE;
    const int top = part.y / SIDE * SIDE;
    // For x 70 and w 10 in a width of 100, left is 64 and right is 128 cut to 100.
    const int right = std::min(width, (part.x + part.w + SIDE - 1) / SIDE * SIDE);
    const int bottom = std::min(height, (part.y + part.h + SIDE - 1) / SIDE * SIDE);
    return {left, top, right - left, bottom - top};
}

void OpaqueSquares::take(const std::uint8_t* pixels, int left, int top, int width, int height) {
    const int row = top / SIDE;
    for (int x = 0; x < width; x += SIDE) {
        const int column = (left + x) / SIDE;
        if (row >= rows_ || column >= columns_) {
            continue;
        }
        // The last square may be narrower, where the canvas ends.
        const int across = std::min(SIDE, width - x);
        bool opaque = true;
        for (int y = 0; y < height && opaque; ++y) {
            const std::uint8_t* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * CHANNELS;
            for (int step = 0; step < across; ++step) {
                opaque = opaque && pixel[step * CHANNELS + 3] == 255;
            }
        }
        opaque_[static_cast<std::size_t>(row) * columns_ + column] = opaque;
    }
}

bool OpaqueSquares::opaque(Rect part) const {
    if (part.empty() || part.x < 0 || part.y < 0) {
        return false;
    }
    // The last pixel reached, not the edge: a right edge at 128 gives 127, which is still column
    // 1.
    const int lastColumn = static_cast<int>(std::ceil(part.right())) - 1;
    const int lastRow = static_cast<int>(std::ceil(part.bottom())) - 1;
    if (lastColumn / SIDE >= columns_ || lastRow / SIDE >= rows_) {
        return false;
    }
    for (int row = static_cast<int>(part.y) / SIDE; row <= lastRow / SIDE; ++row) {
        for (int column = static_cast<int>(part.x) / SIDE; column <= lastColumn / SIDE; ++column) {
            if (!opaque_[static_cast<std::size_t>(row) * columns_ + column]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace ironshoal
