/// What stands on a cell of the world map: a player's base or a resource island.
#pragma once

#include "app/data/map/MapGrid.h"
#include "base/Ref.h"

#include <string>

namespace ironshoal {

class ByteBuffer;

class MapNode {
public:
    int sid = 0; ///< The island kind.
    MapNodeType type = MAPNODE_NPC;
    int x = 0;
    int y = 0;
    int level = 0;
    std::string name; ///< The player's name, or the island kind's.
    std::string icon; ///< The kind's picture; the commander's portrait once the details are read.
    int strength = 0; ///< An island's richness; 0 is plain.

    // Bases only.
    int id = 0;
    bool atpower = false; ///< Under a protection shield.
    int allianceID = 0;

    // Filled by `bytesReadPlayerNode` only.
    std::string alliancename;
    int fighting = 0;
    int ranklevel = 0;
    int honour = 0;

    void byteRead(ByteBuffer& data);
    void bytesReadPlayerNode(ByteBuffer& data);
    /// Writes the reference by which requests name this node.
    void bytesWrite(ByteBuffer& data) const;

    /// A node to read the details into, without the island kind, its richness and its shield.
    Ref<MapNode> clone() const;

    Cell cell() const { return {x, y}; }
    /// The seconds that a fleet needs to get here from the own base.
    int getMarchTime() const;
    bool checkIsself() const;
    bool isSameAlliance() const;
    /// The alliance's name, or the word for none.
    std::string getAlliance() const;
};

Cell ownBaseCell();
/// The seconds that a fleet needs from the own base to `target`, with the player's speed bonuses.
int marchTimeTo(Cell target);

} // namespace ironshoal
