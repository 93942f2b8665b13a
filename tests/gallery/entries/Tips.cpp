/*
 * Stages the tips, cards and award displays that appear over other screens. Each entry gets into
 * the game first, then calls the display code directly with ids or sample records, so no play is
 * needed to earn what is shown. Entries whose display is animated let some time pass before the
 * picture.
 */
#include "app/data/award/localAward.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/player/macheInfo.h"
#include "gallery/Gallery.h"
#include "support/SampleRecords.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/view/FightValueView.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/awardShowView.h"

namespace ironshoal {
namespace {

SHOT(TipsManager_diamonds) {
    game.login();
    TipsManager::diamondTip(25);
}

SHOT(TipsManager_shortage) {
    game.login();
    // The same call as in the entry above, with an amount meant to exceed the sample player's
    // diamonds.
    TipsManager::diamondTip(1'000'000);
}

SHOT(TipsManager_energy) {
    game.login();
    TipsManager::gingerBuyTips();
}

SHOT(TipsManager_awards) {
    game.login();
    const auto piece = samplePiece();
    // The constant is the pointer, not the record, so the flag can still be set; it has to be set
    // before the piece is handed over.
    piece->specily = true;
    // Five awards of three kinds, a piece of equipment, three props and a mecha, show how unlike
    // cards sit together.
    TipsManager::showAwardTips({piece, std::make_shared<propInfo>(18, 3), std::make_shared<macheInfo>(10012, 40),
                                std::make_shared<propInfo>(15000, 25000), std::make_shared<propInfo>(41, 1)});
    game.advance(2);
}

SHOT(TipsManager_item) {
    game.login();
    showCardOf(std::make_shared<propInfo>(20, 1));
}

SHOT(TipsManager_equipment) {
    game.login();
    TipsManager::equipTips(samplePiece(), {}, EquipCardMode::NoEnhance);
}

SHOT(TipsManager_player) {
    game.login();
    TipsManager::playerInfoTips(sampleStranger());
}

SHOT(TipsManager_base) {
    game.login();
    TipsManager::peekNpc(sampleBase());
}

SHOT(TipsManager_bookmark) {
    game.login();
    TipsManager::favoriteTips(sampleBase());
}

SHOT(mechaShowView) {
    game.login();
    showCardOf(std::make_shared<macheInfo>(10024, 180));
    game.advance(1.5);
}

SHOT(awardShowView) {
    game.login();
    awardShowView::show({.propids = {{19, 2}}, .mechaIds = {{10002, 20}}, .gold = 12500, .metail = 48000, .exp = 640});
}

SHOT(FightValueView) {
    gallery::enterCity(game);
    // The base's fight value, as the top bar shows it, just after a new batch of mechas.
    const std::int64_t power = Player::getInstance().island().getFightCount();
    FightValueView::show(power - 1'240, power);
}

} // namespace
} // namespace ironshoal
