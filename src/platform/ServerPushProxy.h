/// Notifications that a server sends to a device while the game is not running.
#pragma once

#include "base/Log.h"

namespace ironshoal::ServerPushProxy {

/// Called after every login. A phone would register with its push service here, but a desktop has none to ask.
inline void beginContent() {
    ASSERT("<ServerPushProxy> this device receives no remote notifications");
}

} // namespace ironshoal::ServerPushProxy
