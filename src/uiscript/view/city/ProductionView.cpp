/*
 * Keeps the production island in step with the building box: a ground tile on each open site, and
 * a field above the tile where one is built. fillMap starts afresh from the model, and the add,
 * remove and centre events then change single sites. A tile stays in placeholders_ under its field
 * with its touches off, so that removing the field can make the site tappable again. A tap on a
 * free tile leads to the choice of a field, a tap on a field to its window.
 */
#include "uiscript/view/city/ProductionView.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/Jump.h"
#include "command/windows/BuildWindows.h"
#include "framework/Command.h"
#include "framework/GlobalEnum.h"
#include "uiscript/view/city/BuildButton.h"
#include "uiscript/view/city/MapMemory.h"

namespace ironshoal {
namespace {

constexpr double MAX_ZOOM = 1.3;
constexpr int FIRST_URANIUM_SITE = 45;

constexpr int TILE_ORDER = 1;
constexpr int FIELD_ORDER = 2;
constexpr int CITY_ORDER = 10;

/// Where the guide has the first metal, oil and titanium field built.
constexpr std::array GUIDED_SITES{15, 17, 19};

BuildingBox& buildings() {
    return Player::getInstance().island().getBuildBox();
}

/// From the corner of a tile to the corner of the field on it.
Vec2 offsetOnTile(BuildingKind kind) {
    switch (kind) {
    case BUILD_METAIL: return {56, 18};
    case BUILD_OIL: return {41, 18};
    case BUILD_TI: return {47, 31};
    default: return {53, 31};
    }
}

void chooseField(int site) {
    GuideManager::getInstance().finishStep(GuideSteps::EMPTY_SITE);
    display::showWindow(windows::BuildSourceChooseWindow, {site});
}

void returnToCity() {
    GuideManager::getInstance().finishStep(GuideSteps::BACK_TO_CITY);
    Command::returnToMap(MainView::City);
}

} // namespace

ProductionView::ProductionView()
    : IslandView("res/images/source_map.png", MAX_ZOOM, MapMemory::getInstance().production) {}

void ProductionView::init() {
    IslandView::init();
    addEvent(COMMAND_BUILDINGBOX_UPDATE, handler(this, &ProductionView::fillMap));
    addEvent(COMMAND_BUILDING_ADD, handler(this, &ProductionView::buildBoxAddRefresh));
    addEvent(COMMAND_BUILDING_REMOVE, handler(this, &ProductionView::buildBoxRemoveRefresh));
    addEvent(COMMAND_BUILD_CENTER_UPDATE, handler(this, &ProductionView::centerBuildRefresh));

    fillMap();
    const Size map = container->getSize();
    restoreCamera({map.w / 2, UI_VSIZE().h - map.h / 2 + 300});
    hookGuide();
}

void ProductionView::fillMap() {
    container->removeAllChildren();
    // Both maps must be emptied along with the container, or addTile would hand back a detached
    // tile and buildBoxAddRefresh would skip the site as already shown.
    buildbuttons_.clear();
    placeholders_.clear();
    addCityButton();
    // Fields come before centerBuildRefresh, which looks only at open levels and existing tiles:
    // run first, it would also flash the tiles under built sites.
    for (const auto& field : buildings().getSourceBuilding()) {
        buildBoxAddRefresh(field);
    }
    centerBuildRefresh();
}

void ProductionView::addCityButton() {
    constexpr Vec2 CORNER{633, 680};
    constexpr Vec2 BEACON{178, 115};
    citybutton_ = create<PlaceHolderButton>(PlaceHolderButton::CITY_ICON);
    citybutton_->setName("citybutton");
    citybutton_->setPosition(CORNER);
    citybutton_->addTapListener(handler(this, [] { returnToCity(); }));
    container->addChild(citybutton_, CITY_ORDER);

    const auto beacon = citybutton_->add<Sprite>();
    beacon->setPosition(BEACON);
    beacon->setAmbient(true);
    beacon->runAction(Command::getAnimateByKey("city_base_fire", Command::Repeat::Forever));
}

PlaceHolderButton& ProductionView::addTile(const ProductionPlot& plot) {
    // Asking again for a slot gives back its tile, so opening a site and building on it can both
    // call this.
    auto& tile = placeholders_[plot.slot];
    if (!tile) {
        tile = create<PlaceHolderButton>(plot.slot < FIRST_URANIUM_SITE ? "placeholder_icon.png"
                                                                        : "placeholder_icon2.png");
        tile->setName("site_" + std::to_string(plot.slot));
        tile->setPosition(plot.position);
        tile->addTapListener(handler(this, [site = plot.slot] { chooseField(site); }));
        container->addChild(tile, TILE_ORDER);
    }
    return *tile;
}

void ProductionView::hookGuide() {
    auto& guide = GuideManager::getInstance();
    setTouchEnabled(guide.isover());
    // GUIDED_SITES and the guide's steps run in parallel: turn 1 pairs site 17 with steps[1]. A
    // site without a tile is passed over.
    for (std::size_t turn = 0; turn < GUIDED_SITES.size(); ++turn) {
        if (const auto tile = placeholders_.find(GUIDED_SITES[turn]); tile != placeholders_.end()) {
            guide.saveStepRectByTarget(GuideSteps::EMPTY_SITE.steps[turn], *tile->second);
        }
    }
    guide.saveStepRectByTarget(GuideSteps::BACK_TO_CITY, *citybutton_);
}

void ProductionView::centerBuildRefresh() {
    constexpr double FLASH_TIME = 0.25;
    const int centreLevel = buildings().getLevelByIndex(BUILD_INDEX_0);
    for (const ProductionPlot& plot : gameTables().citybuild_config.plots) {
        // When the centre rises from level 4 to 5, plots with open level 5 gain a tile and flash,
        // while those that have one keep still.
        if (plot.openLevel <= centreLevel && !placeholders_.contains(plot.slot)) {
            addTile(plot).runAction(MapButton::flash(FLASH_TIME));
        }
    }
}

void ProductionView::buildBoxAddRefresh(const Ref<Building>& field) {
    const ProductionPlot* plot = gameTables().citybuild_config.findPlot(field->index);
    // The event may have been held back, and tell of a field that is on the map already or has gone again.
    if (!plot || buildbuttons_.contains(plot->slot) || !buildings().getBuildingByIndex(plot->slot)) {
        return;
    }
    // The tile must not answer under a field, or a tap could offer a new field for a built site.
    addTile(*plot).setTouchEnabled(false);
    // An oil field on a plot at (200, 300) is placed at (241, 318).
    addBuildButton(plot->slot, plot->position + offsetOnTile(field->ptype), FIELD_ORDER);
}

void ProductionView::buildBoxRemoveRefresh(int site) {
    // For a site without a field the handle is empty and nothing happens. Otherwise the slot is
    // free at once for a new field, and the handle keeps the old button alive through
    // removeFromMap.
    if (const auto removed = buildbuttons_.extract(site)) {
        removed.mapped()->removeFromMap();
        placeholders_.at(site)->setTouchEnabled(true);
    }
}

void ProductionView::buildHandler(BuildButton& button) {
    display::showWindow(windows::BuildSourceWindow, {button.getBuilding()});
}

} // namespace ironshoal
