/*
 * Shows the state of a StartSequence and leaves when it reports that it has finished. init has to
 * connect the three listeners before onEnter starts the sequence, or early reports would be
 * missed.
 */
#include "uiscript/scene/login/StartScene.h"

#include "app/ScreenPresenter.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/ScreenKey.h"
#include "framework/mComponent/MUIRichProgressBar.h"

namespace ironshoal {

void StartScene::init() {
    TitleScene::init();
    const auto layout = Command::createNodeByjsonName("StartScene");
    uiLayer().addChild(layout);
    status_ = layout->getChild<Text>("label_status");
    bar_ = MUIRichProgressBar::fill(*layout, "bar", BarLook::Experience);
    // Stays hidden until the first progress report, so a start without one shows no bar.
    bar_->setVisible(false);

    sequence_.statusChanged.addEventListener(handler(this, &StartScene::showStatus));
    sequence_.progressed.addEventListener(handler(this, &StartScene::showProgress));
    sequence_.finished.addEventListener(handler(this, &StartScene::leave));
}

void StartScene::onEnter() {
    TitleScene::onEnter();
    sequence_.start();
}

void StartScene::onExit() {
    UpdataManager::getInstance().close();
    TitleScene::onExit();
}

void StartScene::showStatus(const Message& status) {
    status_->setString(textOf(status));
}

void StartScene::showProgress(int percent) {
    bar_->setVisible(true);
    bar_->setPercent(percent);
}

void StartScene::leave() {
    constexpr double PAUSE = 0.2;
    // The last status stays on screen for PAUSE before the scene changes.
    performWithDelay(handler(this, [] { display::enterScene(scenes::LoadingScene); }), PAUSE);
}

} // namespace ironshoal
