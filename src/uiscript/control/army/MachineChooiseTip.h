/// The mecha picker: chooses a kind and a count for one slot of a formation.
#pragma once

#include "app/data/player/Formation.h"
#include "framework/mComponent/baseShowView.h"

namespace ironshoal {

class RichSlider;
class armyTeamItem;

/// Which mechas a formation may draw on.
enum class MechaPool { AtHome, WithFleets };

class MachineChooiseTip : public baseShowView {
public:
    /// Offers what the other slots of `selection` leave of the pool. A stack of 0 may be chosen.
    MachineChooiseTip(const Formation& selection, int slot, MechaPool pool, Callback<void(Ref<macheInfo>)> callback);

protected:
    void init() override;

private:
    void addOffers();
    void tapOffer(std::size_t index);
    void select(const Ref<armyTeamItem>& offer, int count);
    void followSlider();
    void confirm();

    Callback<void(Ref<macheInfo>)> callback_;
    Ref<macheInfo> currentMachine_;
    std::vector<Ref<macheInfo>> machines_;

    Ref<Node> panel_;
    Ref<RichSlider> slider_;
    std::vector<Ref<armyTeamItem>> offers_;
    Ref<armyTeamItem> selected_;
    int chosenCount_ = 0;
};

} // namespace ironshoal
