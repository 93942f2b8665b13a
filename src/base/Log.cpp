/*
 * Passes messages to the signals of the running log. A fault goes out twice, first as an error
 * line on `written` and then on `faulted`. An uncaught error makes a single fault, because the
 * dashed lines around it are only logged.
 */
#include "base/Log.h"

#include <string>

namespace ironshoal {

void ASSERT(std::string_view message, LogLevel level) {
    if (Log::hasInstance()) {
        Log::getInstance().written.dispatchEvent(message, level);
    }
}

void reportFault(std::string_view message) {
    ASSERT(message, DEBUG_ERROR);
    if (Log::hasInstance()) {
        Log::getInstance().faulted.dispatchEvent(message);
    }
}

void globalErrorHandler(const std::exception& error) {
    const std::string separator(40, '-');
    ASSERT(separator, DEBUG_ERROR);
    reportFault(std::string("uncaught error: ") + error.what() + "\n");
    ASSERT(separator, DEBUG_ERROR);
}

} // namespace ironshoal
