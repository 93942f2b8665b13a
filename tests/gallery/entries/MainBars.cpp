/*
 * Stages the bars, notices and popups that lie over the main scene, and the help window. Most
 * shots enter the city, then stage fleets, attacks, tasks or buffs, and then tap the button that
 * reveals them. The order matters, as the button must find the staged state in place.
 */
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/bundle/propInfo.h"
#include "gallery/Gallery.h"
#include "support/BarsStage.h"

namespace ironshoal {
namespace {

using gallery::enterCity;

// The topic is sought under `HelpsystemWindow/`, so that the same text elsewhere on the screen is
// not tapped. The conversion to a string is needed for joining the two parts.
void openHelp(Driver& game, std::string_view topic) {
    game.login();
    game.tap("btn_icon_help");
    game.tap("HelpsystemWindow/" + std::string(topic));
}

} // namespace

SHOT(MainScene_busy) {
    enterCity(game);
    stageFleets(game, {server::Leg::Gathering});
    stageAttack(game, 1, 200);
    stageTasks(game, {{368, server::TaskState::Done}});
    arrangeOnServer(game, [](server::Context& context) {
        // Five buffs with different lengths, from 600 * 9 = 5400 for the first to 600 * 13 = 7800
        // for the last, so that no two show the same time left.
        for (int sid = 9; sid <= 13; ++sid) {
            startBuff(context, sid, 600 * sid);
        }
    });
    game.tap("btn_toggle_tools");
}

SHOT(MainScene_taskTip) {
    enterCity(game);
    // Of the tasks that the tip follows, the only one that a base so far on may still hold: its award waits.
    stageTasks(game, {{68, server::TaskState::Done}});
    game.drag("main_buttons", {-500, 0});
}

SHOT(MainScene_giftCode) {
    enterCity(game);
    game.tap("btn_icon_convert");
}

SHOT(MainScene_buyQueue) {
    enterCity(game);
    game.tap("btn_toggle_tools");
    game.advance(0.5);
    game.tap("main_buildqueue");
}

SHOT(noticeAttickView) {
    enterCity(game);
    stageAttack(game, 1, 200);
    stageAttack(game, 2, 4000);
    game.tap("main_notice_attick");
}

SHOT(noticeAttickView_fleet) {
    // Runs the stage of the `noticeAttickView` shot and goes on from its open list, so a change to
    // that shot changes this one too.
    stage_noticeAttickView(game);
    // The answer must be ready before the tap that asks for the fleet.
    answerLookAtFleet(game);
    game.tap("btn_look");
}

SHOT(JoinAllianceTipView) {
    enterCity(game);
    game.tap("btn_alliance_award");
}

SHOT(OlineAwardView) {
    enterCity(game);
    game.tap("main_left_secretaward");
}

SHOT(OlineAwardView_ready) {
    enterCity(game);
    auto& box = OnlineAwardBox::getInstance();
    // The box is made ready and filled on the client before it is opened, with two of each item.
    box.readyflag = true;
    for (const int sid : {ITEM_LEADER_MEDAL, ITEM_SKILL_MEDAL, ITEM_LUCKY_COIN}) {
        box.awards.push_back(std::make_shared<propInfo>(sid, 2));
    }
    game.tap("main_left_secretaward");
}

/// The sample base on a device that has not yet told it of the arena: the city announces it as it comes up.
SHOT(OpenSystemPopwindow) {
    enterCity(game);
    stageAnnounced(",1,2,3,4,6,8,9");
    // The city has already come up once in `enterCity`, so it is entered again to make its
    // announcement from the list just staged.
    display::enterScene(scenes::MainScene);
    game.waitFor("OpenSystemPopwindow");
}

SHOT(HelpsystemWindow) {
    game.login();
    game.tap("btn_icon_help");
}

SHOT(HelpsystemWindow_commander) {
    openHelp(game, "##1178");
}

SHOT(HelpsystemWindow_army) {
    openHelp(game, "##1179");
}

SHOT(HelpsystemWindow_buildings) {
    openHelp(game, "##1180");
}

SHOT(HelpsystemWindow_alliance) {
    openHelp(game, "##1181");
}

SHOT(HelpsystemWindow_questions) {
    openHelp(game, "##1182");
}

} // namespace ironshoal
