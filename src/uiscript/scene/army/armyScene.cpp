/*
 * Chooses the pages and titles of a three-tab window from the arguments it was opened with. The
 * variant in arguments_.data decides what the first tab is for: an attack on a map cell, a battle,
 * a universe copy or the home defence. Entering the window refreshes the exclamation marks and
 * turns to the requested page, and fleet or damage events refresh the marks again while it is
 * open.
 */
#include "uiscript/scene/army/armyScene.h"

#include "app/data/EventType.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/report/Report.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "framework/Language.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/scene/army/armyAttickPanel.h"
#include "uiscript/scene/army/armyRepairPanel.h"
#include "uiscript/scene/army/armySetArmyPanel.h"
#include "uiscript/scene/army/armyTaskPanel.h"

namespace ironshoal {
namespace {

constexpr int ARMY = 2017;
constexpr int DEPLOY = 2016;
constexpr int DEFENCE = 2412;
constexpr int FLEETS = 2007;
constexpr int REPAIR = 2008;

} // namespace

void armyScene::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(ARMY));
    setMenuTitlebyIndex(ArmyArguments::Mechas, display::trans(DEPLOY));
    setMenuTitlebyIndex(ArmyArguments::Fleets, display::trans(FLEETS));
    setMenuTitlebyIndex(ArmyArguments::Repair, display::trans(REPAIR));
    addEvent(COMMAND_FLEET_UPDATA, handler(this, &armyScene::refreshMarks));
    Player::getInstance().island().UPDATE_HURTMECHA.addEventListener(handler(this, &armyScene::refreshMarks));
    playerUIEffect(handler(this, [] { GuideManager::getInstance().launchStep(GuideSteps::MAX_FIGHTING); }));
}

void armyScene::onEnter() {
    baseThreeMenuWindow::onEnter();
    refreshMarks();
    turnPage(arguments_.page);
}

Ref<Page> armyScene::createPageByIndex(int tab) {
    switch (tab) {
    case ArmyArguments::Fleets: return create<armyTaskPanel>();
    case ArmyArguments::Repair:
        // A window opened for a campaign battle suppresses the prompt on an empty repair list;
        // every other purpose allows it.
        return create<armyRepairPanel>(!std::holds_alternative<Ref<battleInfo>>(arguments_.data));
    default: return createMechaPage();
    }
}

// A map node and a report both come down to a cell and a flag for a player's base, so the attack
// page needs to know neither type. Battles and copies go to the formation page with their data.
// Whatever is left, HomeDefence included, gets that page without data, which it takes as the home
// defence.
Ref<Page> armyScene::createMechaPage() {
    // Given to the attack page as its onSent callback, so that the page can close the whole
    // window.
    const auto close = handler(this, &armyScene::executQuit);
    if (const auto* node = std::get_if<Ref<MapNode>>(&arguments_.data)) {
        return create<armyAttickPanel>(MarchTarget{(*node)->cell(), (*node)->type == MAPNODE_PLAYER}, close);
    }
    if (const auto* report = std::get_if<Ref<Report>>(&arguments_.data)) {
        return create<armyAttickPanel>(MarchTarget{(*report)->cell(), (*report)->type == REPORT_PEEK_PLAYER}, close);
    }
    if (const auto* battle = std::get_if<Ref<battleInfo>>(&arguments_.data)) {
        return create<armySetArmyPanel>(*battle);
    }
    if (const auto* copy = std::get_if<Ref<DataCopy>>(&arguments_.data)) {
        return create<armySetArmyPanel>(*copy);
    }
    return create<armySetArmyPanel>();
}

void armyScene::initPanel(int tab) {
    if (tab == ArmyArguments::Mechas) {
        // For the home defence the window is titled ARMY and the tab DEFENCE; for every other
        // purpose both read DEPLOY. Other tabs leave the titles alone.
        const bool isDefence = std::holds_alternative<ArmyArguments::HomeDefence>(arguments_.data);
        setTitle(display::trans(isDefence ? ARMY : DEPLOY));
        setMenuTitlebyIndex(tab, display::trans(isDefence ? DEFENCE : DEPLOY));
    }
}

void armyScene::refreshMarks() {
    const island& base = Player::getInstance().island();
    exclamationExtend::showExclamation(*getMenuBtnByIndex(ArmyArguments::Fleets), base.isFleet());
    exclamationExtend::showExclamation(*getMenuBtnByIndex(ArmyArguments::Repair), base.isHurtMecha());
}

} // namespace ironshoal
