/// The endlessly scrolling picture of the world. It holds 2 by 2 blocks; near an edge, the pair that is being left
/// leaps to the far side with the next area, and the container jumps back by as much, so that nothing seems to move.
#pragma once

#include "app/data/map/MapGrid.h"
#include "engine/ScrollView.h"

namespace ironshoal {

class UIDebrisMap;

class WorldMapView : public ScrollView {
public:
    WorldMapView() : ScrollView(Direction::BOTH) {}

    /// Centres on a position, or comes as near to it as the map's edges allow. Call it before the view first shows.
    void gotoPosition(Cell position);
    /// Sets the one listener, which hears every change of the position under the view's centre.
    void addChangeListener(Callback<void(Cell)> listener) { listener_ = std::move(listener); }
    /// What stands over the map and takes touches: no name stays partly under any of it, nor at the screen's edges.
    void setNameCovers(std::vector<Weak<Node>> covers);

protected:
    void init() override;

private:
    void centreAcross(int x);
    void centreDown(int y);

    void followScroll(ScrollEvent event);
    void keepNamesClear();
    void trackCentre(Vec2 travel);
    void travelAcross(int direction, Cell area);
    void travelDown(int direction, Cell area);
    void xExchange(int direction);
    void yExchange(int direction);

    std::vector<Ref<UIDebrisMap>> debrismap_;
    /// The area of the bottom right block.
    Cell area_;
    /// The container's position as last seen.
    Vec2 localInner_;
    Cell centre_;
    /// From the view's centre to the right edge of its cell, and up to the top edge.
    Vec2 sub_;
    Callback<void(Cell)> listener_;
    std::vector<Weak<Node>> nameCovers_;
};

} // namespace ironshoal
