/*
 * Runs a carousel of three lottery cards and draws from the one in the middle, free when its wait
 * is over and paid otherwise. Each card keeps its own place and countdown, and reports through two
 * signals: one when it is free and one when it has reached the middle. The window answers both by
 * refreshing the price area, and the second also changes quality_, which the draw buttons and
 * prices go by. A turn is passed to all the cards at once, so they must move in step to keep to
 * different places.
 */
#include "uiscript/window/equipment/EquipLotteryWindow.h"

#include "app/config/LotteryPrices.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/equip/EquipConnects.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "uiscript/window/equipment/EquipKit.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int TITLE = 1347;
constexpr int FIRST_CARD_NAME = 1337;
constexpr int FREE_DRAWS = 1341;
constexpr int FIRST_QUALITY_NAME = 1342;
constexpr int DRAW_FREE = 1350;
constexpr int DRAW = 1351;
constexpr int CONFIRM_SUPER_DRAW = 10135;
constexpr int SUPER_DRAW_SHORTAGE = 10136;

struct QualityLook {
    const char* name;
    Color color;
};

// Runs from the lowest quality to the highest. A card takes three neighbouring entries starting at
// its own number, so three cards need these five: card 0 uses 0 to 2 and card 2 uses 2 to 4.
constexpr QualityLook QUALITIES[] = {{"white", {255, 255, 255}},
                                     {"green", {78, 187, 89}},
                                     {"blue", {0, 186, 255}},
                                     {"purple", {240, 138, 255}},
                                     {"orange", {255, 137, 42}}};
constexpr const char* EMBLEMS[] = {"putong", "jingliang", "shishi"};
constexpr int QUALITIES_ON_A_CARD = 3;

// Where a card stands and how it looks there. The middle place has the highest order, so its
// larger card lies over its neighbours.
struct Place {
    Vec2 position;
    float scale;
    int opacity;
    int order;
};

constexpr int PLACES = 3;
constexpr int MIDDLE = 1;
constexpr Place TALL_PLACES[PLACES] = {
    {{140, 710}, 0.8F, 180, 1}, {{320, 710}, 1.2F, 255, 2}, {{500, 710}, 0.8F, 180, 1}};
constexpr Place SHORT_PLACES[PLACES] = {
    {{135, 605}, 0.7F, 180, 1}, {{320, 605}, 1, 255, 2}, {{505, 605}, 0.7F, 180, 1}};
constexpr float TALL_SCREEN = 1136;
constexpr double TURN_TIME = 0.6;

// The index must lie from 0 to 2. A view height of exactly 1136 already takes the tall set.
const Place& placeAt(int index) {
    return (UI_VSIZE().h >= TALL_SCREEN ? TALL_PLACES : SHORT_PLACES)[index];
}

// Zero or less means that the free draw is ready. The cards and the window both go by this, so the
// countdown and the button follow the same clock.
Timestamp secondsUntilFree(EquipLottery lottery) {
    return Player::getInstance().macheEquipBox().getLotteryCD(lottery) - ServerTimer::getInstance().time();
}

} // namespace

class EquipLotteryCard : public Layout, public IEventListener {
public:
    // The lotteries must be numbered 1 to 3, as the number less one serves both as the first place
    // and as the index for the card's look. Number 2 therefore starts in the middle.
    explicit EquipLotteryCard(EquipLottery lottery) : quality(lottery), mindex_(static_cast<int>(lottery) - 1) {}

    const EquipLottery quality;
    Signal<> becameFree;
    Signal<> reachedMiddle;

    // While there is a wait, the card listens for COMMAND_SERVER_DATE and comes back here to
    // rewrite the countdown. Once the wait is over it stops listening and reports that it is free.
    // After a free draw this has to be called again, or the countdown would not restart.
    void refresh() {
        const Timestamp wait = secondsUntilFree(quality);
        const auto label = getChild<Text>("cdrlabel");
        label->setString(wait > 0 ? global_numberToTimeFormat(wait) : display::trans(FREE_DRAWS, 1));
        label->setColor(wait > 0 ? COLOR_WHITE : COLOR_GRASS_GREEN);
        if (wait > 0) {
            addEvent(COMMAND_SERVER_DATE, handler(this, &EquipLotteryCard::refresh));
        } else {
            removeEvent(COMMAND_SERVER_DATE);
            becameFree.dispatchEvent();
        }
    }

    void turn(PageTurn direction) {
        using namespace action;
        // A turn that comes while the card is still moving is dropped. The flag is cleared in
        // arrive().
        if (std::exchange(actioning_, true)) {
            return;
        }
        // Adding 2 instead of subtracting 1 keeps the sum from going negative. To the right, place
        // 2 becomes (2 + 1) % 3 = 0; to the left, place 0 becomes (0 + 2) % 3 = 2.
        mindex_ = (mindex_ + (direction == PageTurn::Right ? 1 : PLACES - 1)) % PLACES;
        const Place& to = placeAt(mindex_);
        // The order changes halfway through the move, after 0.3 seconds, so the cards do not swap
        // front and back at the very start. Keeping a reference to the place is fine, as the
        // tables are constants.
        performWithDelay(handler(this, [this, &to] { setZOrder(to.order); }), TURN_TIME / 2);
        runAction(sequence(
            {parallel({scaleTo(TURN_TIME, to.scale), moveTo(TURN_TIME, to.position), fadeTo(TURN_TIME, to.opacity)}),
             call(handler(this, &EquipLotteryCard::arrive))}));
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "EquipLotteryCard");
        paint(static_cast<int>(quality) - 1);
        const Place& place = placeAt(mindex_);
        setAnchorPoint(ANCHOR_CENTER);
        setPosition(place.position);
        setScale(place.scale);
        setOpacity(place.opacity);
        setZOrder(place.order);
        refresh();
    }

private:
    /// Each card's qualities begin one higher, and it has the colour of its best.
    void paint(int card) {
        // For card 1 the best is QUALITIES[3], purple, and its columns show green, blue and
        // purple. The texts run in parallel: its last column takes 1342 + 1 + 2 = 1345.
        const QualityLook& best = QUALITIES[card + QUALITIES_ON_A_CARD - 1];
        getChild<Sprite>("face")->loadTexture(fmt::format("res/images/icon/mache/dynamic_equip_{}_bg.png", best.name));
        getChild<Sprite>("emblem")->loadTexture(fmt::format("res/images/icon/icon/equip_lottry_{}.png", EMBLEMS[card]));
        getChild<Text>("label_name")->setString(display::trans(FIRST_CARD_NAME + card));
        for (int column = 0; column < QUALITIES_ON_A_CARD; ++column) {
            const QualityLook& look = QUALITIES[card + column];
            const auto box = getChild(fmt::format("quality{}", column));
            box->getChild<Sprite>("icon")->loadTexture(fmt::format("equipment_icon_{}.png", look.name));
            box->getChild<Text>("label")->setString(display::trans(FIRST_QUALITY_NAME + card + column));
            box->getChild<Text>("label")->setColor(look.color);
        }
    }

    void arrive() {
        actioning_ = false;
        // The place was already changed when the turn began, so this tells where the card has just
        // come to rest. Of the three cards only the one now in the middle reports.
        if (mindex_ == MIDDLE) {
            reachedMiddle.dispatchEvent();
        }
    }

    int mindex_; ///< Its place, from 0 at the left.
    bool actioning_ = false;
};

void EquipLotteryWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TITLE));
    content_ = addContent("equipLotteryCanvas");
    initLottery();

    for (const auto& [name, side] : {std::pair{"leftturnBtn", PageTurn::Left}, {"rightturnBtn", PageTurn::Right}}) {
        const auto arrow = content_->getChild<Button>(name);
        // The side is copied into the handler, because the loop's own pair is gone by the time the
        // arrow is tapped.
        arrow->onTap(handler(this, [this, direction = side] { trunHandler(direction); }));
        pulseArrow(*arrow, side);
    }
    // The finger's direction is passed on as it is: the cards travel the same way as the finger.
    onSwipe(*content_->getChild<Layout>("touchlayout"), handler(this, &EquipLotteryWindow::trunHandler));
    content_->getChild<Button>("lotteryBtn")->onTap(handler(this, &EquipLotteryWindow::drawOne));
    content_->getChild<Button>("super/superLotteryBtn")->onTap(handler(this, &EquipLotteryWindow::drawTen));
    content_->getChild<Text>("super/superlottery_price_label")->setString(thousandsFormat(SUPER_LOTTERY_PRICE));
    content_->getChild<Button>("bar/equiptBtn")->onTap(handler(this, [this] {
        executQuit();
        display::showWindow(windows::EquipmentWindow);
    }));
    // Sets the first price and button directly, without waiting for a signal from a card.
    refreshPrice();
    playerUIEffect();
}

void EquipLotteryWindow::initLottery() {
    for (const EquipLottery lottery : {EquipLottery::Low, EquipLottery::Middle, EquipLottery::High}) {
        const auto card = content_->getChild("cards")->add<EquipLotteryCard>(lottery);
        card->becameFree.addEventListener(handler(this, &EquipLotteryWindow::refreshPrice));
        // quality_ changes only when a card arrives, so during a turn the price and the buttons
        // still belong to the card that was in the middle before.
        card->reachedMiddle.addEventListener(handler(this, [this, lottery] {
            quality_ = lottery;
            refreshPrice();
        }));
        cards_.push_back(card);
    }
}

void EquipLotteryWindow::trunHandler(PageTurn direction) {
    for (const auto& card : cards_) {
        card->turn(direction);
    }
}

void EquipLotteryWindow::refreshAllItem() {
    for (const auto& card : cards_) {
        card->refresh();
    }
    // Needed besides the cards' signals: a card that has begun a new wait does not report, yet the
    // button must go from free back to paid.
    refreshPrice();
}

// Any card's becameFree can lead here, but only the lottery in quality_ is looked at, so a side
// card becoming free changes nothing in view.
void EquipLotteryWindow::refreshPrice() {
    const bool free = secondsUntilFree(quality_) <= 0;
    content_->getChild("super")->setVisible(quality_ == EquipLottery::High);
    content_->getChild("price")->setVisible(!free);
    content_->getChild<Text>("price/lottery_price_label")->setString(thousandsFormat(lotteryPrice(quality_)));

    const auto button = content_->getChild<Button>("lotteryBtn");
    button->setTitleText(display::trans(free ? DRAW_FREE : DRAW));
    if (free) {
        button->loadTextures("ui_button_green.png", "ui_button_green_actived.png");
    } else {
        button->loadTextures("ui_button_gold.png", "ui_button_gold_actived.png");
    }
}

void EquipLotteryWindow::drawOne() {
    if (secondsUntilFree(quality_) > 0) {
        // The lottery is copied along with its price, so a confirmed draw is for the lottery that
        // was priced even if quality_ has changed meanwhile.
        TipsManager::diamondTip(lotteryPrice(quality_), handler(this, [lottery = quality_] {
                                    ConnectManager::connect<EquipLotteryConnect>(lottery);
                                }));
        return;
    }
    ConnectManager::connect<EquipFreeLotteryConnect>(quality_, handler(this, [this](int result) {
                                                         // Success restarts the countdowns and brings the
                                                         // price back. On another result the window stays as
                                                         // it is.
                                                         if (result == RESULT_OK) {
                                                             refreshAllItem();
                                                         }
                                                     }));
}

void EquipLotteryWindow::drawTen() {
    // The charge, both texts and the price label set in init() share one constant, so a change to
    // it reaches them together.
    TipsManager::diamondTip(
        SUPER_LOTTERY_PRICE, handler(this, [] { ConnectManager::connect<EquipSuperLotteryConnect>(); }),
        PopOptions{.info = display::trans(CONFIRM_SUPER_DRAW, thousandsFormat(SUPER_LOTTERY_PRICE)),
                   .flag = PopButtons::Both},
        PopOptions{.info = display::trans(SUPER_DRAW_SHORTAGE, thousandsFormat(SUPER_LOTTERY_PRICE)),
                   .flag = PopButtons::Both});
}

} // namespace ironshoal
