/// The link to a real server.
#pragma once

#include "platform/net/Link.h"

namespace ironshoal {

/// A `Dialer` for addresses of the form "tcp://host:port". The link does its work inside its own calls.
std::unique_ptr<Link> dialTcp(const std::string& address);

} // namespace ironshoal
