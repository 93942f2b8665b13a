/// Crowds in the bench come from many addresses of the loopback network, as real crowds come from many addresses, so
/// that their figures measure the server rather than its limits for one address.
#pragma once

#include <fmt/format.h>

#include <string>

namespace ironshoal::bench {

/// Where client number `index` connects from: 127.1.0.1, 127.1.0.2 and so on, for tens of thousands.
inline std::string crowdAddress(int index) {
    constexpr int PER_BLOCK = 250;
    return fmt::format("127.1.{}.{}", index / PER_BLOCK, index % PER_BLOCK + 1);
}

} // namespace ironshoal::bench
