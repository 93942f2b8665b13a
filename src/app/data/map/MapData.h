/// The part of the world map that the client has seen, fetched area by area as the view asks for it.
#pragma once

#include "app/data/map/MapNode.h"
#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Service.h"

#include <map>
#include <vector>

namespace ironshoal {

class MapData : public Service<MapData>, public Owner {
public:
    /// Whether the area has arrived. If not, it is asked for, together with all others wanted in this frame, and
    /// `COMMAND_MAP_UPDATE` follows the reply.
    bool checkDataCache(Cell area);
    /// Stores the reply to a request for `areas`, unless nothing was asked for since the last `reset`.
    void cacheData(const std::vector<Ref<MapNode>>& nodes, const std::vector<Cell>& areas);
    /// Stores a node, or empties the cell for a null one, and sends `COMMAND_ONE_MAPNODE_UPDATE`.
    void updataTheMapNode(Cell cell, Ref<MapNode> node);

    /// Null for a cell that is empty or has not arrived.
    Ref<MapNode> getNodeByposition(Cell cell) const;
    const std::map<Cell, Ref<MapNode>>& getCache() const { return map_; }

    /// Forgets everything, for when the world view goes out of sight.
    void reset();

    /// Routes are numbered from 1 throughout the run.
    int nextRouteId() { return ++lastRouteId_; }

private:
    struct AreaState {
        bool overflag = false;
        Timestamp timestamp = 0;
    };

    void requestWaitingAreas();

    std::map<Cell, Ref<MapNode>> map_;
    std::map<Cell, AreaState> checklist_;
    std::vector<Cell> waitinglist_;
    int lastRouteId_ = 0;
};

} // namespace ironshoal
