/// The army window's page that sets a formation up for a campaign battle, a universe copy or the home defence.
#pragma once

#include "app/data/player/Formation.h"
#include "framework/window/Page.h"

namespace ironshoal {

class FormationSlots;
struct DataCopy;
struct battleInfo;

class armySetArmyPanel : public Page {
public:
    /// For the home defence.
    armySetArmyPanel() : Page("anrmPanelSetTeam") {}
    explicit armySetArmyPanel(Ref<battleInfo> battle) : armySetArmyPanel() { battle_ = std::move(battle); }
    explicit armySetArmyPanel(Ref<DataCopy> copy) : armySetArmyPanel() { copy_ = std::move(copy); }

protected:
    void init() override;

private:
    void showPurpose();
    Formation startingFormation() const;
    void refresh();

    void showEnemy();
    void chooseStrongest();
    void confirm();

    // At most one of them is set.
    Ref<battleInfo> battle_;
    Ref<DataCopy> copy_;
    Ref<FormationSlots> slots_;
};

} // namespace ironshoal
