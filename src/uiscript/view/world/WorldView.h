/// The main scene's world screen: the map under a bar for finding places, its coordinates and a minimap.
#pragma once

#include "app/data/map/MapGrid.h"
#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

class TextField;
class WorldMapView;

class WorldView : public Layout, IEventListener {
public:
    /// Returns to where the player last looked.
    void show();
    /// What was loaded of the map is forgotten, so that the next showing is up to date.
    void hide();
    /// As if the player had searched for the position.
    void gotoPosition(Cell position);
    /// What the scene sets over the map besides the view's own bar: the map's names keep clear of it.
    void setNameCovers(std::vector<Weak<Node>> covers);

protected:
    void init() override;
    void onExit() override;

private:
    Ref<TextField> setUpField(std::string_view name);
    void fillFields(Cell position);
    void search();
    void pointAtCentre();
    void playerLocalExchange();
    void followCentre(Cell centre);
    void showMinimap();
    void refreshMinimap();

    Ref<WorldMapView> worldmap_;
    Ref<TextField> xField_;
    Ref<TextField> yField_;
    Ref<Node> minimap_;
    Cell centre_;
};

/// The running scene's; null outside the main scene.
Ref<WorldView> WorldViewInstance();

} // namespace ironshoal
