/*
 * Lays out the slots of a formation and keeps the player's choice in them. The slots themselves
 * hold the stacks: getFormation() gathers them afresh, so there is no second copy to keep in step.
 * Every change goes through a slot's setMachine(), whether it comes from the picker, the delete
 * button or setFormation(), and from there the slot's listener passes it on as `changed`.
 */
#include "uiscript/control/army/FormationSlots.h"

#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/GlobalEnum.h"
#include "uiscript/control/army/macheImage.h"

namespace ironshoal {
namespace {

constexpr float COUNT_X = 161;
// The count moves right, into the room that the hidden delete button leaves.
constexpr float COUNT_X_WITHOUT_BUTTON = 210;

constexpr int ROWS = FORMATION_SLOTS / 2;
constexpr Size SLOT_SIZE{290, 127};
constexpr float FRONT_ROW_X = 310;
constexpr float SHORT_STEP = 150;
constexpr float TALL_STEP = 200;

} // namespace

void MachineOperateItem::init() {
    Layout::init();
    Command::loadLayout(*this, "MachineOperateItem");
    getChild<Button>("filled/btn_delete")->onTap(handler(this, [this] { setMachine(nullptr); }));
    isShowDeleteBtn(true);
    setMachine(nullptr);
}

void MachineOperateItem::setMachine(Ref<macheInfo> stack) {
    // A stack without a positive count is stored as null, so the other methods need only test the
    // pointer.
    machine_ = stack && stack->getCount() > 0 ? std::move(stack) : nullptr;
    getChild("empty")->setVisible(!machine_);
    getChild("filled")->setVisible(machine_ != nullptr);
    if (machine_) {
        // A filled slot can be filled again without being cleared, so the former portrait has to
        // go first.
        getChild("filled/portrait")->removeAllChildren();
        mount<macheImage>("filled/portrait", machine_->sid);
        getChild<Text>("filled/label_name")->setString(machine_->getName());
        getChild<Text>("filled/plate/label_count")->setString(std::to_string(machine_->getCount()));
    }
    // Runs even if the new stack equals the old one.
    listener_();
}

void MachineOperateItem::isShowDeleteBtn(bool shown) {
    getChild("filled/btn_delete")->setVisible(shown);
    getChild("empty/hint")->setVisible(shown);
    getChild("filled/plate")->setPositionX(shown ? COUNT_X : COUNT_X_WITHOUT_BUTTON);
}

FormationSlots::FormationSlots(MechaPool pool, std::optional<float> step)
    : pool_(pool), step_(step.value_or(isTallDesign() ? TALL_STEP : SHORT_STEP)) {
    // With the short step this is 310 + 290 = 600 wide and 2 * 150 + 127 = 427 high.
    setSize({FRONT_ROW_X + SLOT_SIZE.w, (ROWS - 1) * step_ + SLOT_SIZE.h});
}

void FormationSlots::init() {
    Layout::init();
    const auto captions = Command::createNodeByjsonName("formationCaptions");
    captions->setPosition({0, getSize().h});
    addChild(captions);

    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        const auto item = add<MachineOperateItem>();
        item->setName("slot" + std::to_string(slot));
        // Slots 0 to 2 fill the right column and 3 to 5 the left, from the top down. With a step
        // of 150, slot 1 stands at (310, 150) and slot 3 at (0, 300).
        item->setPosition({slot < ROWS ? FRONT_ROW_X : 0, step_ * (ROWS - 1 - slot % ROWS)});
        item->onTap(handler(this, [this, slot] { pick(slot); }));
        item->addChangeListener(handler(this, [this] { changed.dispatchEvent(); }));
        itemlists_[slot] = item;
    }
}

Formation FormationSlots::getFormation() const {
    Formation formation;
    std::ranges::transform(itemlists_, formation.begin(), &MachineOperateItem::getMachine);
    return formation;
}

void FormationSlots::setFormation(const Formation& formation) {
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        // Each slot reports for itself, so `changed` fires once per slot, and until the last one
        // its listeners read a mix of old and new stacks.
        itemlists_[slot]->setMachine(formation[slot]);
    }
}

void FormationSlots::setStrongest() {
    const island& base = Player::getInstance().island();
    const MechaList stacks = pool_ == MechaPool::WithFleets ? base.getRealMaxPowerroops() : base.getMaxPowerroops();
    Formation formation;
    // Takes the leading stacks in the order the base gives them. With only four stacks, the last
    // two slots stay null and are cleared.
    std::copy_n(stacks.begin(), std::min(stacks.size(), formation.size()), formation.begin());
    setFormation(formation);
}

void FormationSlots::setEditable(bool editable) {
    for (const auto& item : itemlists_) {
        item->isShowDeleteBtn(editable);
        item->setTouchEnabled(editable);
    }
}

void FormationSlots::pick(int slot) {
    // The picker's answer goes straight to the slot, so a chosen count of 0 clears it.
    const auto fill = handler(itemlists_[slot].get(), &MachineOperateItem::setMachine);
    create<MachineChooiseTip>(getFormation(), slot, pool_, fill)->show();
}

} // namespace ironshoal
