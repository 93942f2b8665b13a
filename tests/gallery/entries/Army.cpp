/*
 * Stages the army window in its several uses, the campaign map and its chapters. `openArmy` and
 * `openCampaign` log in and show the scene, and a shot's arguments or taps then pick the state to
 * be pictured. Shots that need player data to build their arguments log in by themselves first,
 * since the arguments are evaluated before `openArmy` could do so.
 */
#include "app/config/ConfigManager.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/battleContainer.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/CombatWindows.h"
#include "gallery/Gallery.h"
#include "support/ArmyStage.h"

namespace ironshoal {
namespace {

using server::Leg;

void openArmy(Driver& game, const ArmyArguments& arguments = {}) {
    game.login();
    display::showWindow(windows::armyScene, arguments);
}

// Gives three stars to the first `battlesWon` battles in the client's own list, before the scene
// is shown. With 0 the span is empty and nothing is marked; the count must not exceed the length
// of the list.
void openCampaign(Driver& game, int battlesWon = 0) {
    game.login();
    for (const auto& battle : std::span(Player::getInstance().battleContainer().battleList).first(battlesWon)) {
        battle->star = 3;
    }
    display::showWindow(windows::campaignScene);
    game.advance(1.2);
}

} // namespace

SHOT(armyScene_defence) {
    openArmy(game);
}

SHOT(armyScene_picker) {
    openArmy(game);
    game.tap("slot1");
}

SHOT(armyScene_pickerEmpty) {
    openArmy(game);
    // The troops are replaced once the window is open but before the slot is tapped, so the picker
    // opens on an empty stock.
    stageTroops(game, {});
    game.tap("slot1");
}

SHOT(armyScene_battle) {
    game.login();
    display::showWindow(windows::armyScene, {.data = Player::getInstance().battleContainer().getNowBattle()});
    game.tap("slot1");
    game.tap("MachineChooiseTip/btn_sure");
}

SHOT(armyScene_copy) {
    game.login();
    display::showWindow(windows::armyScene, {.data = UniverseCopyBox::getInstance().getAllCopies().at(1)});
    game.tap("btn_maxFighting");
}

SHOT(armyScene_copyEnemy) {
    game.login();
    display::showWindow(windows::armyScene, {.data = UniverseCopyBox::getInstance().getAllCopies().at(1)});
    game.tap("btn_info");
}

SHOT(armyScene_march) {
    // The target is a bare node that carries only its coordinates, so this march depends on
    // nothing that the sample map holds at that place.
    const auto target = std::make_shared<MapNode>();
    target->x = 311;
    target->y = 286;
    openArmy(game, {.data = target});
    game.tap("btn_maxfight");
}

SHOT(armyScene_fleets) {
    openArmy(game, {ArmyArguments::Fleets});
    stageFleets(game, {Leg::Outward, Leg::Gathering, Leg::Returning});
}

SHOT(armyScene_fleetDetails) {
    openArmy(game, {ArmyArguments::Fleets});
    stageFleets(game, {Leg::Outward});
    game.tap("btn_info");
}

SHOT(armyScene_fleetsEmpty) {
    openArmy(game, {ArmyArguments::Fleets});
    stageFleets(game, {});
}

SHOT(armyScene_repair) {
    openArmy(game, {ArmyArguments::Repair});
}

SHOT(armyScene_repairEmpty) {
    openArmy(game, {ArmyArguments::Repair});
    game.tap("panel_moneyAll");
    game.advance(6);
}

SHOT(campaignScene) {
    openCampaign(game);
}

SHOT(campaignScene_last) {
    openCampaign(game, 200);
}

SHOT(campaignScene_bonus) {
    openCampaign(game);
    game.tap("buffImage", 1);
}

SHOT(battleScene) {
    openCampaign(game);
    game.tap("chapter5");
}

SHOT(battleScene_last) {
    openCampaign(game, 200);
    game.tap("chapter13");
}

} // namespace ironshoal
