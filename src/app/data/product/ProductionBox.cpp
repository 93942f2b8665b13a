/*
 * Rebuilds a building's queue from the server's record, then serves its head: checkTime drives
 * that order's completion and scheduleNotice keeps the phone's notification in step with it. Both
 * go through getRunning, so they do nothing to waiting orders.
 */
#include "app/data/product/ProductionBox.h"

#include "app/config/GameTables.h"
#include "app/data/ServerTimer.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"
#include "platform/LocalPushProxy.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

int finishedText(BuildingKind kind) {
    switch (kind) {
    case BUILD_CAMP: return 10072;
    case BUILD_REMAKE_CAMP: return 10073;
    case BUILD_TECHNOLOGYCENTER: return 10074;
    default: return 10075;
    }
}

// Every kind other than the technology centre and the item producer is looked up among the mechas.
bool isKnown(const Product& order) {
    switch (order.buildsid) {
    case BUILD_TECHNOLOGYCENTER: return gameTables().technology_config.contains(order.sid);
    case BUILD_PRODUCE: return gameTables().prop_config.contains(order.sid);
    default: return gameTables().mecha_config.contains(order.sid);
    }
}

} // namespace

void ProductionBox::bytesRead(ByteBuffer& data) {
    if (yieldsResources(kind_)) {
        // It still has to be consumed, or the queue length would be read from the wrong bytes.
        data.readInt(); // Of use to the server alone.
    }
    if (!hasProductionQueue(kind_)) {
        return;
    }
    std::vector<Ref<Product>> queue;
    for (int position = 0, length = data.readByte(); position < length; ++position) {
        auto order = std::make_shared<Product>(kind_, slot_);
        order->normaltBytesRead(data);
        order->setSortIndex(position);
        order->isstart = position == 0;
        // Position and start flag are set before this filter, so they keep the server's numbering.
        // If the head is unknown and dropped, the next order keeps position 1 and getRunning gives
        // null.
        if (isKnown(*order)) {
            queue.push_back(std::move(order));
        }
    }
    queue_ = std::move(queue);
}

Ref<Product> ProductionBox::getRunning() const {
    return !isEmpty() && queue_.front()->isStarting() ? queue_.front() : nullptr;
}

void ProductionBox::checkTime(Timestamp now) {
    if (const auto running = getRunning()) {
        running->checkTime(now);
    }
}

void ProductionBox::scheduleNotice() const {
    // Built from kind and slot alone, so that cancel finds what send scheduled: kind 3 in slot 7
    // gives "3-7-1".
    const std::string tag = fmt::format("{}-{}-1", static_cast<int>(kind_), slot_);
    if (const auto running = getRunning()) {
        LocalPushProxy::getInstance().send(
            LocalPushKind::Production, display::trans(finishedText(kind_), running->getName()),
            static_cast<double>(running->getSurplustime()) + ServerTimer::NOTICE_MARGIN, tag);
    } else {
        LocalPushProxy::getInstance().cancel(LocalPushKind::Production, tag);
    }
}

} // namespace ironshoal
