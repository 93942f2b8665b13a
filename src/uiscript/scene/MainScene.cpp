/*
 * Assembles the main scene and swaps its central map. init creates the bars, the world map, the
 * switch and the task tip, and onEnter then opens the city. Each change of map passes through
 * centernButtonHandler, which arranges the bars, replaces the central view and lets the two guides
 * react. The world map is made once and then hidden or shown, while the city and production
 * islands are built anew and dropped on leaving.
 */
#include "uiscript/scene/MainScene.h"

#include "app/data/EventType.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/musicManager.h"
#include "framework/GlobalEnum.h"
#include "uiscript/control/SwitchButton.h"
#include "uiscript/view/city/CityView.h"
#include "uiscript/view/city/ProductionView.h"
#include "uiscript/view/main/BottombarView.h"
#include "uiscript/view/main/LeftToolsView.h"
#include "uiscript/view/main/RightToolsView.h"
#include "uiscript/view/main/TopbarView.h"
#include "uiscript/view/main/taskTipView.h"
#include "uiscript/view/world/WorldView.h"

namespace ironshoal {
namespace {

/// The z-orders within the interface layer.
enum Order { MAP_ORDER = 1, COLUMN_ORDER = 8, BAR_ORDER = 10, TASK_TIP_ORDER = 50, SWITCH_ORDER = 100 };

constexpr Vec2 SWITCH_CORNER{4, 1};
// How far below the top of the screen the tool columns hang.
constexpr float UNDER_TOP_BAR = 165;
constexpr float UNDER_WORLD_BAR = 90;
constexpr double TASK_TIP_DELAY = 0.5;

} // namespace

// The order matters: addWorldView hands over bars made by addBars, and the first showCenterView,
// called from onEnter, needs the world view and the task tip.
void MainScene::init() {
    SceneExtend::init();
    addBars();
    addWorldView();
    addSwitch();
    addTaskTip();
    musicManager::getInstance().playMain();
    announcer_.lanuch();
}

void MainScene::onEnter() {
    SceneExtend::onEnter();
    // Calls the handler directly, so entering the scene builds the city without going through the
    // switch.
    centernButtonHandler(MainView::City);
}

void MainScene::onExit() {
    SceneExtend::onExit();
    announcer_.stop();
}

void MainScene::turnMap(MainView view) {
    // Only the switch is set; the map follows through the listener registered in addSwitch, which
    // keeps button and map in step.
    centernButton_->setIndex(view);
}

void MainScene::addBars() {
    topbar_ = create<TopbarView>();
    leftTools_ = create<LeftToolsView>();
    rightTools_ = create<RightToolsView>();
    bottombar_ = create<BottombarView>();
    uiLayer().addChild(bottombar_, BAR_ORDER);
    uiLayer().addChild(topbar_, BAR_ORDER);
    uiLayer().addChild(leftTools_, COLUMN_ORDER);
    uiLayer().addChild(rightTools_, COLUMN_ORDER);
    for (Node* bar :
         std::initializer_list<Node*>{topbar_.get(), leftTools_.get(), rightTools_.get(), bottombar_.get()}) {
        bar->setCachesPicture(true);
    }
}

void MainScene::addWorldView() {
    worldView_ = create<WorldView>();
    worldView_->setVisible(false);
    uiLayer().addChild(worldView_, MAP_ORDER);
    // The names on the world map are given the bars that lie over them, so these must exist by
    // now.
    worldView_->setNameCovers({leftTools_, rightTools_, bottombar_});
}

void MainScene::addTaskTip() {
    const auto tip = uiLayer().add<taskTipView>();
    taskTip_ = tip;
    tip->setZOrder(TASK_TIP_ORDER);
    tip->setCachesPicture(true);
    const auto show = handler(tip.get(), &taskTipView::show);
    // During the guide the tip waits for the event. If the guide is already over, the tip is shown
    // after a short delay instead.
    addEvent(COMMAND_GUIDE_OVER, show);
    if (GuideManager::getInstance().isover()) {
        performWithDelay(show, TASK_TIP_DELAY);
    }
}

void MainScene::arrangeBars(MainView view) {
    const bool onWorldMap = view == MainView::World;
    topbar_->setVisible(!onWorldMap);
    if (view == MainView::City) {
        topbar_->showtime();
    } else {
        topbar_->hiddentime();
    }
    // On a 960 high screen the columns hang from 870 on the world map, where the top bar is
    // hidden, and from 795 on the other two.
    const float top = UI_VSIZE().h - (onWorldMap ? UNDER_WORLD_BAR : UNDER_TOP_BAR);
    leftTools_->setTop(top);
    rightTools_->setPositionY(top);
}

void MainScene::addSwitch() {
    centernButton_ = uiLayer().add<SwitchButton>();
    // The switch is placed before it is handed to the guide as the target of a step.
    centernButton_->setPosition(SWITCH_CORNER);
    centernButton_->setZOrder(SWITCH_ORDER);
    centernButton_->addClickListener(handler(this, &MainScene::centernButtonHandler));
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::MAP_SWITCH, *centernButton_);
}

void MainScene::centernButtonHandler(MainView view) {
    arrangeBars(view);
    showCenterView(view);
    if (view == MainView::Production) {
        GuideManager::getInstance().finishStep(NextStep::Launch);
    }
    // Comes last, so that the next hint is looked for with the new map already in place.
    funguideManager::getInstance().checkNext();
}

void MainScene::showCenterView(MainView view) {
    // The cast gives null for the production island and for the world map, so only a city is asked
    // to drop its guide.
    if (const auto city = std::dynamic_pointer_cast<CityView>(currentCenterView_)) {
        city->removeEmptySourceSiteGuide();
    }
    // The member is emptied before the view is detached, and the local reference keeps the view
    // alive until that is done.
    if (const auto left = std::exchange(currentCenterView_, nullptr)) {
        left->removeFromParent();
    }
    // Hidden whatever comes next; only the world branch shows it again.
    worldView_->hide();
    Ref<IslandView> island;
    if (view == MainView::City) {
        island = create<CityView>();
    } else if (view == MainView::Production) {
        island = create<ProductionView>();
    } else {
        worldView_->show();
    }
    if (island) {
        island->setCovers(topbar_, TopbarView::SOLID_DEPTH, bottombar_, BottombarView::SOLID_DEPTH);
        uiLayer().addChild(island, MAP_ORDER);
        island->setCaptionCovers({leftTools_, rightTools_, topbar_->getChild("servertime_panel"), taskTip_});
    }
    // Stays null for the world map, which showCenterView must not remove from its parent.
    currentCenterView_ = island;
}

} // namespace ironshoal
