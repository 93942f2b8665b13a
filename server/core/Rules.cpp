/*
 * Keeps one table of handlers under port and type byte, which registration fills and each
 * request's look-up reads, beside plain lists of timers.
 */
#include "server/core/Rules.h"

#include <fmt/format.h>

namespace ironshoal::server {

void Rules::on(Port port, int type, Handler handler) {
    add(port, type, {std::move(handler)});
}

void Rules::on(Port port, Handler handler) {
    add(port, NO_TYPE, {std::move(handler)});
}

void Rules::onBare(Port port, Handler handler) {
    add(port, NO_TYPE, {.handler = std::move(handler), .hasResult = false});
}

void Rules::onTimer(std::function<Due(const Context&)> due, Handler work) {
    timers_.push_back({std::move(due), std::move(work)});
}

void Rules::onWorldTimer(std::function<Due(const Context&)> due, Handler work) {
    worldTimers_.push_back({std::move(due), std::move(work)});
}

void Rules::add(Port port, int type, Route route) {
    // A key that is already there keeps its first route and throws, so a clash ends the
    // registration.
    if (!routes_.try_emplace({port, type}, std::move(route)).second) {
        throw std::logic_error(fmt::format("two handlers for port {}, type {}", static_cast<int>(port), type));
    }
}

const Rules::Route* Rules::findRoute(Port port, ByteBuffer& request) const {
    // Tried before any byte is read, so a port without types leaves its request whole for the
    // handler. NO_TYPE is -1, which no unsigned byte equals.
    auto route = routes_.find({port, NO_TYPE});
    if (route == routes_.end() && request.remaining() > 0) {
        route = routes_.find({port, request.readUnsignedByte()});
    }
    return route != routes_.end() ? &route->second : nullptr;
}

} // namespace ironshoal::server
