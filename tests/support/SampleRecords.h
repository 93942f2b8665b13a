/// Records for showing a card without first finding its subject in the game.
#pragma once

#include "app/data/friend/PlayerClub.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/Equip.h"

namespace ironshoal {

// Shares name, icon, level, alliance and fighting strength with `sampleBase()`, so the two cards
// show the same commander. Change them together.
inline Ref<PlayerClub> sampleStranger() {
    auto player = std::make_shared<PlayerClub>("Marrowgate", 987654);
    player->icon = "20002";
    player->level = 27;
    player->fighting = 184350;
    player->alliancename = "Tidewall";
    return player;
}

inline Ref<MapNode> sampleBase() {
    // The inner braces build the node first, since `make_shared` cannot pass designated
    // initialisers on. They must keep the order in which `MapNode` declares its fields.
    return std::make_shared<MapNode>(MapNode{.sid = PLAYER_BASE_SID,
                                             .type = MAPNODE_PLAYER,
                                             .x = 311,
                                             .y = 274,
                                             .level = 27,
                                             .name = "Marrowgate",
                                             .icon = "20002",
                                             .alliancename = "Tidewall",
                                             .fighting = 184350,
                                             .honour = 1240});
}

// The piece differs by `sid` alone; the other values stay the same.
inline Ref<Equip> samplePiece(int sid = 4) {
    auto piece = std::make_shared<Equip>(sid);
    piece->level = 12;
    piece->enhancementLevel = 2;
    // Set by hand, not worked out from the enhancement level above.
    piece->addCoefficient = 0.04;
    return piece;
}

} // namespace ironshoal
