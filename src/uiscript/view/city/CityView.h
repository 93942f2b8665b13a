/// The island city: the base's buildings, and the mechas that are at home.
#pragma once

#include "uiscript/view/city/IslandView.h"

namespace ironshoal {

class MachineShowItem;

class CityView : public IslandView {
public:
    CityView();

    /// The tip stands beside the view and not in it, so whoever removes the view calls this first.
    void removeEmptySourceSiteGuide();

protected:
    void init() override;
    void onEnter() override;

private:
    void initCityBuild();
    void rereadBuildings();
    void updateMecha();
    void buildHandler(BuildButton& button) override;
    void openCamp(int slot);
    void openAlliance();

    void hookGuide();
    void leaveGuide();
    void followHint(std::optional<Vec2> position);
    void updateEmptySourceSiteGuide();
    void showEmptySourceSiteGuide();

    /// By mecha sid.
    std::map<int, Ref<MachineShowItem>> mechaItems_;
    Ref<Node> guideui_;
};

} // namespace ironshoal
