/*
 * Checks that buttons, buildings and jump codes lead to the right window, tab or map. Each test
 * walks a table of roads: it taps its way from the city, compares where it arrived, and restarts
 * the game for the next row. Because expectAt() ends with that restart, it has to be the last step
 * of a row, and a road that fails does not spoil the ones after it.
 */
#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "command/Jump.h"
#include "framework/window/TabbedWindow.h"
#include "server/tasks/Tasks.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

/// A window, on a tab if one is given, or a map or popup with no window over it.
struct Place {
    std::string name;
    // Zero means that the tab is not checked.
    int tab = 0;
};

class Navigation : public testing::Test {
protected:
    // The driver is declared last but is still built before this body runs, so the game can be
    // used here.
    Navigation() { enterCity(); }

    void enterCity() {
        game.restart();
        game.login();
        // The tip is dismissed only if it is there, as a login may come without it.
        if (game.has("emptySiteTip")) {
            game.tap("btn_dismiss");
        }
    }

    void expectAt(const Place& place) {
        game.advance(0.5);
        // The second half serves maps and popups, which are not top windows: they count as reached
        // if they are present and no window is open.
        EXPECT_TRUE(game.topWindow() == place.name || (game.topWindow().empty() && game.has(place.name)))
            << "in \"" << game.topWindow() << "\" instead of " << place.name;
        // After a wrong arrival the window may be missing, so it is looked up only if present. The
        // first expectation has then already reported the failure.
        if (place.tab != 0 && game.has(place.name)) {
            EXPECT_EQ(game.find<TabbedWindow>(place.name)->getCurrentIndex(), place.tab);
        }
        enterCity();
    }

    /// Drags the city until the building is clear of the bars.
    void bringIntoView(std::string_view building) {
        const Vec2 middle = TALL_DESIGN.center();
        for (int drags = 0; drags < 4; ++drags) {
            // Drags against the building's offset: one that lies 400 to the right of the middle
            // gives a drag of 120 to the left. The position is read anew each time, so the drags
            // shrink as the building nears the middle.
            game.drag(middle, middle + (middle - game.find(building)->getWorldBox().center()) * 0.3);
            game.advance(1);
        }
    }

    /// Taps "Go" on a task with that code. Some codes belong to no task, and are followed directly.
    void follow(int code) {
        const auto leadsThere = [code](const auto& row) { return row.windowtype.code == code; };
        const auto& main = gameTables().task_config.rows();
        const auto& daily = gameTables().taskdaliy_config.rows();
        if (const auto task = std::ranges::find_if(main, leadsThere); task != main.end()) {
            openTasks({.main = {{task->sid}}});
        } else if (const auto chore = std::ranges::find_if(daily, leadsThere); chore != daily.end()) {
            // A daily task lies on the second page, under the tab of its type, so both must be
            // opened before its button can be tapped.
            openTasks({.daily = {{chore->sid}}});
            game.tap("button_page_2");
            game.tap("second_" + std::to_string(chore->type));
        } else {
            // Returns here because no task window is open, and so there is no "Go" to tap.
            return Command::gotoWindow(std::to_string(code));
        }
        game.tap("btngo");
    }

    void openTasks(const server::Tasks& tasks) {
        game.server().server().act(Player::getInstance().id(), [&](server::Context& context) {
            // Replaces all the tasks, so the list holds just the one under test and "btngo" cannot
            // mean another. Both kinds are then pushed, since the client must hear of the change
            // before the window opens.
            context.state<server::Tasks>() = tasks;
            server::pushMainTasks(context);
            server::pushDailyTasks(context);
        });
        game.tap("main_mission_green_btn");
    }

    Driver game{{.sample = true}};
};

TEST_F(Navigation, EveryButtonOfTheMainScreenLeadsToItsPlace) {
    // The names are tapped in order, starting from the city. Two taps on the switch pass through
    // the production map to the world, and the tools must be unfolded before their buttons can be
    // used.
    const std::pair<std::vector<std::string>, Place> roads[] = {
        {{"head_layout"}, {"PlayerInfoWindow"}},
        {{"source_layout"}, {"BaseStatusWindow", 1}},
        {{"energy_layout"}, {"MUIAlter"}},
        {{"btn_vip"}, {"VipWindow"}},
        {{"btn_charge"}, {"rachargeWindow"}},
        {{"servertime_panel"}, {"funguideMainWindow"}},
        {{"SwitchButton"}, {"ProductionView"}},
        {{"SwitchButton", "SwitchButton"}, {"WorldView"}},
        {{"btn_icon_quest"}, {"campaignScene"}},
        {{"btn_icon_army"}, {"armyScene"}},
        {{"btn_icon_equip"}, {"EquipmentWindow"}},
        {{"btn_icon_bundle"}, {"propMainWindow", 1}},
        {{"btn_icon_shop"}, {"propMainWindow", 2}},
        {{"btn_icon_email"}, {"mailMainWindow"}},
        {{"btn_icon_rank"}, {"rankMainWindow"}},
        {{"btn_icon_convert"}, {"input_code"}},
        {{"btn_icon_help"}, {"HelpsystemWindow"}},
        {{"btn_icon_system"}, {"systemMainWindow"}},
        {{"main_chatbtn"}, {"ChatWindow"}},
        {{"chat_ticker"}, {"ChatWindow"}},
        {{"main_dailysign_btn"}, {"DailyAwardWindows"}},
        {{"main_activity_btn"}, {"ActivityEntranceWindow"}},
        {{"main_mission_green_btn"}, {"taskMainWindow"}},
        {{"main_leftequip_btn"}, {"EquipLotteryWindow"}},
        {{"main_left_secretaward"}, {"OlineAwardView"}},
        {{"main_fight_gongji"}, {"armyScene", 2}},
        {{"btn_buff_show"}, {"BuffShowWindow"}},
        {{"btn_toggle_tools", "main_build_btn"}, {"BaseStatusWindow", 3}},
        {{"btn_toggle_tools", "main_machine_btn"}, {"BuildMachineWindow"}},
        {{"btn_toggle_tools", "main_technology_btn"}, {"BuildTechnologyWindow", 2}},
        {{"btn_toggle_tools", "main_fightbuff_btn"}, {"BaseStatusWindow", 2}},
        {{"btn_toggle_tools", "main_sourcebuff_btn"}, {"BaseStatusWindow", 1}},
        {{"btn_toggle_tools", "main_buildqueue"}, {"MUIAlter"}},
    };
    for (const auto& [taps, place] : roads) {
        // Names the last tap in a failure, which tells apart roads that begin with the same
        // button.
        SCOPED_TRACE(taps.back());
        for (const std::string& target : taps) {
            game.advance(0.5);
            game.tap(target);
        }
        expectAt(place);
    }
}

TEST_F(Navigation, EveryBuildingAndEveryRowOfTheHubOpensItsWindow) {
    // Slots are paired with windows, and several share one: 1, 3 and 4 all open BuildSourceWindow.
    const std::pair<int, std::string> buildings[] = {
        {0, "BuildBaseWindow"},    {1, "BuildSourceWindow"}, {2, "BuildTechnologyWindow"}, {3, "BuildSourceWindow"},
        {4, "BuildSourceWindow"},  {6, "teamManageWindow"},  {7, "BuildMachineWindow"},    {8, "BuildMachineWindow"},
        {9, "BuildRemouldWindow"}, {101, "MISOWindow"}};
    for (const auto& [slot, window] : buildings) {
        const std::string building = "building_" + std::to_string(slot);
        SCOPED_TRACE(building);
        bringIntoView(building);
        game.tap(building);
        expectAt({window});
    }
    for (int row = 0; const char* window : {"BuildProduceWindow", "PvpWindow", "UniverseLabWindow"}) {
        game.tap("building_101");
        // The index picks one of several buttons with the same name, so the windows must be listed
        // in the order of the rows. The hub is opened anew for each, since expectAt() has left it.
        game.tap("btn_go", row++);
        expectAt({window});
    }
}

TEST_F(Navigation, EveryJumpCodeLeadsToItsPlace) {
    // Codes that share a window are told apart only where a tab is given: 8 accepts
    // BuildMachineWindow on whichever tab, while 9 asks for tab 2.
    const std::pair<int, Place> jumps[] = {
        {1, {"WorldView"}},
        {2, {"BuildBaseWindow"}},
        {3, {"BuildSourceWindow"}},
        {4, {"ProductionView"}},
        {5, {"BaseStatusWindow", 3}},
        {6, {"BuildTechnologyWindow", 1}},
        {7, {"BuildSourceWindow"}},
        {8, {"BuildMachineWindow"}},
        {9, {"BuildMachineWindow", 2}},
        {10, {"BuildTechnologyWindow", 2}},
        {11, {"BuildRemouldWindow"}},
        {12, {"BuildSourceWindow"}},
        {13, {"BuildSourceWindow"}},
        {14, {"BuildSourceWindow"}},
        {15, {"BuildSourceWindow"}},
        {16, {"DailyAwardWindows", 2}},
        {17, {"PvpWindow"}},
        {18, {"teamScienceWindow"}},
        {19, {"TeamSignWindow"}},
        {20, {"rachargeWindow"}},
        {21, {"propMainWindow", 2}},
        {100, {"battleScene"}},
        {101, {"campaignScene"}},
    };
    for (const auto& [code, place] : jumps) {
        SCOPED_TRACE(code);
        follow(code);
        expectAt(place);
    }
}

} // namespace
} // namespace ironshoal
