/*
 * Caches map nodes by cell and tracks for each area whether it has arrived. checkDataCache
 * collects missing areas in waitinglist_, requestWaitingAreas sends them as one request, and
 * cacheData stores the reply and marks its areas as arrived.
 */
#include "app/data/map/MapData.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/map/MapConnects.h"
#include "app/data/EventType.h"
#include "engine/Scheduler.h"
#include "framework/api/NoticeCenter.h"

#include <utility>

namespace ironshoal {
namespace {

/// The seconds after which an unanswered area is asked for again.
constexpr int ASK_AGAIN_AFTER = 5;

} // namespace

bool MapData::checkDataCache(Cell area) {
    const Timestamp now = Clock::getInstance().now();
    const auto [entry, isNew] = checklist_.try_emplace(area);
    AreaState& state = entry->second;
    if (state.overflag) {
        return true;
    }
    // A device clock that was set back must not hold the area up until it has caught up.
    if (!isNew && now >= state.timestamp && now - state.timestamp < ASK_AGAIN_AFTER) {
        // An area asked for at 100 is not asked for again up to 104; a call at 105 repeats the
        // request.
        return false;
    }
    state.timestamp = now;
    // Only the first area schedules the request; later ones join the list before it runs.
    if (waitinglist_.empty()) {
        Scheduler::getInstance().performWithDelay(handler(this, &MapData::requestWaitingAreas));
    }
    waitinglist_.push_back(area);
    return false;
}

void MapData::requestWaitingAreas() {
    // The exchange leaves the list empty, which lets the next missing area schedule a request
    // again.
    ConnectManager::connect<MapConnect>(std::exchange(waitinglist_, {}));
}

void MapData::cacheData(const std::vector<Ref<MapNode>>& nodes, const std::vector<Cell>& areas) {
    // After a reset the checklist is empty, so a reply that comes late is dropped.
    if (checklist_.empty()) {
        return;
    }
    for (const Cell area : areas) {
        checklist_[area].overflag = true;
    }
    for (const auto& node : nodes) {
        map_[node->cell()] = node;
    }
    sendEvent(COMMAND_MAP_UPDATE);
}

void MapData::updataTheMapNode(Cell cell, Ref<MapNode> node) {
    if (node) {
        map_[cell] = node;
    } else {
        map_.erase(cell);
    }
    const Cell area = getAreaPoint(cell);
    sendEvent(COMMAND_ONE_MAPNODE_UPDATE, {area.x, area.y, cell.x, cell.y, std::move(node)});
}

Ref<MapNode> MapData::getNodeByposition(Cell cell) const {
    const auto found = map_.find(cell);
    return found == map_.end() ? nullptr : found->second;
}

void MapData::reset() {
    map_.clear();
    checklist_.clear();
}

} // namespace ironshoal
