/*
 * Reads the allocator's counters on a timer that starts only if the flag is on at construction,
 * while the texture log tests the flag again on each call.
 */
#include "framework/debug/MemoryReport.h"

#include "base/Log.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "framework/Flags.h"

#include <fmt/format.h>
#include <malloc.h>

namespace ironshoal {
namespace {

constexpr double REPORT_INTERVAL = 5;

void logMemory() {
    constexpr double KILOBYTE = 1024;
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence
    // the sum.
    ASSERT(fmt::format("<MemoryReport> {:.2f} KB in use", static_cast<double>(heap.uordblks + heap.hblkhd) / KILOBYTE));
}

} // namespace

MemoryReport::MemoryReport() {
    if (Flags::getInstance().DEBUG_MEM) {
        Scheduler::getInstance().schedule(handler(this, logMemory), REPORT_INTERVAL);
    }
}

void MemoryReport::logTextures() {
    if (Flags::getInstance().DEBUG_MEM) {
        ASSERT(TextureCache::getInstance().describe());
    }
}

} // namespace ironshoal
