/// The production island: the resource fields, and the free sites on which more can be built.
#pragma once

#include "uiscript/view/city/IslandView.h"

namespace ironshoal {

class Building;
class PlaceHolderButton;
struct ProductionPlot;

class ProductionView : public IslandView {
public:
    ProductionView();

protected:
    void init() override;

private:
    void fillMap();
    void addCityButton();
    PlaceHolderButton& addTile(const ProductionPlot& plot);
    void hookGuide();

    void centerBuildRefresh();
    void buildBoxAddRefresh(const Ref<Building>& field);
    void buildBoxRemoveRefresh(int site);

    void buildHandler(BuildButton& button) override;

    /// By site: the free tiles, and those under a field, which take no touches.
    std::map<int, Ref<PlaceHolderButton>> placeholders_;
    Ref<PlaceHolderButton> citybutton_;
};

} // namespace ironshoal
