/*
 * Shows the days of the sign-in cycle as rows of a list and the monthly card in a panel above
 * them. A row compares its own day with the current one, which is worked out from the player's
 * last signed day and the flag for today, to choose between button, stamp and tomorrow's label.
 * The card's panel is drawn from the card's buff. Claims go out as requests, and their answers
 * redraw from the player's data.
 */
#include "uiscript/window/activity/daily/DailySignCanvas.h"

#include "app/config/DailyAwards.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/daily/DailyConnects.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "command/windows/ActivityWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/Flags.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/view/TipsManager.h"

#include <algorithm>
#include <string>

namespace ironshoal {
namespace {

constexpr int TEXT_CLAIM = 1172;
constexpr int TEXT_DAY = 1173;
constexpr int TEXT_CARD_WAITING = 1220;
constexpr int TEXT_CARD_TAKEN = 1221;
constexpr int TEXT_DAYS_LEFT = 1222;
constexpr int TEXT_BUY = 2200;
constexpr int TEXT_CARD_OFFER = 2244;

// One day of the cycle. The rewards are built once, while showState can run again after signing.
class DailyAwardComponent : public Layout {
public:
    DailyAwardComponent(const DailySignRow& row, Size size) : Layout(size), row_(row) {}

private:
    void init() override {
        Command::loadLayout(*this, "DailyAwardComponent");
        getChild<Text>("label_day")->setString(display::trans(TEXT_DAY, row_.day));
        getChild<Button>("btn_sign")->onTap(handler(this, &DailyAwardComponent::sign));
        addRewards();
        showState();
    }

    void addRewards() {
        constexpr double CELL_SCALE = 0.7;
        constexpr double CELL_PITCH = 105;
        constexpr float COUNT_SIZE = 30;
        // Without the double-award activity the factor is 1. The product is cut to a whole number:
        // 15 pieces at a factor of 1.5 make 22.5 and show as 22.
        const double factor =
            Player::getInstance().activitybox().getService(DAILYSIGN_DOUBLEAWARD_ACTIVITY).value_or(1);
        for (const auto& [sid, count] : row_.awards) {
            const auto item = std::make_shared<propInfo>(sid, static_cast<int>(count * factor));
            const auto cell = getChild("rewards")->add<PropControl>(item, PropLook{.count = true, .clickable = true});
            cell->setScale(CELL_SCALE);
            cell->setCountSize(COUNT_SIZE);
            // The list's size is the index of this cell until the item is pushed, so the cells
            // stand at 0, 105 and 210. Pushing first would shift them all by one pitch.
            cell->setPositionX(CELL_PITCH * static_cast<double>(proplist_.size()));
            proplist_.push_back(item);
        }
    }

    void showState() {
        const bool isToday = row_.day == currentSignDay();
        getChild("img_today")->setVisible(isToday);
        getChild("btn_sign")->setVisible(isToday && !hasSignedToday());
        getChild("stamp")->setVisible(isToday && hasSignedToday());
        getChild("label_tomorrow")->setVisible(row_.day == nextSignDay(currentSignDay()));
    }

    void sign() { ConnectManager::connect<DailysignConnect>(handler(this, &DailyAwardComponent::showResult)); }

    // The tips show the same items as the cells, multiplied counts included. Only this row is
    // redrawn; any result but 0 leaves it as it was, with the button still there.
    void showResult(int result) {
        if (result == 0) {
            TipsManager::showAwardTips(proplist_);
            showState();
        }
    }

    // A reference, not a copy: the row must outlive the component. addDays passes rows of the game
    // tables.
    const DailySignRow& row_;
    AwardList proplist_;
};

} // namespace

bool hasSignedToday() {
    return Player::getInstance().getDailyStatus(DAILY_IS_SIGNED) != 0;
}

int currentSignDay() {
    const int lastSigned = Player::getInstance().getStatus(STATUS_DAILYSIGN_COUNT);
    // With day 2 signed last and nothing signed today, this is the day after 2. Once day 3 is
    // signed and stored it is 3 itself, so the current day stays put through the signing.
    return hasSignedToday() ? lastSigned : nextSignDay(lastSigned);
}

void DailySignCanvas::init() {
    Page::init();
    mount<IconControl>("monthViplayout/icon", iconPath("item_yuekanew_icon.png"));
    getChild<Button>("monthViplayout/btn_cofirm")->onTap(handler(this, &DailySignCanvas::useCard));
    addDays();
    refresh();
}

void DailySignCanvas::addDays() {
    const auto list = getChild<ListView>("listview");
    // This has to come before the row size is worked out, which depends on the list's height. The
    // panel is hidden but not removed, so refresh can still fill it.
    if (Flags::getInstance().TEST_MODE) {
        const auto card = getChild("monthViplayout");
        card->setVisible(false);
        list->setSize({list->getSize().w, list->getSize().h + card->getSize().h});
    }
    // The whole cycle is in view at either screen height; on a tall screen a row keeps the cell's height and the room
    // left over stays below the last day.
    constexpr float GAP = 10;
    constexpr float CELL_HEIGHT = 140;
    // The gap is added once because n rows have only n - 1 gaps. With five days and a height of
    // 640, a row gets 650 / 5 - 10 = 120, and 5 * 120 + 4 * 10 fills the 640 again.
    const Size rowSize{list->getSize().w, std::min(CELL_HEIGHT, (list->getSize().h + GAP) / SIGN_CYCLE_DAYS - GAP)};
    list->setItemsMargin(GAP);
    for (const DailySignRow& row : gameTables().dailysign_config) {
        list->addItem<DailyAwardComponent>(row, rowSize);
    }
}

void DailySignCanvas::refresh() {
    const auto card = Player::getInstance().buffBox().getBuffBySid(BUFF_VIP_MONTH);
    const auto panel = getChild("monthViplayout");
    const auto button = panel->getChild<Button>("btn_cofirm");
    // The card has three states: none held, held with today's diamonds waiting, and held with them
    // taken. Only the last disables the button.
    const bool isTaken = card && card->status == 1;
    // Claiming the card's diamonds costs nothing; buying a card buys diamonds.
    const std::string stem = card ? "ui_button_blue" : "ui_button_gold";
    button->loadTextures(stem + ".png", stem + "_actived.png");
    button->setTitleText(display::trans(card ? TEXT_CLAIM : TEXT_BUY));
    button->setEnabled(!isTaken);

    const int description = !card ? TEXT_CARD_OFFER : isTaken ? TEXT_CARD_TAKEN : TEXT_CARD_WAITING;
    panel->getChild<Text>("label_desc")->setString(display::trans(description));
    // A day that has begun counts as a full one: 90,000 whole seconds left give 1 + 1 = 2 days,
    // and the last day reads 1 instead of 0.
    panel->getChild<Text>("surplustime_label")
        ->setString(card ? display::trans(TEXT_DAYS_LEFT, card->getSurplustime() / SECONDS_PER_DAY + 1) : "");
}

void DailySignCanvas::useCard() {
    if (Player::getInstance().buffBox().hasVIPmonth()) {
        ConnectManager::connect<DailyDiamondGetConnect>(handler(this, &DailySignCanvas::refresh));
    } else {
        // Nothing is redrawn here after a purchase; the panel waits for the next updataview.
        display::showWindow(windows::rachargeWindow);
    }
}

} // namespace ironshoal
