/*
 * Turns a jump code from a task or activity into a window or a map of the main scene. gotoWindow
 * reads the code as a number and picks a case; most cases show a window directly, while others
 * pass through a helper that first checks a building slot, the player's level or team membership.
 * Those helpers read the player's state at the moment of the call, and nothing is remembered
 * between jumps. When a check fails, the player gets a message, another window or the production
 * map instead of the screen asked for.
 */
#include "command/Jump.h"

#include "app/config/ConfigManager.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "base/Strings.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/CombatWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Scene.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"

namespace ironshoal::Command {
namespace {

/// The values are the codes in the tables.
enum class Jump {
    // The codes count up from here, so ItemShop is 21. An entry added in the middle would renumber
    // those after it and break the codes already used in the tables. Zero must stay unused,
    // because gotoWindow turns unreadable text into 0.
    WorldMap = 1,
    BaseCentre,
    CoinFactory,
    ProductionIsland,
    BuildStatus,
    TechCentre,
    Warehouse,
    Camp,
    MechaOrders,
    Research,
    RefitCamp,
    MetalField,
    OilField,
    TitaniumField,
    UraniumField,
    DailyAwards,
    Arena,
    AllianceSciences,
    AllianceSignIn,
    Recharge,
    ItemShop,
    // The count restarts here, which makes Campaign 101.
    Chapter = 100,
    Campaign,
};

constexpr int ARENA_LEVEL = 8;
constexpr int ARENA_LOCKED = 10111;

const BuildingBox& buildings() {
    return Player::getInstance().island().getBuildBox();
}

/// A slot that is not open yet says so itself.
bool isOpen(int slot) {
    return buildings().getBuildingByIndex(slot)->checkOpenAndShowtips();
}

// On a tie the first slot wins: levels 3 and 3 give firstSlot, levels 3 and 4 give secondSlot.
int higherOf(int firstSlot, int secondSlot) {
    return buildings().getLevelByIndex(secondSlot) > buildings().getLevelByIndex(firstSlot) ? secondSlot : firstSlot;
}

// The type_identity_t keeps the last parameter out of deduction, so Arguments comes from the key
// alone and callers can pass a plain braced list.
template <class Arguments>
void openIfSlotIsOpen(int slot, WindowKey<Arguments> window, std::type_identity_t<Arguments> arguments = {}) {
    if (isOpen(slot)) {
        display::showWindow(window, std::move(arguments));
    }
}

void openBestField(BuildingKind kind) {
    // With no field of this kind to show, the player lands on the production map instead.
    if (auto field = buildings().getMaxSourceBuild(kind)) {
        display::showWindow(windows::BuildSourceWindow, {std::move(field)});
    } else {
        returnToMap(MainView::Production);
    }
}

void openDailyAwards() {
    // A player who has not signed in today is sent to the sign-in tab; otherwise no tab is named.
    const bool signedIn = Player::getInstance().getDailyStatus(DAILY_IS_SIGNED) != 0;
    display::showWindow(windows::DailyAwardWindows,
                        {signedIn ? std::nullopt : std::optional(DailyAwardArguments::SignIn)});
}

void openArena() {
    // Level 8 itself is let in; level 7 gets the message.
    if (Player::getInstance().level() < ARENA_LEVEL) {
        display::showMsg(ARENA_LOCKED);
    } else {
        display::showWindow(windows::PvpWindow);
    }
}

// The checks run from local to remote: the building slot, then membership, then a request for the
// player's own team. The window is captured by value because the reply comes after this function
// has returned.
void openForMembers(WindowKey<> window) {
    if (!isOpen(BUILD_INDEX_6)) {
        return;
    }
    if (!Player::getInstance().isTeam()) {
        display::showWindow(windows::teamJoinWindow);
        return;
    }
    ConnectManager::connect<teamGetSelfTeamConnect>(handler(display::getRunningScene().get(), [window](bool fetched) {
        if (fetched) {
            display::showWindow(window);
        }
    }));
}

void openChapter(std::string_view number) {
    // A missing or unreadable number is looked up as 0, and a chapter that is not found opens
    // nothing.
    if (const auto* chapter = ConfigManager::getCampaignById(static_cast<int>(parseInteger(number).value_or(0)))) {
        display::showWindow(windows::battleScene, {chapter});
    }
}

} // namespace

void gotoWindow(std::string_view code, std::string_view parameter) {
    using display::showWindow;
    const auto at = [](int slot) { return BuildSourceArguments{buildings().getBuildingByIndex(slot)}; };
    // Worked out before the switch, so the levels of both slots are read whatever the code is.
    const int camp = higherOf(BUILD_INDEX_7, BUILD_INDEX_8);

    // There is no default case: 0 and any number outside the enum fall through to the end without
    // effect.
    switch (static_cast<Jump>(parseInteger(code).value_or(0))) {
    case Jump::WorldMap: return returnToMap(MainView::World);
    case Jump::BaseCentre: return showWindow(windows::BuildBaseWindow);
    case Jump::CoinFactory: return showWindow(windows::BuildSourceWindow, at(BUILD_INDEX_1));
    case Jump::ProductionIsland: return returnToMap(MainView::Production);
    case Jump::BuildStatus: return showWindow(windows::BaseStatusWindow, {BaseStatusArguments::BuildStatus});
    case Jump::TechCentre:
        return openIfSlotIsOpen(BUILD_INDEX_2, windows::BuildTechnologyWindow, {BuildTechnologyArguments::Info});
    case Jump::Warehouse:
        // The first warehouse slot alone decides whether the window opens, yet the window shows
        // whichever of the two has the higher level. The arguments are built before that check
        // runs.
        return openIfSlotIsOpen(BUILD_INDEX_3, windows::BuildSourceWindow, at(higherOf(BUILD_INDEX_3, BUILD_INDEX_4)));
    case Jump::Camp: return showWindow(windows::BuildMachineWindow, {camp});
    case Jump::MechaOrders: return showWindow(windows::BuildMachineWindow, {camp, BuildMachineArguments::Produce});
    case Jump::Research:
        return openIfSlotIsOpen(BUILD_INDEX_2, windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
    case Jump::RefitCamp: return openIfSlotIsOpen(BUILD_INDEX_9, windows::BuildRemouldWindow);
    case Jump::MetalField: return openBestField(BUILD_METAIL);
    case Jump::OilField: return openBestField(BUILD_OIL);
    case Jump::TitaniumField: return openBestField(BUILD_TI);
    case Jump::UraniumField: return openBestField(BUILD_URA);
    case Jump::DailyAwards: return openDailyAwards();
    case Jump::Arena: return openArena();
    case Jump::AllianceSciences: return openForMembers(windows::teamScienceWindow);
    case Jump::AllianceSignIn: return openForMembers(windows::TeamSignWindow);
    case Jump::Recharge: return showWindow(windows::rachargeWindow);
    case Jump::ItemShop: return showWindow(windows::propMainWindow, {PropArguments::Shop});
    case Jump::Chapter: return openChapter(parameter);
    case Jump::Campaign: return showWindow(windows::campaignScene);
    }
}

void returnToMap(MainView view) {
    WindowManager::getInstance().clsoeAllWindow();
    // The cast gives null when the running scene has no maps to turn, so in that case the windows
    // are still closed but nothing else happens.
    if (auto* maps = dynamic_cast<MapSwitch*>(display::getRunningScene().get())) {
        maps->turnMap(view);
    }
}

} // namespace ironshoal::Command
