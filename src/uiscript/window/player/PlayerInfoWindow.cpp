/*
 * Sets up a window of three tabs and picks the page for each. A request arrives in windowUpdata,
 * which stores its list and turns the page; createPageByIndex takes the stored list when it builds
 * one. Player data events refresh the current page, and launchGuide is handed over as a callback
 * at the end of init.
 */
#include "uiscript/window/player/PlayerInfoWindow.h"

#include "app/data/EventType.h"
#include "command/GuideManager.h"
#include "engine/Button.h"
#include "framework/Language.h"
#include "uiscript/window/player/PlayerInfoCanvas.h"
#include "uiscript/window/player/PlayerSkillCanvas.h"
#include "uiscript/window/player/PlayerSocietyhubCanvas.h"

namespace ironshoal {
namespace {

constexpr int TEXT_PROFILE = 1020;
constexpr int TEXT_SKILLS = 1021;
constexpr int TEXT_FRIENDS = 1022;
constexpr int TEXT_TITLE = 1023;

} // namespace

void PlayerInfoWindow::init() {
    baseThreeMenuWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    setMenuTitlebyIndex(PlayerInfoArguments::Profile, display::trans(TEXT_PROFILE));
    setMenuTitlebyIndex(PlayerInfoArguments::Skills, display::trans(TEXT_SKILLS));
    setMenuTitlebyIndex(PlayerInfoArguments::Society, display::trans(TEXT_FRIENDS));
    addEvent(COMMAND_PLAYER_BYTESREAD, handler(this, &PlayerInfoWindow::refreshCurrentPage));
    playerUIEffect(handler(this, &PlayerInfoWindow::launchGuide));
}

void PlayerInfoWindow::windowUpdata(const PlayerInfoArguments& arguments) {
    // Has to come before turnPage: a page built during the turn reads the list through takeParams
    // in createPageByIndex.
    setParams(arguments.list);
    turnPage(arguments.page);
}

Ref<Page> PlayerInfoWindow::createPageByIndex(int tab) {
    const auto list = takeParams();
    switch (tab) {
    case PlayerInfoArguments::Profile: return create<PlayerInfoCanvas>();
    case PlayerInfoArguments::Skills: return create<PlayerSkillCanvas>();
    // Only this page uses the list, and without one it opens on the friends.
    default: return create<PlayerSocietyhubCanvas>(list.value_or(PlayerInfoArguments::Friends));
    }
}

void PlayerInfoWindow::launchGuide() {
    auto& guide = GuideManager::getInstance();
    // The places of both buttons are saved before the steps are launched.
    guide.saveStepRectByTarget(GuideSteps::SKILL_TAB, *getMenuBtnByIndex(PlayerInfoArguments::Skills));
    guide.saveStepRectByTarget(GuideSteps::COMMANDER_CLOSE, *backButton());
    guide.launchStep({GuideSteps::LEADERSHIP, GuideSteps::SKILL_TAB});
}

void PlayerInfoWindow::exitClickListener() {
    GuideManager::getInstance().finishStep(GuideSteps::COMMANDER_CLOSE, NextStep::Launch);
}

} // namespace ironshoal
