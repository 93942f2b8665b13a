/*
 * Gives each building a tabbed window whose first tab is the build page and whose later tabs come
 * from the subclass. The base class holds the slot and titles, refreshes the current page on
 * building events and makes pages through createPageByIndex, which passes later tabs on to
 * createLaterPage. Pages are made for one slot, so windowUpdata, where the building can change,
 * sets the slot before it turns to a page.
 */
#include "uiscript/window/build/BuildingWindows.h"

#include "app/data/EventType.h"
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "uiscript/window/build/BuildInfoCanvas.h"
#include "uiscript/window/build/ProductionPages.h"

namespace ironshoal {
namespace {

constexpr int BASE_CENTRE = 1072;
constexpr int BUILD = 1081;
constexpr int ABOUT = 1090;
constexpr int ITEM_FACTORY = 1091;
constexpr int ITEMS = 1092;
constexpr int PRODUCE = 1093;
constexpr int TECH_CENTRE = 1094;
constexpr int RESEARCH = 1095;
constexpr int CAMP = 1096;
constexpr int IN_PRODUCTION = 1097;
constexpr int REFIT_CAMP = 1098;
constexpr int REMOULD = 1099;
constexpr int IN_REMOULD = 1100;

constexpr int BUILD_TAB = 1;
constexpr int ORDER_TAB = 2;
// A window without later tabs is still made with two; init then hides the second button.
constexpr int FEWEST_TABS = 2;

class CenterDescriptCavans : public Page {
public:
    CenterDescriptCavans() : Page("CenterDescriptCavans") {}
};

// A tab other than ORDER_TAB gets the queue page, so call this for later tabs only.
Ref<Page> newMechaPage(int tab, int slot) {
    return tab == ORDER_TAB ? newMechaOrderPage(slot) : newMechaJobPage(slot);
}

} // namespace

// Counts the build page as well: two later titles give max(2, 3) = 3 tabs, none gives max(2, 1) =
// 2. The base is initialised first, so the size is read before the vector is moved.
BuildingWindow::BuildingWindow(int slot, int title, std::vector<int> laterTabs)
    : TabbedWindow(std::max(FEWEST_TABS, static_cast<int>(laterTabs.size()) + 1)), slot_(slot), title_(title),
      laterTabs_(std::move(laterTabs)) {}

void BuildingWindow::init() {
    TabbedWindow::init();
    setTitle(display::trans(title_));
    setMenuTitlebyIndex(BUILD_TAB, display::trans(BUILD));
    // The counter is raised before use, so the first later title goes to tab 2 and the next to tab
    // 3.
    for (int tab = BUILD_TAB; const int title : laterTabs_) {
        setMenuTitlebyIndex(++tab, display::trans(title));
    }
    getMenuBtnByIndex(ORDER_TAB)->setVisible(!laterTabs_.empty());
    addEvent(COMMAND_BUILDINGBOX_UPDATE, handler(this, &BuildingWindow::refreshCurrentPage));
    playerUIEffect(handler(this, &BuildingWindow::onOpened));
    // A slot with no building in it opens without a sound.
    if (const auto building = Player::getInstance().getBuildByIndex(slot_)) {
        Command::playSound(building->row.sound);
    }
}

// Asking for the slot already shown keeps its pages and their state.
void BuildingWindow::setSlot(int slot) {
    if (std::exchange(slot_, slot) != slot) {
        dropPages();
    }
}

Ref<Page> BuildingWindow::createPageByIndex(int tab) {
    return tab == BUILD_TAB ? create<BuildInfoCanvas>(slot_) : createLaterPage(tab);
}

BuildBaseWindow::BuildBaseWindow() : BuildingWindow(BUILD_INDEX_0, BASE_CENTRE, {ABOUT}) {}

Ref<Page> BuildBaseWindow::createLaterPage(int) {
    return create<CenterDescriptCavans>();
}

BuildSourceWindow::BuildSourceWindow(const BuildSourceArguments& arguments)
    : BuildingWindow(arguments.building->index, arguments.building->row.name, {}) {}

void BuildSourceWindow::init() {
    BuildingWindow::init();
    // The slot is read when the event comes, so the check still fits after windowUpdata has moved
    // the window to another building.
    addEvent(COMMAND_BUILDING_REMOVE, handler(this, [this](int slot) {
                 if (slot == getSlot()) {
                     executQuit();
                 }
             }));
}

void BuildSourceWindow::windowUpdata(const BuildSourceArguments& arguments) {
    setSlot(arguments.building->index);
    // The constructor's title belonged to the first building, so it is set anew for this one.
    setTitle(arguments.building->getName());
    turnPage(BUILD_TAB);
}

BuildMachineWindow::BuildMachineWindow(const BuildMachineArguments& arguments)
    : BuildingWindow(arguments.index, CAMP, {PRODUCE, IN_PRODUCTION}) {}

void BuildMachineWindow::windowUpdata(const BuildMachineArguments& arguments) {
    setSlot(arguments.index);
    turnPage(arguments.page);
}

Ref<Page> BuildMachineWindow::createLaterPage(int tab) {
    return newMechaPage(tab, getSlot());
}

void BuildMachineWindow::onOpened() {
    auto& guide = GuideManager::getInstance();
    // Both rectangles are saved before launchStep, so that the steps find their targets.
    guide.saveStepRectByTarget(GuideSteps::CAMP_PRODUCE_TAB, *getMenuBtnByIndex(ORDER_TAB));
    guide.saveStepRectByTarget(GuideSteps::CAMP_CLOSE, *backButton());
    guide.launchStep({GuideSteps::CAMP_BUILD, GuideSteps::CAMP_PRODUCE_TAB});
}

void BuildMachineWindow::exitClickListener() {
    GuideManager::getInstance().finishStep(GuideSteps::CAMP_CLOSE, NextStep::Launch);
}

BuildRemouldWindow::BuildRemouldWindow() : BuildingWindow(BUILD_INDEX_9, REFIT_CAMP, {REMOULD, IN_REMOULD}) {}

Ref<Page> BuildRemouldWindow::createLaterPage(int tab) {
    return newMechaPage(tab, getSlot());
}

// The item pages take no slot and name BUILD_INDEX_5 themselves, so the slot given here must stay
// the same as theirs.
BuildProduceWindow::BuildProduceWindow() : BuildingWindow(BUILD_INDEX_5, ITEM_FACTORY, {ITEMS, PRODUCE}) {}

Ref<Page> BuildProduceWindow::createLaterPage(int tab) {
    return tab == ORDER_TAB ? newItemOrderPage() : newItemJobPage();
}

// The research page names BUILD_INDEX_2 itself, which must match this slot.
BuildTechnologyWindow::BuildTechnologyWindow() : BuildingWindow(BUILD_INDEX_2, TECH_CENTRE, {RESEARCH}) {}

Ref<Page> BuildTechnologyWindow::createLaterPage(int) {
    return newResearchPage();
}

} // namespace ironshoal
