/// The client's diagnostics: log lines, which only the debug mode shows, and faults, which also fail every test.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"

#include <exception>
#include <string_view>

namespace ironshoal {

enum class LogLevel { Normal = 1, Warning, Error };

inline constexpr LogLevel DEBUG_NOR = LogLevel::Normal;
inline constexpr LogLevel DEBUG_WARN = LogLevel::Warning;
inline constexpr LogLevel DEBUG_ERROR = LogLevel::Error;

/// Where diagnostics go. With no log running, or nobody listening, they go nowhere. For the frame thread only.
class Log : public Service<Log> {
public:
    Signal<std::string_view, LogLevel> written;
    Signal<std::string_view> faulted;
};

/// Logs a line, which by custom begins with its module's name in angle brackets. The caller always goes on.
void ASSERT(std::string_view message, LogLevel level = DEBUG_NOR);

/// Logs a defect of our own making, such as a missing image, text or widget. Never for bad outside input.
void reportFault(std::string_view message);

/// Takes every error that a callback let out.
void globalErrorHandler(const std::exception& error);

/// Runs `work` so that its failure abandons nothing else.
template <class Work>
void isolated(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        globalErrorHandler(error);
    }
}

} // namespace ironshoal
