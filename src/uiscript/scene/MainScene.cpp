#include "uiscript/scene/MainScene.h"

#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/musicManager.h"
#include "uiscript/control/SwitchButton.h"
#include "uiscript/view/city/CityView.h"
#include "uiscript/view/city/ProductionView.h"

namespace ironshoal {
namespace {

/// The z-orders within the interface layer.
enum Order { MAP_ORDER = 1, COLUMN_ORDER = 8, BAR_ORDER = 10, SWITCH_ORDER = 100 };

constexpr Vec2 SWITCH_CORNER{4, 1};

} // namespace

void MainScene::init() {
    SceneExtend::init();
    addSwitch();
    musicManager::getInstance().playMain();
}

void MainScene::onEnter() {
    SceneExtend::onEnter();
    centernButtonHandler(MainView::City);
}

void MainScene::turnMap(MainView view) {
    centernButton_->setIndex(view);
}

void MainScene::addSwitch() {
    centernButton_ = uiLayer().add<SwitchButton>();
    centernButton_->setPosition(SWITCH_CORNER);
    centernButton_->setZOrder(SWITCH_ORDER);
    centernButton_->addClickListener(handler(this, &MainScene::centernButtonHandler));
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::MAP_SWITCH, *centernButton_);
}

void MainScene::centernButtonHandler(MainView view) {
    showCenterView(view);
    if (view == MainView::Production) {
        GuideManager::getInstance().finishStep(NextStep::Launch);
    }
    funguideManager::getInstance().checkNext();
}

void MainScene::showCenterView(MainView view) {
    if (const auto city = std::dynamic_pointer_cast<CityView>(currentCenterView_)) {
        city->removeEmptySourceSiteGuide();
    }
    if (const auto left = std::exchange(currentCenterView_, nullptr)) {
        left->removeFromParent();
    }
    if (view == MainView::City) {
        currentCenterView_ = create<CityView>();
    } else if (view == MainView::Production) {
        currentCenterView_ = create<ProductionView>();
    }
    if (currentCenterView_) {
        uiLayer().addChild(currentCenterView_, MAP_ORDER);
    }
}

} // namespace ironshoal
