/// Owns the services of the player state model.
#pragma once

#include "app/data/ServerTimer.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/map/MapData.h"
#include "app/data/player/Player.h"
#include "app/data/rank/rankManager.h"
#include "app/data/team/teamListManager.h"

namespace ironshoal {

/// It needs no window. The tables, the texts, the clock, the scheduler and the bus must outlive it, and the connection,
/// the local notifications, the key store and `SystemManager` must run while it is used.
struct GameModel {
    ServerTimer serverTimer;
    MapData mapData;
    ChatCache chatCache;
    Player player;
    UniverseCopyBox universeCopies;
    OnlineAwardBox onlineAward;
    rankManager ranks;
    teamListManager alliances;
};

} // namespace ironshoal
