/// The log store: in debug mode it prints every log line and keeps it for the debug console.
#pragma once

#include "base/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

struct LogEntry {
    /// Markup: the time stamp, then the message.
    std::string msg;
    LogLevel priority;
};

class DebugCache : public Service<DebugCache>, public Owner {
public:
    DebugCache();

    void pushlog(std::string_view message, LogLevel level);
    /// The entries of one level, or all of them, oldest first.
    std::vector<LogEntry> getCache(std::optional<LogLevel> level = std::nullopt) const;
    void clear() { entries_.clear(); }

    /// Replaces the one listener.
    void addListener(Callback<void(const LogEntry&)> listener) { listener_ = std::move(listener); }

private:
    void onWritten(std::string_view message, LogLevel level);

    std::vector<LogEntry> entries_;
    Callback<void(const LogEntry&)> listener_;
};

} // namespace ironshoal
