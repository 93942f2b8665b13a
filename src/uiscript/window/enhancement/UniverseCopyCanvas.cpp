/*
 * Lists the copies with their state, and counts down the wait between fights, which can be ended
 * for diamonds. The rows are made once in `init` and later only given new data, in the order of
 * `UniverseCopyBox`. The wait is never stored: `cooldownLeft` works it out afresh for the label,
 * the fight button and the purchase. A finished fight refreshes both the wait and the rows, a new
 * player level the rows alone.
 */
#include "uiscript/window/enhancement/UniverseCopyCanvas.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/fight/FightConnects.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/player/Player.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/enhancement/LabHelp.h"

namespace ironshoal {
namespace {

constexpr int OPENS_AT = 1318;
constexpr int COOLDOWN = 1320;
constexpr int STILL_COOLING = 10127;
constexpr int HELP = 20123;

constexpr double STAMP_DELAY = 0.5;
constexpr double STAMP_TIME = 0.1;
constexpr double STAMP_SCALE = 1.5;

// The stored status is the moment at which the wait ends: with 1000 stored and a server time of
// 940, 60 are left. Zero or less means that a fight may start.
Timestamp cooldownLeft() {
    return Player::getInstance().getDailyStatus(DAILY_UNIVERSECOPY_DATE) - ServerTimer::getInstance().time();
}

} // namespace

class UniverseCopyItem : public Layout {
public:
    explicit UniverseCopyItem(Ref<DataCopy> copy) : copy_(std::move(copy)) {}

    void setData(const Ref<DataCopy>& copy) {
        copy_ = copy;
        // The limit itself is enough: a copy with limit 30 opens at level 30.
        const bool open = Player::getInstance().level() >= copy->limit;
        // The fight button still shows the previous state here, so this must be read before the
        // visibility is set below. A button that was visible on a copy now passed means the pass
        // is news to this row.
        const bool justPassed = open && copy->ispass && getChild("fightBtn")->isVisible();
        getChild("lock_label")->setVisible(!open);
        getChild("fightBtn")->setVisible(open && !copy->ispass);
        getChild("flag_bg")->setVisible(open && copy->ispass);
        if (justPassed) {
            stamp();
        }
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "UniverseCopyItem");
        getChild<Sprite>("picture")->loadTexture(copy_->getIcon());
        getChild<Text>("label_name")->setString(copy_->getName());
        getChild<Text>("lock_label")->setString(display::trans(OPENS_AT, copy_->limit));
        getChild<Button>("fightBtn")->onTap(handler(this, &UniverseCopyItem::fight));
        setData(copy_);
    }

private:
    // The flag stays hidden for half a second, then appears at one and a half times its size and
    // shrinks to normal within a tenth of a second.
    void stamp() {
        const auto flag = getChild("flag_bg");
        flag->setVisible(false);
        flag->setScale(STAMP_SCALE);
        flag->runAction(action::sequence({action::delay(STAMP_DELAY), action::show(), action::scaleTo(STAMP_TIME, 1)}));
    }

    void fight() const {
        // Worked out at the tap, because the wait may have begun or ended since the row was last
        // filled.
        if (const Timestamp wait = cooldownLeft(); wait > 0) {
            display::showMsg(display::trans(STILL_COOLING, timeFormat(wait)));
        } else {
            display::showWindow(windows::armyScene, {.data = copy_});
        }
    }

    Ref<DataCopy> copy_;
};

void UniverseCopyCanvas::init() {
    Page::init();
    for (const auto& copy : UniverseCopyBox::getInstance().getAllCopies()) {
        itemlist_.push_back(getChild<ListView>("listview")->addItem<UniverseCopyItem>(copy));
    }
    getChild<Button>("tipBtn")->onTap(handler(this, [] { showLabHelp(HELP); }));
    getChild<Button>("instantBtn")->onTap(handler(this, &UniverseCopyCanvas::offerToEndCooldown));
    addEvent(COMMAND_PLAYER_LEVEL_UP, handler(this, &UniverseCopyCanvas::refreshRows));
    addEvent(COMMAND_UNIVERSECOPIES_FIGHT_OVER, handler(this, &UniverseCopyCanvas::updataview));
    refreshCooldown();
}

void UniverseCopyCanvas::updataview() {
    refreshCooldown();
    refreshRows();
}

// While there is a wait, `COMMAND_SERVER_DATE` brings control back here to update the label. The
// call that finds it over hides the label, disables the instant button and drops the event.
void UniverseCopyCanvas::refreshCooldown() {
    const Timestamp wait = cooldownLeft();
    const auto label = getChild<Text>("label_timeleft");
    label->setVisible(wait > 0);
    getChild<Button>("instantBtn")->setEnabled(wait > 0);
    if (wait > 0) {
        label->setString(display::trans(COOLDOWN, timeFormat(wait)));
        addEvent(COMMAND_SERVER_DATE, handler(this, &UniverseCopyCanvas::refreshCooldown));
    } else {
        removeEvent(COMMAND_SERVER_DATE);
    }
}

void UniverseCopyCanvas::refreshRows() {
    // Rows and copies are matched by position alone, so the box must return as many copies, in the
    // same order, as when `init` made the rows.
    for (std::size_t row = 0; const auto& copy : UniverseCopyBox::getInstance().getAllCopies()) {
        itemlist_[row++]->setData(copy);
    }
}

void UniverseCopyCanvas::offerToEndCooldown() {
    if (const Timestamp wait = cooldownLeft(); wait > 0) {
        // The price follows from the time left at the tap.
        TipsManager::diamondTip(Player::time2diamond(static_cast<double>(wait)),
                                handler(this, &UniverseCopyCanvas::endCooldown));
    }
}

void UniverseCopyCanvas::endCooldown() {
    // The wait may run out while the player is still deciding; then no request is sent.
    if (cooldownLeft() > 0) {
        ConnectManager::connect<UniverserFightIntervalResetConnect>(
            handler(this, &UniverseCopyCanvas::refreshCooldown));
    }
}

} // namespace ironshoal
