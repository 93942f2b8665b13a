/// Crowds come from many addresses, as real ones do, so that the figures measure the server and not what it allows one
/// address. All of 127.0.0.0/8 reaches loopback.
#pragma once

#include <string>

namespace ironshoal::bench {

/// The loopback address of the crowd's client `index`, never 127.0.0.1, which is left to what comes from one address.
inline std::string crowdAddress(int index) {
    constexpr int SPAN = 250;
    return "127." + std::to_string(10 + index / (SPAN * SPAN)) + '.' + std::to_string(1 + index / SPAN % SPAN) + '.' +
           std::to_string(1 + index % SPAN);
}

} // namespace ironshoal::bench
