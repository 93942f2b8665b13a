/*
 * Stages the equipment, lottery and lab windows. Every shot logs in first, because the helpers and
 * window arguments read the player's equipment. States that the sample base lacks are written
 * straight into the client's `Player` before the window opens, so that it is built from them.
 */
#include "app/data/ServerTimer.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "gallery/Gallery.h"

namespace ironshoal {
namespace {

// Takes the front of the list of spare equipment, so it needs a logged-in player who owns at least
// one spare piece; the order of that list decides which piece is shown.
Ref<Equip> bestSpare() {
    return Player::getInstance().bundleEquip().getAllEquips().front();
}

void openLab(Driver& game, UniverseLabArguments::Tab tab) {
    display::showWindow(windows::UniverseLabWindow, {tab});
    game.settle();
}

} // namespace

SHOT(EquipmentWindow) {
    game.login();
    display::showWindow(windows::EquipmentWindow);
}

SHOT(EquipmentWindow_missiles) {
    game.login();
    display::showWindow(windows::EquipmentWindow, {4});
}

SHOT(EquipStorageWindow) {
    game.login();
    display::showWindow(windows::EquipStorageWindow);
}

SHOT(EquipWearWindow) {
    game.login();
    const auto& worn = Player::getInstance().macheEquipBox().getAllEquips();
    // Empty positions are null in this list and are skipped. The result is dereferenced at once,
    // so the sample base must wear at least one piece.
    const auto piece = *std::ranges::find_if(worn, [](const auto& slot) { return slot != nullptr; });
    display::showWindow(windows::EquipWearWindow, {piece->currentPosition, nullptr});
}

SHOT(EquipWearWindow_empty) {
    game.login();
    // Position 9 is expected to be empty in the sample base; equipping something there would
    // change what this picture shows.
    display::showWindow(windows::EquipWearWindow, {9, nullptr});
}

SHOT(EquipEnhancementWindow) {
    game.login();
    display::showWindow(windows::EquipEnhancementWindow, {bestSpare()});
    game.tap("checkbox", 1);
}

SHOT(EquipLevelupWindow) {
    game.login();
    display::showWindow(windows::EquipLevelupWindow, {bestSpare()});
}

SHOT(EquipLotteryWindow) {
    game.login();
    display::showWindow(windows::EquipLotteryWindow);
}

SHOT(EquipLotteryWindow_super) {
    game.login();
    // The date is set to the server's time before the window opens, and the turn to the other page
    // comes after.
    Player::getInstance().setStatus(STATUS_HIGHT_LOTTERY_DATE, ServerTimer::getInstance().time());
    display::showWindow(windows::EquipLotteryWindow);
    game.tap("leftturnBtn");
    game.advance(1);
}

SHOT(UniverseLabWindow) {
    game.login();
    openLab(game, UniverseLabArguments::Enhancement);
}

SHOT(UniverseLabWindow_line) {
    game.login();
    openLab(game, UniverseLabArguments::Enhancement);
    game.tap("line2/IconControl");
}

SHOT(UniverseLabWindow_copies) {
    game.login();
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_RECORD, 1);
    // The record of 1 goes with a date 500 ahead of the server's time, so at the moment of the
    // picture that date still lies in the future.
    Player::getInstance().setDailyStatus(DAILY_UNIVERSECOPY_DATE, ServerTimer::getInstance().time() + 500);
    openLab(game, UniverseLabArguments::Copies);
}

SHOT(UniverseLabWindow_help) {
    game.login();
    openLab(game, UniverseLabArguments::Copies);
    game.tap("tipBtn");
}

} // namespace ironshoal
