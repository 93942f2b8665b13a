/// The army window's page that sends a fleet to a place on the world map.
#pragma once

#include "app/data/map/MapGrid.h"
#include "framework/window/Page.h"

namespace ironshoal {

class FormationSlots;
class richColorLabel;

struct MarchTarget {
    Cell cell;
    bool isPlayerBase = false;
};

class armyAttickPanel : public Page {
public:
    armyAttickPanel(MarchTarget target, Callback<> onSent);

protected:
    void init() override;

private:
    Ref<richColorLabel> addAfter(std::string_view caption, const std::vector<std::pair<Color, std::string>>& segments);
    void updateLoad();
    void attack();
    void send();

    MarchTarget target_;
    Callback<> onSent_;
    Ref<FormationSlots> slots_;
    Ref<richColorLabel> richload_;
};

} // namespace ironshoal
