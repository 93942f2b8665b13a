/*
 * Runs two trades: a draw that pays diamonds, shown on spinning wheels, and an exchange of tokens
 * for equipment. A draw goes from offerDraw to sendDraw, then luck starts the wheels and
 * finishDraw announces the award, with isSpinning_ holding refresh back in between. An exchange
 * takes the tokens off the bundle once it has succeeded, and updateCount brings the count and the
 * rows up to date. The activity object is shared by these steps: it holds the chosen offer for the
 * request and the award after the reply.
 */
#include "uiscript/window/activity/TradeWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/TradeActivities.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Equip.h"
#include "app/data/player/Player.h"
#include "engine/TextAtlas.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/EquipItem.h"
#include "uiscript/view/TipsManager.h"

#include <ranges>

namespace ironshoal {

class numberActionControl : public TextAtlas {
public:
    numberActionControl() : TextAtlas("0", "res/images/bmpfont/font_bmgAction.png", GLYPH) { setScale(SCALE); }

    /// Spins for so many seconds, and then shows the digit.
    void play(double seconds, int digit) {
        const auto flicker = handler(this, [this] { setString(std::to_string(Command::random(9))); });
        schedule(flicker, FLICKER_TIME);
        // The flicker must stop before the digit is set, or its next tick would overwrite it.
        // stopAllActions ends everything that runs on this control, so an action meant to outlast
        // the spin cannot be put on it.
        performWithDelay(handler(this,
                                 [this, digit] {
                                     stopAllActions();
                                     setString(std::to_string(digit));
                                 }),
                         seconds);
    }

private:
    static constexpr Size GLYPH{36, 43};
    static constexpr double SCALE = 3;
    static constexpr double FLICKER_TIME = 0.1;
};

namespace {

constexpr int PRICE = 2134;
constexpr int EXCHANGED = 2227;
constexpr int DRAW_TITLE = 2522;
constexpr int EXCHANGE_TITLE = 2523;
constexpr int DRAW_NUMBER = 2526;
constexpr int WIN_RANGE = 2527;
constexpr int ALL_DRAWN = 2528;
constexpr int NO_MORE_DRAWS = 2529;
constexpr int DIAMONDS_WON = 10023;

int tokensHeld() {
    return Player::getInstance().bundle().getPropCount(MapPropActivity::TOKEN_ITEM);
}

class MapPropShopItem : public Layout {
public:
    MapPropShopItem(MapPropActivity::Offer offer, Callback<> exchange)
        : offer_(offer), exchange_(std::move(exchange)) {}

    // Holding exactly the price is enough, and prize is that price in tokens. This only ever
    // switches a row off. It looks up children of the layout that init loads, so it must not run
    // before init.
    void refresh() {
        if (tokensHeld() < offer_.prize) {
            getChild<Text>("label_price")->setColor(COLOR_RED);
            getChild<Button>("btn_exchange")->setEnabled(false);
        }
    }

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "mapPropShopItem");
        // Built from the offer's sid to supply the icon, the name and the description of the row.
        const auto piece = std::make_shared<Equip>(offer_.sid);
        mount<EquipItem>("icon", piece);
        getChild<Text>("label_name")->setString(piece->getName());
        getChild<LabelElement>("label_desc")->setString(piece->getDesc());
        getChild<Text>("label_price")->setString(display::trans(PRICE) + std::to_string(offer_.prize));
        getChild<Button>("btn_exchange")->onTap(exchange_);
    }

    MapPropActivity::Offer offer_;
    Callback<> exchange_;
};

} // namespace

void DiamondLuckWindow::build() {
    setTitle(display::trans(DRAW_TITLE));
    // Each slot of the machine gets one wheel, in the order of the children. luck depends on that
    // order, since the last wheel takes the units.
    for (const auto& slot : content().getChild("machine")->getChildren()) {
        slot->enclose(wheels_.emplace_back(create<numberActionControl>()));
    }
    showPicture("poster", "res/images/icon/poster/dynamic_diamonds_log_bg.png");
    showPicture("machine", "res/images/activity/activity_diamond_01.png");
    content().getChild<Button>("btn_draw")->onTap(handler(this, &DiamondLuckWindow::offerDraw));
}

void DiamondLuckWindow::onEnter() {
    ActivityWindow::onEnter();
    fetchProgress(handler(this, &DiamondLuckWindow::refresh));
}

void DiamondLuckWindow::refresh() {
    // While the wheels turn, the price and the count on show stay as they are. A refresh skipped
    // here is made up for by finishDraw, which calls this again.
    if (isSpinning_) {
        return;
    }
    const auto lucky = activity<DiamondLuckyActivity>();
    const bool goesOn = lucky->isContinue;
    content().getChild("btn_draw")->setVisible(goesOn);
    content().getChild("btn_over")->setVisible(!goesOn);
    content().getChild<Text>("btn_draw/label_price")->setString(std::to_string(lucky->diamond));
    content()
        .getChild<Text>("label_range")
        ->setString(goesOn ? display::trans(WIN_RANGE, lucky->lowestvalue, lucky->maxvalue)
                           : display::trans(NO_MORE_DRAWS));
    // luckTime counts the draws made, so the one on offer is the next: after 2 draws the label
    // shows number 3.
    content()
        .getChild<Text>("label_count")
        ->setString(goesOn ? display::trans(DRAW_NUMBER, lucky->luckTime + 1) : display::trans(ALL_DRAWN));
}

void DiamondLuckWindow::offerDraw() {
    // Before the first figures have come, there is no price to agree to.
    if (const auto lucky = activity<DiamondLuckyActivity>(); lucky->isContinue) {
        // Nothing is sent yet; sendDraw is only handed over as the callback.
        TipsManager::diamondTip(lucky->diamond, handler(this, &DiamondLuckWindow::sendDraw));
    }
}

void DiamondLuckWindow::sendDraw() {
    ConnectManager::connect<ActivityBackParmsConnect>(activity(), handler(this, [this](bool drawn) {
                                                          // The reply itself says only whether the draw went
                                                          // through, so the award is read from the activity.
                                                          if (drawn) {
                                                              luck(activity<DiamondLuckyActivity>()->award);
                                                          }
                                                      }));
}

void DiamondLuckWindow::luck(int award) {
    constexpr double SECONDS_PER_WHEEL = 1;
    isSpinning_ = true;
    // Bars another draw from this button until finishDraw allows touches again.
    content().getChild("btn_draw")->setTouchEnabled(false);
    double seconds = 0;
    // Digits are split off from the units upwards while the wheels are walked from the last to the
    // first. An award of 305 on four wheels gives 5 at 0 seconds, 0 at 1, 3 at 2 and a leading 0
    // at 3, and finishDraw follows at 4. A negative award would show as zeros.
    for (int digits = std::max(0, award); const auto& wheel : wheels_ | std::views::reverse) {
        wheel->play(seconds, digits % 10);
        digits /= 10;
        seconds += SECONDS_PER_WHEEL;
    }
    // Noted now, because fresh figures that arrive during the spin count this draw already.
    const int number = activity<DiamondLuckyActivity>()->luckTime + 1;
    performWithDelay(handler(this, [this, number, award] { finishDraw(number, award); }), seconds);
}

void DiamondLuckWindow::finishDraw(int number, int award) {
    display::showMsg(display::trans(DIAMONDS_WON, award));
    Command::playSound("diamondcost");
    // Set and not incremented, so that a draw is counted once. If luckTime was 2, number is 3;
    // figures fetched during the spin may already have raised it to 3, and adding one would make
    // it 4.
    activity<DiamondLuckyActivity>()->luckTime = number;
    // Has to be cleared before refresh, which would otherwise return at once.
    isSpinning_ = false;
    content().getChild("btn_draw")->setTouchEnabled(true);
    refresh();
}

void MapPropActvityWindow::build() {
    setTitle(display::trans(EXCHANGE_TITLE));
    for (const auto& offer : activity<MapPropActivity>()->getAwards()) {
        // Offers of other types get no row. The handler keeps its own copy of the offer, as it
        // runs long after the loop.
        if (offer.type == MapPropActivity::EQUIPMENT_OFFER) {
            list().addItem<MapPropShopItem>(offer, handler(this, [this, offer] { exchange(offer.id, offer.prize); }));
        }
    }
    // Comes after the rows are in, because it also marks those that the player cannot afford.
    updateCount();
}

void MapPropActvityWindow::exchange(int offerId, int price) {
    // The request is given the activity and not the offer, so the choice has to be noted there
    // before connecting.
    activity<MapPropActivity>()->itemid = offerId;
    ConnectManager::connect<ActivityBackParmsConnect>(activity(), handler(this, [this, price](bool exchanged) {
                                                          if (exchanged) {
                                                              display::showMsg(EXCHANGED);
                                                              Player::getInstance().bundle().operateProp(
                                                                  MapPropActivity::TOKEN_ITEM, -price);
                                                              // Reads the bundle again, so it has to follow the
                                                              // deduction. If the exchange fails, neither the
                                                              // tokens nor the rows are touched here.
                                                              updateCount();
                                                          }
                                                      }));
}

void MapPropActvityWindow::updateCount() {
    content().getChild<Text>("banner/label_count")->setString("X" + std::to_string(tokensHeld()));
    // The cast is unchecked, so this list may hold nothing but MapPropShopItem rows, as build sees
    // to.
    for (const auto& row : list().getItems()) {
        std::static_pointer_cast<MapPropShopItem>(row)->refresh();
    }
}

} // namespace ironshoal
