/// How an image is stretched over a box: cut into slices whose ends keep their length.
#pragma once

#include "base/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ironshoal {

/// One axis of a slice: where it goes, and what it shows.
struct Span {
    float from;
    float to;
    float sourceFrom;
    float sourceTo;

    /// The piece that shows the source between two marks.
    Span part(float start, float end) const {
        start = std::clamp(start, sourceFrom, sourceTo);
        end = std::clamp(end, sourceFrom, sourceTo);
        const auto placeOf = [this](float source) {
            return std::lerp(from, to, (source - sourceFrom) / (sourceTo - sourceFrom));
        };
        return {placeOf(start), placeOf(end), start, end};
    }

    /// The same piece, taken pixel for pixel from a copy of the whole that is `pixels` long.
    Span ofCopy(float pixels, float start, float end) const {
        const Span piece = Span{0, pixels, sourceFrom, sourceTo}.part(start, end);
        return {piece.from, piece.to, piece.from, piece.to};
    }

    /// The same piece, taken from a place `by` texels further on.
    Span shifted(float by) const { return {from, to, sourceFrom + by, sourceTo + by}; }

    /// Keeps a stretched slice from smearing the texels next to it.
    Span sharpened(float pixelsPerUnit, float texelsPerUnit) const {
        constexpr float STRETCHED = 1.5F;
        const float texels = (sourceTo - sourceFrom) * texelsPerUnit;
        const bool stretched = std::abs(to - from) * pixelsPerUnit > texels * STRETCHED;
        const float inset = stretched ? std::min(0.5F, texels * 0.49F) / texelsPerUnit : 0;
        return {from, to, sourceFrom + inset, sourceTo - inset};
    }
};

/// Rounded so that neighbouring tiles may overlap by a pixel, but never part.
Rect wholePixels(Rect box);

/// Cuts an axis into two ends that keep their length, as far as there is room, and a middle that takes up the rest.
std::array<Span, 3> slice(const Span& whole, float middleStart, float middleLength);

} // namespace ironshoal
