/*
 * Stages the city and production views, the guide's steps, the hints and the opening story.
 * Changes to buildings go to the server's state and are pushed to the client, while guide steps
 * are set directly in the client's `GuideManager` before the scene or window that should show
 * them. `lookAt` then frames a building or site, and `awaitTurn` or `waitFor` holds the shot until
 * the guide or story has appeared.
 */
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SystemWindows.h"
#include "framework/GlobalEnum.h"
#include "gallery/Gallery.h"
#include "server/buildings/Buildings.h"
#include "support/ArmyStage.h"
#include "support/GuidePlay.h"
#include "uiscript/view/city/IslandView.h"

namespace ironshoal {
namespace {

using gallery::enterCity;

constexpr int FIRST_GUIDED_SITE = 15;

// Replaces the slot's whole record, so a caller must give each value that matters, and then pushes
// that slot so that the client follows.
void rebuild(Driver& game, int slot, const server::Building& building) {
    arrangeOnServer(game, [&](server::Context& context) {
        context.state<server::Buildings>().bySlot[slot] = building;
        server::pushBuilding(context, slot);
    });
}

// The scaling comes before the scroll because it moves the target on the screen: the box read in
// the next line must be the scaled one for the target to end up at the centre.
void lookAt(Driver& game, std::string_view map, std::string_view target, double zoom) {
    const auto view = game.find<IslandView>(map);
    view->excuteScale(zoom);
    view->expressScroll(UI_VSIZE().center(), game.find(target)->getWorldBox().center());
}

// The step is set before the main scene is entered, so that the scene comes up with the guide
// already at it.
void showGuideStep(Driver& game, int step) {
    game.login();
    GuideManager::getInstance().setCurrentStep(step);
    display::enterScene(scenes::MainScene);
    guided::awaitTurn(game);
}

void showHint(Driver& game, int code) {
    enterCity(game);
    funguideManager::getInstance().showRadar(code);
}

} // namespace

SHOT(CityView) {
    enterCity(game);
    game.advance(12);
}

SHOT(CityView_busy) {
    enterCity(game);
    const Timestamp later = Clock::getInstance().now() + 400;
    // The job has a length of 900 and ends 400 from now, so 500 of it has passed and its bar
    // stands a little over half full.
    rebuild(game, BUILD_INDEX_7, {BUILD_CAMP, 22, 0, 0, {{.sid = 10003, .duration = 900, .endTime = later}}});
    rebuild(game, BUILD_INDEX_8, {BUILD_CAMP, 16, later, 1000, {}});
    lookAt(game, "CityView", "building_8", 1);
}

SHOT(CityView_locked) {
    enterCity(game);
    rebuild(game, BUILD_INDEX_0, {BUILD_BASECENTER, 1, 0, 0, {}});
    // The scene is entered again after the base centre has dropped to level 1, so that the city is
    // built anew from that state.
    display::enterScene(scenes::MainScene);
    game.advance(20);
    lookAt(game, "CityView", "building_2", 0);
}

SHOT(ProductionView_southEast) {
    game.login();
    game.tap("SwitchButton");
    game.advance(1);
    game.find<IslandView>("ProductionView")->excuteMove({0, UI_VSIZE().h});
}

SHOT(ProductionView) {
    game.login();
    game.tap("SwitchButton");
    game.advance(0.5);
}

SHOT(ProductionView_close) {
    game.login();
    game.tap("SwitchButton");
    lookAt(game, "ProductionView", "site_20", 1);
    game.advance(0.5);
}

SHOT(GuideUtils) {
    showGuideStep(game, 1101);
}

SHOT(GuideUtils_field) {
    game.login();
    // The guide leads a newcomer to a site that the sample base has built on.
    arrangeOnServer(game, [](server::Context& context) {
        context.state<server::Buildings>().bySlot.erase(FIRST_GUIDED_SITE);
        // With its record erased, pushing the slot tells the client that the site is now empty.
        server::pushBuilding(context, FIRST_GUIDED_SITE);
    });
    game.tap("SwitchButton");
    auto& guide = GuideManager::getInstance();
    guide.setCurrentStep(GuideSteps::EMPTY_SITE.steps.front());
    // The step's frame is taken from the site's node, so the field must be on show and the step
    // set before this, and the step is launched only afterwards.
    guide.saveStepRectByTarget(GuideSteps::EMPTY_SITE, *game.find(fmt::format("site_{}", FIRST_GUIDED_SITE)));
    guide.launchStep();
    guided::awaitTurn(game);
}

SHOT(GuideUtils_window) {
    game.login();
    // Set before the window is shown, so that the window finds the guide waiting for it.
    GuideManager::getInstance().setCurrentStep(GuideSteps::METAL_ROW);
    display::showWindow(windows::BaseStatusWindow, {BaseStatusArguments::Capacity});
    guided::awaitTurn(game);
}

SHOT(GuideUtils_farewell) {
    showGuideStep(game, GuideSteps::FAREWELL);
}

SHOT(funguideMainWindow) {
    game.login();
    display::showWindow(windows::funguideMainWindow);
}

SHOT(funguideSecondWindow) {
    game.login();
    display::showWindow(windows::funguideMainWindow);
    game.tap("btn_go", 1);
}

SHOT(funguideRadarView) {
    showHint(game, 21);
}

SHOT(funguideSecretaryView) {
    showHint(game, 22);
}

SHOT(AnimationScene_story) {
    game.login();
    display::enterScene(scenes::AnimationScene);
    // Waiting for the node itself keeps the shot independent of how long the scene takes before
    // the story begins.
    game.waitFor("introStory");
}

} // namespace ironshoal
