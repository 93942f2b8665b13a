/// Keeps whatever numbers the server sends from overflowing the formulas that they go into.
#pragma once

#include "base/ByteBuffer.h"

#include <algorithm>
#include <limits>

namespace ironshoal {

/// The whole part of `value`, or the nearest `int`.
inline int saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Levels travel as signed bytes, but none is below 0.
inline int readLevel(ByteBuffer& data) {
    return std::max(0, data.readByte());
}

} // namespace ironshoal
