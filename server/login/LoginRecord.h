/// A commander's whole state, as the client reads it at each login.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

void writeLoginRecord(ByteBuffer& out, const Context& context);

} // namespace ironshoal::server
