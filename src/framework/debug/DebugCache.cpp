#include "framework/debug/DebugCache.h"

#include "framework/Flags.h"
#include "framework/Format.h"
#include "framework/xml/Literal.h"

#include <fmt/format.h>

#include <algorithm>

namespace ironshoal {

DebugCache::DebugCache() {
    Log::getInstance().written.addEventListener(handler(this, &DebugCache::onWritten));
}

void DebugCache::onWritten(std::string_view message, LogLevel level) {
    if (Flags::getInstance().DEBUG_TAG) {
        pushlog(message, level);
        fmt::print(stderr, "{}\n", message);
    }
}

void DebugCache::pushlog(std::string_view message, LogLevel level) {
    const auto& clock = Clock::getInstance();
    const auto time = global_numberToTimeFormat((clock.now() + clock.zoneOffset()) % SECONDS_PER_DAY);
    const LogEntry entry{fmt::format("<span color='0' size='24'>[{}]:</span>{}", time, literal(message)), level};
    entries_.push_back(entry);
    listener_(entry);
}

std::vector<LogEntry> DebugCache::getCache(std::optional<LogLevel> level) const {
    std::vector<LogEntry> entries;
    std::ranges::copy_if(entries_, std::back_inserter(entries),
                         [&](const LogEntry& entry) { return !level || entry.priority == level; });
    return entries;
}

} // namespace ironshoal
