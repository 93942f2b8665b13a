/// One of the four blocks that draw the whole world map: the cells of one area, with the sea and the marches on it.
#pragma once

#include "app/data/EventType.h"
#include "framework/api/IEventListener.h"
#include "uiscript/view/world/MarchLayers.h"

namespace ironshoal {

class MapCell;

class UIDebrisMap : public Node, IEventListener {
public:
    /// A place among the 2 by 2 blocks, from the bottom left.
    struct Slot {
        int column = 0;
        int row = 0;
    };

    UIDebrisMap() : Node(MAP_BLOCK_SIZE) {}

    /// The companions are the block's siblings, so that each kind is drawn for all blocks before the next.
    void setRegiesterLayout(Ref<Node> background, Ref<ArmyRouteLayout> routes, Ref<ArmyAttackIconLayout> icons);
    /// Two more companions, for the cells' name plates and for their texts: drawn apart from the pictures, all plates
    /// take one batch and all texts another.
    void setNameLayers(Ref<Node> plates, Ref<Node> labels);
    Slot getMapIndex() const { return slot_; }
    void setMapIndex(Slot slot);
    void setAreaPosition(Cell area);

    /// Each cell's name shows only where `isOpen` finds its plate in the open.
    void keepNamesWithin(const std::function<bool(const Rect&)>& isOpen);

    // The block's part of a leap: 1 is east or south, -1 west or north.
    void horizontalScroll(int direction);
    void verticalScroll(int direction);

protected:
    void init() override;

private:
    void loadCells();
    void loadCellsIfWaiting();
    void changeNode(const MapNodeChange& change);
    void drawRoute(const Ref<Warpath>& path);
    void endRoute(int id);
    void moveIcon(const RouteProgress& progress);

    /// Row by row from the top.
    std::vector<Ref<MapCell>> cells_;
    Ref<Node> background_;
    Ref<ArmyRouteLayout> routes_;
    Ref<ArmyAttackIconLayout> icons_;
    Ref<Node> plates_;
    Ref<Node> labels_;
    std::optional<Cell> area_;
    Slot slot_;
    /// Whether the block waits for its area's data.
    bool status_ = false;
};

} // namespace ironshoal
