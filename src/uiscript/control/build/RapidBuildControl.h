/// A building's row in the list of all that can rise, from which it is upgraded without opening its window.
#pragma once

#include "uiscript/control/build/WorkRow.h"

namespace ironshoal {

class Building;

class RapidBuildControl : public WorkRow {
public:
    void setBuilding(const Ref<Building>& building);
    /// Greys the level-up button while the building may not rise.
    void refreshButtonLevelupStatus();

protected:
    void init() override;

private:
    void onBuildingUpdate(const Ref<Building>& building);
    void tick();
    void refreshSpeedUp();
    void showCosts();
    void levelUp(const Ref<Building>& building);

    Ref<Building> building_;
};

} // namespace ironshoal
