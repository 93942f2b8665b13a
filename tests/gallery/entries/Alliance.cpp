#include "gallery/Gallery.h"

#include "app/data/team/teamListManager.h"
#include "support/AllianceStage.h"

namespace ironshoal {
namespace {

void open(Driver& game, auto window, std::initializer_list<const char*> taps = {}) {
    game.login();
    display::showWindow(window);
    for (const char* target : taps) {
        game.tap(target);
        game.advance(0.4);
    }
}

/// The joining window is the alliance window of a player outside any, so each of its pictures shows the sample base
/// without its alliance, which then counts one member fewer.
void openAsOutsider(Driver& game, std::initializer_list<const char*> taps) {
    loginAsOutsider(game);
    display::showWindow(windows::teamJoinWindow);
    for (const char* target : taps) {
        game.tap(target);
        game.advance(0.4);
    }
}

} // namespace

SHOT(teamJoinWindow) {
    openAsOutsider(game, {});
    // The first row's, so that no other row is scrolled into view on the way.
    game.waitFor("##2265");
    game.tapBeside(teamListManager::getInstance().datas.front()->name, "##2265");
}

SHOT(teamJoinWindow_create) {
    openAsOutsider(game, {"button_page_2"});
}

SHOT(teamJoinWindow_search) {
    openAsOutsider(game, {"btn_find"});
}

SHOT(teamManageWindow) {
    open(game, windows::teamManageWindow);
}

SHOT(teamManageWindow_edit) {
    open(game, windows::teamManageWindow, {"btn_edit"});
}

SHOT(teamManageWindow_members) {
    open(game, windows::teamManageWindow, {"second_2"});
}

SHOT(teamManageWindow_member) {
    open(game, windows::teamManageWindow, {"second_2", "btn_view"});
}

SHOT(teamManageWindow_donors) {
    open(game, windows::teamManageWindow, {"second_3"});
}

SHOT(teamManageWindow_applicants) {
    open(game, windows::teamManageWindow, {"second_4"});
}

SHOT(teamManageWindow_functions) {
    open(game, windows::teamManageWindow, {"button_page_2"});
}

SHOT(teamManageWindow_alliance) {
    open(game, windows::teamManageWindow, {"button_page_3", "btn_action"});
}

SHOT(teamScienceWindow) {
    open(game, windows::teamScienceWindow, {"btn_fold"});
}

SHOT(teamScienceWindow_donation) {
    open(game, windows::teamScienceWindow, {"btn_fold", "btn_donate"});
}

SHOT(TeamSignWindow) {
    open(game, windows::TeamSignWindow);
}

SHOT(TeamShopWindow) {
    open(game, windows::TeamShopWindow);
}

SHOT(HonorWindow) {
    open(game, windows::HonorWindow);
}

SHOT(HonorWindow_ranking) {
    open(game, windows::HonorWindow, {"button_page_2"});
}

SHOT(HonourShopWindow) {
    open(game, windows::HonourShopWindow);
}

} // namespace ironshoal
