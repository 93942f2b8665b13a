/*
 * Shows the player's portrait, experience, energy, leadership and military rank, and lets
 * leadership be raised. init binds the widgets and events and ends with updataview, which fills
 * the whole page; the events later refresh just the part they concern. Raising leadership uses a
 * medal if one is held and otherwise offers a price in diamonds. Both ways end in attempt, which
 * compares the level before and after to tell whether it worked.
 */
#include "uiscript/window/player/PlayerInfoCanvas.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/config/TrainingPrices.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/windows/SocialWindows.h"
#include "engine/Widgets.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "framework/xml/Literal.h"
#include "platform/SystemManager.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FRACTION = 1030;
constexpr int TEXT_LEADERSHIP = 1032;
constexpr int TEXT_TROOPS = 1033;
constexpr int TEXT_RANK_TROOPS = 1304;
constexpr int TEXT_RANK_ATTACK = 1401;
constexpr int TEXT_RANK_LIFE = 1402;
constexpr int TEXT_PAY_DIAMONDS = 10032;
constexpr int TEXT_ABOUT_ENERGY = 10055;
constexpr int TEXT_LEADERSHIP_READY = 10056;
constexpr int TEXT_LEADERSHIP_AT_TOP = 10057;
constexpr int TEXT_LEADERSHIP_NEEDS_LEVEL = 10101;
constexpr int TEXT_LEADERSHIP_NEEDS_MEDAL = 10102;
constexpr int TEXT_LEADERSHIP_NEEDS_BOTH = 10103;
constexpr int TEXT_ATTEMPT_FAILED = 617060;

int medalsHeld() {
    return Player::getInstance().bundle().getPropCount(ITEM_LEADER_MEDAL);
}

// The cap is the player's level plus the VIP addition: at level 30 with an addition of 2,
// leadership 31 can still be raised and 32 cannot.
bool isLeadershipCapped() {
    const auto& player = Player::getInstance();
    return player.leaderlevel() >= player.level() + player.getVipConfig().leaderAppend;
}

std::string aboutLeadership() {
    const auto& player = Player::getInstance();
    const VipRow& vip = player.getVipConfig();
    const int level = player.leaderlevel();
    // The highest level there can be, with the VIP addition included. It is handled first, because
    // the texts below speak of a next level.
    if (level >= MAX_PLAER_LEVEL + vip.leaderAppend) {
        return display::trans(TEXT_LEADERSHIP_AT_TOP, level, player.getNextLeaderSub());
    }
    const int next = level + 1;
    auto levelNeeded = std::to_string(next);
    // The VIP addition is shown as a deduction when the player's own level falls short. At player
    // level 30, leadership 32 and an addition of 2, the text is "33 (-2)", so level 31 is enough.
    if (player.level() < next && vip.leaderAppend > 0) {
        levelNeeded += " (-" + std::to_string(vip.leaderAppend) + ")";
    }
    const int medals = medalsHeld();
    // Two questions choose among four texts: whether the player's level holds leadership back, and
    // whether a medal is there. Capped without a medal names both needs.
    const int text = isLeadershipCapped() ? (medals > 0 ? TEXT_LEADERSHIP_NEEDS_LEVEL : TEXT_LEADERSHIP_NEEDS_BOTH)
                                          : (medals > 0 ? TEXT_LEADERSHIP_READY : TEXT_LEADERSHIP_NEEDS_MEDAL);
    // The four texts get the same arguments in the same order, so a change here affects each of
    // them.
    return display::trans(text, next, player.getNextLeaderSub(), LEADERUP_PRO(level) + vip.leaderup, levelNeeded,
                          medals);
}

// Takes the number of a text as well as a finished string, as its two callers in init show.
void explain(const TextId& text) {
    constexpr float LEADING = 4;
    display::showPop({.info = text,
                      .flag = PopButtons::Confirm,
                      .confirtype = PopColor::Blue,
                      .leader = LEADING,
                      .htype = ALIGN_LEFT,
                      .mask = true});
}

} // namespace

void PlayerInfoCanvas::init() {
    Page::init();
    info_ = getChild("info_layout");
    head_ = info_->mount<IconControl>("head");
    expBar_ = MUIRichProgressBar::fill(*info_, "exp_bar", BarLook::Experience);
    energy_ = getChild("energy_layout");
    gingerBar_ = MUIRichProgressBar::fill(*energy_, "ginger_bar", BarLook::Energy);
    energy_->getChild<Button>("btn_info")->onTap(handler(this, [] { explain(TEXT_ABOUT_ENERGY); }));
    energy_->getChild<Button>("btn_add")->onTap(handler(this, [] { TipsManager::gingerBuyTips(); }));

    leadership_ = getChild("leadership_layout");
    leadership_->mount<IconControl>("icon", "res/images/icon/icon/item_tongshuai_icon.png");
    leadership_->getChild<Button>("btn_info")->onTap(handler(this, [] { explain(aboutLeadership()); }));
    const auto raise = leadership_->getChild<Button>("btn_up");
    raise->onTap(handler(this, &PlayerInfoCanvas::raiseLeadership));
    // Records the button for the guide step that attempt finishes.
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::LEADERSHIP, *raise);

    rank_ = getChild("militaryRank_layout");
    rankIcon_ = rank_->mount<IconControl>("icon");
    rank_->getChild<Button>("check_btn")->onTap(handler(this, [] { display::showWindow(windows::HonorWindow, {}); }));
    rank_->getChild<Button>("shop_btn")->onTap(handler(this, [] { display::showWindow(windows::HonourShopWindow); }));

    // The time event passes the server time on to the countdown, while the energy handler drops
    // its argument and reads the player again.
    addEvent(COMMAND_SERVER_DATE, handler(this, &PlayerInfoCanvas::gingertimeRefresh));
    addEvent(COMMAND_PLAYER_GINGER_CHANGE, handler(this, [this](int) { gingerRefresh(); }));
    addEvent(COMMAND_PLAYER_LEVEL_CHANGE, handler(this, &PlayerInfoCanvas::refreshLevel));
    // Comes last, because it uses the widgets bound above.
    updataview();
}

// Fills the whole page. The refresh methods it calls also run alone after their events, so they
// read the player afresh and do not depend on one another.
void PlayerInfoCanvas::updataview() {
    const auto& player = Player::getInstance();
    head_->setIcon(portraitPath(player.icon()));
    info_->getChild<Text>("value_attack")->setString(moneyFormat(player.island().getFightCount()));
    info_->getChild<Text>("attack_glory/value_glory")->setString(std::to_string(player.attackGlory()));
    info_->getChild<Text>("defence_glory/value_defand_glory")->setString(std::to_string(player.defandGlory()));
    refreshLevel();
    gingerRefresh();
    gingertimeRefresh(ServerTimer::getInstance().time());
    refreshLeader();
    militaryRankRefresh();
}

void PlayerInfoCanvas::refreshLevel() {
    const auto& player = Player::getInstance();
    // The name is wrapped by literal so that it is taken as plain text within the combined label.
    info_->getChild<Text>("label_name")->setString(nameAndLevelText(literal(player.name()), player.level()));
    // The lower bound of 1 avoids a division by zero when maxExps is 0. With 50 of 200 the bar
    // stands at 25 percent.
    expBar_->setPercent(100.0 * player.exps() / std::max(1, player.maxExps()));
    info_->getChild<Text>("value_exp")
        ->setString(display::trans(TEXT_FRACTION, moneyFormat(player.exps()), moneyFormat(player.maxExps())));
}

void PlayerInfoCanvas::gingerRefresh() {
    const auto& player = Player::getInstance();
    // Starting with 100.0 keeps the division from being cut to whole numbers: 5 of 40 gives 12.5.
    gingerBar_->setPercent(100.0 * player.ginger() / player.maxGinger());
    energy_->getChild<Text>("value_ginger")
        ->setString(display::trans(TEXT_FRACTION, player.ginger(), player.maxGinger()));
}

void PlayerInfoCanvas::gingertimeRefresh(Timestamp now) {
    const Timestamp next = ServerTimer::getInstance().gingertime();
    // A next time of 0 leaves the label blank. A time already past counts as 0 instead of going
    // negative: with next at 1090, 90 is left at 1000 and 0 at 1100.
    energy_->getChild<Text>("label_gingertime")
        ->setString(next == 0 ? "" : timeFormat(std::max<Timestamp>(0, next - now)));
}

void PlayerInfoCanvas::refreshLeader() {
    const auto& player = Player::getInstance();
    // Uses the same cap as the explanation, so the button is disabled exactly when that text asks
    // for a higher level or says the top is reached.
    leadership_->getChild<Button>("btn_up")->setEnabled(!isLeadershipCapped());
    leadership_->getChild<LabelElement>("label_leadership")
        ->setString(display::trans(TEXT_LEADERSHIP, player.leaderlevel()));
    leadership_->getChild<LabelElement>("label_armydimen")
        ->setString(display::trans(TEXT_TROOPS, player.levelTroops(), player.leaderTroops()));
}

void PlayerInfoCanvas::militaryRankRefresh() {
    const MilitaryRank rank = Player::getInstance().mailitaryRankLevelData();
    rankIcon_->setIcon(rank.getIcon());
    rank_->getChild<Text>("military_label")->setString(rank.getName());
    rank_->getChild<LabelElement>("label_troops")->setString(display::trans(TEXT_RANK_TROOPS, rank.row.leadTroops));
    rank_->getChild<LabelElement>("label_attack")->setString(display::trans(TEXT_RANK_ATTACK, rank.row.attackAdd));
    rank_->getChild<LabelElement>("label_life")->setString(display::trans(TEXT_RANK_LIFE, rank.row.bloodAdd));
}

// Sends the given request and judges its result by the leadership level. The level before is read
// when the attempt starts, so with diamonds it is the level at the time the callback runs, not
// when the price was shown.
template <class Request>
void PlayerInfoCanvas::attempt() {
    ConnectManager::connect<Request>(handler(this, [this, before = Player::getInstance().leaderlevel()](int result) {
        if (result != RESULT_OK) {
            return;
        }
        // A successful answer does not mean a higher level: if it went through at level 12 and the
        // level is still 12, the attempt itself failed.
        if (Player::getInstance().leaderlevel() == before) {
            display::showMsg(TEXT_ATTEMPT_FAILED);
        }
        // The guide goes on after a failed attempt too, since the step asks for the try and not
        // for the rise.
        GuideManager::getInstance().finishStep(GuideSteps::LEADERSHIP, NextStep::Launch);
        refreshLeader();
    }));
}

void PlayerInfoCanvas::raiseLeadership() {
    funguideManager::getInstance().checkNext();
    // A medal goes before diamonds, so the price is shown only when none is held.
    if (medalsHeld() > 0) {
        attempt<PlayerLeaderupConnect>();
        return;
    }
    // The price depends on the edition the game runs as.
    const int price = leadershipPrice(SystemManager::getInstance().getEdition());
    // The request is handed over as a callback, so nothing is sent from here.
    TipsManager::diamondTip(price, handler(this, &PlayerInfoCanvas::attempt<PlayerLeaderupByDimaond>),
                            PopOptions{.info = display::trans(TEXT_PAY_DIAMONDS, price), .flag = PopButtons::Both});
}

} // namespace ironshoal
