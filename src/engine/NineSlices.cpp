/*
 * Snaps boxes to whole pixels, and cuts one axis of an image into end, middle and end.
 */
#include "engine/NineSlices.h"

namespace ironshoal {

Rect wholePixels(Rect box) {
    constexpr float TOLERANCE = 0.01F;
    // An excess under 0.01 adds no pixel: 10.005 gives 10, but 10.3 gives 11.
    return {std::floor(box.x + 0.5F), std::floor(box.y + 0.5F), std::ceil(box.w - TOLERANCE),
            std::ceil(box.h - TOLERANCE)};
}

std::array<Span, 3> slice(const Span& whole, float middleStart, float middleLength) {
    const float sourceLength = whole.sourceTo - whole.sourceFrom;
    const float head = std::clamp(middleStart, 0.0F, sourceLength);
    const float tail = std::max(0.0F, sourceLength - head - middleLength);
    const float length = whole.to - whole.from;
    // Ends of 10 and 10 on a length of 15 shrink by 0.75 and leave no middle. A negative length
    // passes on its sign, so the ends of a reversed span run backwards too.
    const float share = std::copysign(head + tail > std::abs(length) ? std::abs(length) / (head + tail) : 1, length);
    const Span middle{whole.from + head * share, whole.to - tail * share, whole.sourceFrom + head,
                      whole.sourceTo - tail};
    return {Span{whole.from, middle.from, whole.sourceFrom, middle.sourceFrom}, middle,
            Span{middle.to, whole.to, middle.sourceTo, whole.sourceTo}};
}

} // namespace ironshoal
