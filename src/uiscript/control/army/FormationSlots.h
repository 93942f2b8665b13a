/// The six army slots in which the player sets a formation up.
#pragma once

#include "base/Signal.h"
#include "uiscript/control/army/MachineChooiseTip.h"

namespace ironshoal {

/// One slot, 290 by 127. It shows its stack and can be cleared.
class MachineOperateItem : public Layout {
public:
    /// A stack of none, like null, empties the slot.
    void setMachine(Ref<macheInfo> stack);
    /// Null for an empty slot.
    const Ref<macheInfo>& getMachine() const { return machine_; }

    /// The one listener hears every `setMachine`.
    void addChangeListener(Callback<> listener) { listener_ = std::move(listener); }
    /// The hint of the empty slot comes and goes with the button.
    void isShowDeleteBtn(bool shown);

protected:
    void init() override;

private:
    Ref<macheInfo> machine_;
    Callback<> listener_;
};

/// 600 wide, with the front row in the right column and a caption above each column. A tap on a slot opens the picker,
/// which offers no more of a kind than the other slots leave. The slots are named "slot0" to "slot5".
class FormationSlots : public Layout {
public:
    /// `step` is the height from one slot to the next; by default it suits the design height.
    explicit FormationSlots(MechaPool pool, std::optional<float> step = std::nullopt);

    /// Any slot has been set or cleared.
    Signal<> changed;

    Formation getFormation() const;
    void setFormation(const Formation& formation);
    /// Fills the slots with the strongest stacks of the pool.
    void setStrongest();
    bool isEmpty() const { return getFormation() == Formation{}; }

    /// Slots that are only to look at take no taps and have no delete buttons.
    void setEditable(bool editable);

protected:
    void init() override;

private:
    void pick(int slot);

    MechaPool pool_;
    float step_;
    std::array<Ref<MachineOperateItem>, FORMATION_SLOTS> itemlists_;
};

} // namespace ironshoal
