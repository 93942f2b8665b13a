/// Crowds come from many addresses, as real ones do, so that the figures measure the server and not what it allows one
/// address. All of 127.0.0.0/8 reaches loopback.
#pragma once

#include <cstdint>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ironshoal::bench {

/// The loopback address of the crowd's client `index`, never 127.0.0.1, which is left to what comes from one address.
inline std::string crowdAddress(int index) {
    constexpr int SPAN = 250;
    return "127." + std::to_string(10 + index / (SPAN * SPAN)) + '.' + std::to_string(1 + index / SPAN % SPAN) + '.' +
           std::to_string(1 + index % SPAN);
}

inline sockaddr_in loopback(std::uint16_t port, const std::string& address = "127.0.0.1") {
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    return place;
}

/// A socket of its own from that address of the loopback network, reset when it is closed so that a crowd leaves no
/// sockets waiting behind it; -1 when it cannot connect.
inline int connectFrom(const std::string& from, sockaddr_in address) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    const sockaddr_in local = loopback(0, from);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

} // namespace ironshoal::bench
