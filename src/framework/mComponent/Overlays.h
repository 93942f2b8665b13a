/// What the overlays tell the layers above the framework. The running scene is the only record of which are open.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"

namespace ironshoal {

struct Overlays : Service<Overlays> {
    /// The busy overlay has given up on a reply: the listener closes the connection and reports it as lost.
    Signal<> requestTimedOut;
};

} // namespace ironshoal
