/*
 * Fills the formation slots with a sensible start, lets the player change them, and hands the
 * result to fightManager. Which of battle_ and copy_ is set steers everything: the texts, the pool
 * of mechas, the starting formation and what the confirm button does; with neither set, the page
 * edits the home defence. The slots must exist before refresh, which writes the starting formation
 * into them and runs again after a repair.
 */
#include "uiscript/scene/army/armySetArmyPanel.h"

#include "app/data/EventType.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/fightManager.h"
#include "engine/Button.h"
#include "framework/display.h"
#include "platform/SystemManager.h"
#include "uiscript/control/army/FormationSlots.h"
#include "uiscript/control/army/TroopComponent.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int STACK_LIMIT = 2041;
constexpr int COPY_HINT = 1250;
constexpr int ENEMY_ARMY = 1319;
constexpr int NO_STACKS = 10108;
constexpr int NO_ENERGY = 2318;
constexpr int FIGHT = 612010;

constexpr float LATIN_HINT_SIZE = 20;
constexpr Size ENEMY_DIALOG{630, 415};
constexpr Vec2 SHORT_SLOTS_AT{20, 240};
constexpr Vec2 TALL_SLOTS_AT{20, 280};

/// As much of an earlier formation as these mechas can fill, slot by slot. It uses their counts up.
Formation refill(const Formation& earlier, const MechaList& available) {
    // The list is const but its stacks are shared objects, so their counts really drop. Pass
    // stacks whose counts may be spent.
    Formation formation;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        if (!earlier[slot]) {
            continue;
        }
        if (const auto kind = std::ranges::find(available, earlier[slot]->sid, &macheInfo::sid);
            kind != available.end()) {
            // Takes what is left when the earlier number is too high. With 40 available and two
            // earlier slots of 30 of the same kind, the first gets 30 and leaves 10, so the second
            // gets 10.
            const int count = std::min(earlier[slot]->getCount(), (*kind)->getCount());
            (*kind)->changeCount(-count);
            formation[slot] = std::make_shared<macheInfo>((*kind)->row, count);
        }
    }
    return formation;
}

} // namespace

void armySetArmyPanel::init() {
    Page::init();
    getChild<Text>("head/label_maxcount")
        ->setString(display::trans(STACK_LIMIT) + std::to_string(Player::getInstance().troopsCount()));
    showPurpose();

    // The pool must agree with startingFormation: a copy may also use mechas that are out with
    // fleets, as getAllMecha does there, while a battle draws on the unused ones.
    slots_ = add<FormationSlots>(copy_ ? MechaPool::WithFleets : MechaPool::AtHome);
    slots_->setPosition(isTallDesign() ? TALL_SLOTS_AT : SHORT_SLOTS_AT);

    const auto strongest = getChild<Button>("footer/btn_maxFighting");
    const auto sure = getChild<Button>("footer/btn_sure");
    strongest->onTap(handler(this, &armySetArmyPanel::chooseStrongest));
    sure->onTap(handler(this, &armySetArmyPanel::confirm));
    if (auto& guide = GuideManager::getInstance(); guide.check(GuideSteps::MAX_FIGHTING)) {
        guide.saveStepRectByTarget(GuideSteps::MAX_FIGHTING, *strongest);
        guide.saveStepRectByTarget(GuideSteps::START_BATTLE, *sure);
    }

    addEvent(COMMAND_MECHG_REPAIR, handler(this, &armySetArmyPanel::refresh));
    refresh();
}

void armySetArmyPanel::showPurpose() {
    // The home defence keeps the texts and icon that the layout brings along.
    if (!battle_ && !copy_) {
        return;
    }
    getChild<Button>("footer/btn_sure")->setTitleText(display::trans(FIGHT));
    const auto hint = getChild<Text>("note/label_remind");
    hint->setColor(COLOR_GRASS_GREEN);
    // Relies on the order of the Edition values: English and all that follow it get the smaller
    // font.
    if (SystemManager::getInstance().getEdition() >= Edition::English) {
        hint->setFontSize(LATIN_HINT_SIZE);
    }
    hint->setString(copy_ ? display::trans(COPY_HINT) : "");

    if (battle_) {
        getChild<Sprite>("note/icon")->loadTexture("ui_glyph_flag.png");
        getChild<Text>("note/label_story")->setString(display::trans(battle_->row.story));
    } else {
        getChild("note/icon")->setVisible(false);
        const auto info = getChild<Button>("note/btn_info");
        info->setVisible(true);
        info->onTap(handler(this, &armySetArmyPanel::showEnemy));
    }
}

// Battles and copies each remember their own last formation, which refill cuts down to the mechas
// at hand. The defence is already stored as stacks with a slot index, so it needs no refill.
Formation armySetArmyPanel::startingFormation() const {
    const island& base = Player::getInstance().island();
    if (battle_) {
        return refill(fightManager::getInstance().lastBattleFormation, base.getAllUnusedMecha());
    }
    if (copy_) {
        return refill(fightManager::getInstance().lastCopyFormation, base.getAllMecha());
    }
    Formation defence;
    for (const auto& stack : base.getDefTroops()) {
        // The index of the stack, not its place in the list, picks the slot: index 2 goes to slot
        // 2, and slots without a stack stay empty.
        defence.at(stack->getFleetIndex()) = stack;
    }
    return defence;
}

// Starts over from the stored formation and not from what the slots hold at the moment.
void armySetArmyPanel::refresh() {
    slots_->setFormation(startingFormation());
}

// Reads copy_ without a test, because the button that leads here gets its handler only when a copy
// is set.
void armySetArmyPanel::showEnemy() {
    const auto body = create<Layout>(ENEMY_DIALOG);
    const auto grid = newTroopGrid(copy_->getArmyTroops(), FrontRow::Left);
    body->addChild(grid);
    display::center(*grid, *body);
    display::showPop(
        {.info = body, .title = ENEMY_ARMY, .flag = PopButtons::Confirm, .confirtype = PopColor::Blue, .mask = true});
}

void armySetArmyPanel::chooseStrongest() {
    slots_->setStrongest();
    GuideManager::getInstance().finishStep(GuideSteps::MAX_FIGHTING, NextStep::Launch);
}

// The order of the tests matters. The defence comes first, so it may be saved empty and needs no
// energy. A fight needs at least one stack and then at least 1 ginger, and the first condition
// that fails decides the message.
void armySetArmyPanel::confirm() {
    if (!battle_ && !copy_) {
        fightManager::setDefense(slots_->getFormation());
    } else if (slots_->isEmpty()) {
        display::showMsg(NO_STACKS);
    } else if (Player::getInstance().ginger() < 1) {
        TipsManager::gingerBuyTips();
        display::showMsg(NO_ENERGY);
    } else if (copy_) {
        fightManager::universeCopiesFight(slots_->getFormation(), *copy_);
    } else {
        fightManager::battleStart(slots_->getFormation(), *battle_);
        GuideManager::getInstance().finishStep(GuideSteps::START_BATTLE);
    }
}

} // namespace ironshoal
