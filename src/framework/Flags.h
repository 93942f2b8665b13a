/// The switches of one run, all off as shipped.
#pragma once

#include "base/Service.h"

namespace ironshoal {

struct Flags : Service<Flags> {
    /// The debug mode, which only the login scene's hidden switch turns on: logging and the debug console.
    bool DEBUG_TAG = false;
    /// Logs what memory is in use.
    bool DEBUG_MEM = false;
    /// The client's version is ahead of the server's, and screens show their test-build variants.
    bool TEST_MODE = false;
    /// The splash scene comes before the start scene.
    bool IS_ENTER_LOGO = false;
};

} // namespace ironshoal
