/// The log lines of the memory debug flag.
#pragma once

#include "base/Callback.h"

namespace ironshoal {

/// Logs the memory in use every few seconds, if the flag is set when it is made.
class MemoryReport : public Owner {
public:
    MemoryReport();

    /// Logs what the texture cache holds, while the flag is set.
    static void logTextures();
};

} // namespace ironshoal
