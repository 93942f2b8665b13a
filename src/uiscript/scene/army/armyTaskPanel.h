/// The army window's list of the fleets that are out on the world map.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

class armyTaskItem;

class armyTaskPanel : public Page {
public:
    armyTaskPanel() : Page("anrmPanelTaskList") {}

protected:
    void init() override;

private:
    void refresh();
    void updateTime();

    std::vector<Ref<armyTaskItem>> fleetItems_;
};

} // namespace ironshoal
