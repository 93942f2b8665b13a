/*
 * Runs the treasure search, in which four pulsing treasures each start a single search and a
 * button starts ten. A single search uses a lucky coin if there is one and otherwise goes through
 * the diamond tip, as ten searches do. All three requests share one template, which redraws the
 * page from the player's data and then shows what was won.
 */
#include "uiscript/window/activity/daily/SearchTreasureCanvas.h"

#include "app/config/DailyAwards.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/daily/DailyConnects.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Format.h"
#include "framework/Random.h"
#include "framework/display.h"
#include "framework/mComponent/LabelArea.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_RULES = 1169;
constexpr int TEXT_UNTIL_GRAND_PRIZE = 1170;

int luckyCoins() {
    return Player::getInstance().bundle().getPropCount(ITEM_LUCKY_COIN);
}

} // namespace

void SearchTreasureCanvas::init() {
    constexpr float RULES_FONT_SIZE = 20;
    Page::init();
    addTreasures();
    addPreview();
    mount<LabelArea>("rules/text", display::trans(TEXT_RULES, TREASURE_PRICE, TEN_TREASURES_PRICE),
                     getChild("rules/text")->getSize(), RULES_FONT_SIZE, COLOR_GRAY, cssstyle::alter);
    getChild<Button>("btn_cofirm")->onTap(handler(this, &SearchTreasureCanvas::searchTenTimes));
    updataview();
}

/// The farther ones are smaller, and each beats at a pace of its own.
void SearchTreasureCanvas::addTreasures() {
    struct Pulse {
        double scale;
        double longestRest;
    };
    for (const Pulse pulse : {Pulse{0.7, 3}, {0.8, 4}, {0.9, 3}, {1, 3}}) {
        // The layout numbers its treasures from 1, and the size before the push gives the index: 0
        // leads to treasure_1. The order of the pulses therefore decides which treasure gets which
        // scale.
        const auto treasure = getChild<Button>("scene/treasure_" + std::to_string(treasures_.size() + 1));
        treasure->setScale(pulse.scale);
        treasure->onTap(handler(this, &SearchTreasureCanvas::searchOnce));
        // The rest is drawn at random, up to the treasure's own limit, so that the four do not
        // beat in step.
        global_heartbeatAction(*treasure, pulse.scale, Random::getInstance().between(0, pulse.longestRest));
        treasures_.push_back(treasure);
    }
}

void SearchTreasureCanvas::addPreview() {
    constexpr double CELL_SCALE = 0.8;
    const auto list = getChild<ListView>("prizes/listview");
    for (const auto& [sid, count] : TREASURE_PREVIEW) {
        list->addItem<PropControl>(std::make_shared<propInfo>(sid, count), PropLook{.count = true, .clickable = true})
            ->setScale(CELL_SCALE);
    }
}

void SearchTreasureCanvas::updataview() {
    const auto& player = Player::getInstance();
    // No remainder is taken, so the stored count must start over after a grand prize for this
    // number to stay in range.
    const int searchesLeft = TREASURES_PER_GRAND_PRIZE - player.getStatus(STATUS_TREASURE_COUNT);
    getChild<LabelElement>("prizes/label_tip")->setString(display::trans(TEXT_UNTIL_GRAND_PRIZE, searchesLeft));
    getChild<Text>("label_diamond")->setString(thousandsFormat(player.diamond()));
    getChild<Text>("label_luckcoin")->setString(std::to_string(luckyCoins()));
    // The pictures follow the same test as searchOnce, so they tell beforehand whether a tap will
    // use a coin or lead to the diamond tip.
    for (const auto& treasure : treasures_) {
        treasure->loadTextures(luckyCoins() > 0 ? "treasure_tip_new.png" : "treasure_tip.png");
    }
}

// The definition can stay in this source file because the method is private and used only below. A
// failed outcome changes nothing on the page and shows no award.
template <class Request>
void SearchTreasureCanvas::search() {
    ConnectManager::connect<Request>(handler(this, [this](const Outcome<Award>& treasure) {
        if (treasure.ok()) {
            updataview();
            TipsManager::showAwardTips(treasure.value.getAwards());
        }
    }));
}

void SearchTreasureCanvas::searchOnce() {
    if (luckyCoins() > 0) {
        search<DailyLotteryUseLuckycoinConnect>();
    } else {
        // No request goes out yet: the search is passed along as a handler, and it is sent only if
        // the tip calls it.
        TipsManager::diamondTip(TREASURE_PRICE, handler(this, &SearchTreasureCanvas::search<DailyLotteryConnect>));
    }
}

void SearchTreasureCanvas::searchTenTimes() {
    // Coins are not looked at here, so ten searches go by diamonds even when coins are held.
    TipsManager::diamondTip(TEN_TREASURES_PRICE, handler(this, &SearchTreasureCanvas::search<LotteryForTenConnect>));
}

} // namespace ironshoal
