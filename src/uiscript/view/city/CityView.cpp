/*
 * Shows the city map with a button for each building slot and a figure for each mecha type that is
 * at home, and opens the window that belongs to a tapped building. init fills the map, then places
 * the camera and hands the guide its target; after that, events keep buildings, mechas and the
 * empty-site tip up to date. The guide and its hints lock and free the map's touches. The tip
 * hangs on the view's parent, so it keeps its place while the map is dragged, and MapMemory
 * remembers across views that it was shown.
 */
#include "uiscript/view/city/CityView.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/shop/shopContainer.h"
#include "command/GuideManager.h"
#include "command/Jump.h"
#include "command/funguideManager.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "framework/Command.h"
#include "framework/GlobalEnum.h"
#include "uiscript/control/MachineShowItem.h"
#include "uiscript/view/city/BuildButton.h"
#include "uiscript/view/city/CityEffectManager.h"
#include "uiscript/view/city/MapMemory.h"

namespace ironshoal {
namespace {

constexpr double MAX_ZOOM = 1.2;

// Buildings take orders 5, 6, 7 and so on, so the first five lie under the scenery at 10 and those
// after the sixth lie over it.
constexpr int FIRST_BUILDING_ORDER = 5;
constexpr int SCENERY_ORDER = 10;
constexpr Vec2 SCENERY_PLACE{725, 1054};

constexpr int TIP_ORDER = 200;
constexpr Vec2 TIP_PLACE{320, 360};

struct ParkingPlace {
    int sid;
    Vec2 centre;
};

/// A rank for each series.
// clang-format off
constexpr ParkingPlace PARKING[] = {
    {10001, {876, 165}}, {10002, {1011, 237}}, {10003, {1147, 295}}, {10004, {1272, 351}}, {10005, {1413, 414}},
    {10011, {781, 220}}, {10012, {914, 270}},  {10013, {1049, 334}}, {10014, {1171, 395}}, {10015, {1337, 455}},
    {10021, {748, 295}}, {10022, {869, 341}},  {10023, {998, 399}},  {10024, {1108, 455}}, {10025, {1244, 501}},
    {10031, {672, 347}}, {10032, {791, 398}},  {10033, {912, 453}},  {10034, {1028, 504}}, {10035, {1162, 562}},
};
// clang-format on

bool hasFreeSite() {
    // A site opens by the level of the building in slot 0: at level 3, an empty plot with open
    // level 3 counts and one with 4 does not.
    const BuildingBox& buildings = Player::getInstance().island().getBuildBox();
    return std::ranges::any_of(gameTables().citybuild_config.plots, [&](const ProductionPlot& plot) {
        return plot.openLevel <= buildings.getLevelByIndex(BUILD_INDEX_0) && !buildings.getBuildingByIndex(plot.slot);
    });
}

} // namespace

CityView::CityView() : IslandView("res/images/city_background.png", MAX_ZOOM, MapMemory::getInstance().city) {}

void CityView::init() {
    IslandView::init();
    addEvent(COMMAND_BUILDINGBOX_UPDATE, handler(this, &CityView::rereadBuildings));
    addEvent(COMMAND_BUILD_CENTER_UPDATE, handler(this, &CityView::updateEmptySourceSiteGuide));
    addEvent(COMMAND_MECHA_COUNT_UPDATE, handler(this, &CityView::updateMecha));
    addEvent(COMMAND_GUIDE_OVER, handler(this, &CityView::leaveGuide));
    funguideManager::getInstance().MOVE_CITY.addEventListener(handler(this, &CityView::followHint));

    initCityBuild();
    CityEffectManager::beganAllEffect(*container);
    const Size map = container->getSize();
    // The place is the map's centre: at zoom 1 the left edge would lie 330 left of the screen's
    // and the top edge 200 above its top, before excuteMove clamps it. The buttons must exist by
    // now, since excuteScale passes the zoom on to them.
    restoreCamera({map.w / 2 - 330, UI_VSIZE().h - (map.h - 400) / 2});
    hookGuide();
}

void CityView::onEnter() {
    IslandView::onEnter();
    // The tip waits for this point, since it is shown only by a running view and needs the view's
    // parent.
    updateEmptySourceSiteGuide();
}

void CityView::initCityBuild() {
    const auto scenery = create<Sprite>("city_block_1.png");
    scenery->setPosition(SCENERY_PLACE);
    container->addChild(scenery, SCENERY_ORDER);

    int zOrder = FIRST_BUILDING_ORDER;
    for (const auto& [slot, position] : gameTables().citybuild_config.indexposition) {
        addBuildButton(slot, position, zOrder++);
    }
    updateMecha();
}

void CityView::rereadBuildings() {
    for (const auto& [slot, button] : buildbuttons_) {
        button->resetName();
        button->setBuilding(Player::getInstance().getBuildByIndex(slot));
    }
}

void CityView::updateMecha() {
    const auto& troop = Player::getInstance().island().getTroop();
    // A figure goes when its sid has left the troop, gets a new count while it stays and is made
    // when it arrives. A sid without a place in PARKING is not shown.
    for (const auto& [sid, centre] : PARKING) {
        const auto atHome = troop.find(sid);
        auto& item = mechaItems_[sid];
        if (atHome == troop.end()) {
            if (item) {
                // The entry is emptied too, so that a later return of this sid makes a new figure
                // instead of updating a detached one.
                std::exchange(item, nullptr)->removeFromParent();
            }
        } else if (item) {
            item->setCount(atHome->second->count);
        } else {
            item = create<MachineShowItem>(sid, atHome->second->count, MachineShowLook{.touchable = true});
            item->setName("mecha_" + std::to_string(sid));
            item->setPosition(centre);
            item->center();
            container->addChild(item, atHome->second->row.sceneorder);
        }
    }
}

void CityView::buildHandler(BuildButton& button) {
    const Ref<Building> building = button.getBuilding();
    switch (building->ptype) {
    case BUILD_BASECENTER: return display::showWindow(windows::BuildBaseWindow);
    case BUILD_CAMP: return openCamp(building->index);
    case BUILD_TECHNOLOGYCENTER: return display::showWindow(windows::BuildTechnologyWindow);
    case BUILD_REMAKE_CAMP: return display::showWindow(windows::BuildRemouldWindow);
    case BUILD_AWR: return display::showWindow(windows::MISOWindow);
    case BUILD_ALLAINEC: return openAlliance();
    default: return display::showWindow(windows::BuildSourceWindow, {building});
    }
}

void CityView::openCamp(int slot) {
    // hookGuide locked the map for the camp step, so finishing that step gives the touches back.
    if (GuideManager::getInstance().finishStep(GuideSteps::CAMP)) {
        setTouchEnabled(true);
    }
    display::showWindow(windows::BuildMachineWindow, {slot, std::nullopt});
}

void CityView::openAlliance() {
    const Player& player = Player::getInstance();
    if (!player.isTeam()) {
        display::showWindow(windows::teamJoinWindow);
        return;
    }
    if (!player.shop().hasShop(SHOP_ALLIANCE_SID)) {
        player.shop().requestAllGoods();
    }
    // The manage window waits for the team's data and stays closed when loading fails; the shop
    // goods requested above are not waited for.
    ConnectManager::connect<teamGetSelfTeamConnect>(handler(this, [](bool loaded) {
        if (loaded) {
            display::showWindow(windows::teamManageWindow);
        }
    }));
}

// Every resume point of the guide lies on the main screen, so the city shows whichever step is current.
void CityView::hookGuide() {
    auto& guide = GuideManager::getInstance();
    if (guide.check(GuideSteps::CAMP)) {
        setTouchEnabled(false);
        guide.saveStepRectByTarget(GuideSteps::CAMP, *buildbuttons_.at(BUILD_INDEX_7));
    }
    guide.launchStep();
}

void CityView::leaveGuide() {
    setTouchEnabled(true);
    // The tip is held back until the guide is over, so its chance may come now.
    updateEmptySourceSiteGuide();
}

// A hint's hole has a fixed place on the screen, which meets its building at the least zoom only.
void CityView::followHint(std::optional<Vec2> position) {
    setTouchEnabled(!position);
    if (position) {
        removeEmptySourceSiteGuide(); // It would lie between the hole and the building.
        // Zero is clamped up to the least zoom. Scaling must precede the move, whose limits are
        // worked out from the current zoom.
        excuteScale(0);
        excuteMove(*position);
    }
}

void CityView::updateEmptySourceSiteGuide() {
    bool& shownOnce = MapMemory::getInstance().emptySiteTipShown;
    // When the last free site is taken, a tip on the screen goes. While one remains, the tip is
    // left alone, and the flag keeps it from being shown twice in a run.
    if (!hasFreeSite()) {
        removeEmptySourceSiteGuide();
    } else if (!shownOnce && isRunning() && GuideManager::getInstance().isover()) {
        shownOnce = true;
        showEmptySourceSiteGuide();
    }
}

void CityView::showEmptySourceSiteGuide() {
    const auto tip = Command::createNodeByjsonName("emptySiteTip");
    tip->setAnchorPoint(ANCHOR_CENTER);
    tip->setPosition(TIP_PLACE);
    tip->onTap(handler(this, [] { Command::returnToMap(MainView::Production); }));
    tip->getChild<Button>("btn_dismiss")->onTap(handler(this, &CityView::removeEmptySourceSiteGuide));
    getParent()->addChild(tip, TIP_ORDER);
    guideui_ = tip;
    addCaptionCover(tip);
}

void CityView::removeEmptySourceSiteGuide() {
    // guideui_ is emptied first, so a second call does nothing, and the local reference holds the
    // tip through its removal.
    if (const auto tip = std::exchange(guideui_, nullptr)) {
        tip->removeFromParent();
    }
}

} // namespace ironshoal
