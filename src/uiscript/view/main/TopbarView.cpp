/*
 * Fills the bar at the top of the main scene with the player's name, level, energy, stores and
 * fight value, and keeps it current. `init` loads the layout, looks up the parts, connects taps
 * and events, and then has `updataview` write everything once. From then on an event usually
 * rewrites just the part it concerns, reading the present value from `Player` and not from the
 * event. The fight value is the exception in timing: its changes are gathered behind
 * `fightValuePending_` and worked out together.
 */
#include "uiscript/view/main/TopbarView.h"

#include "app/config/ResourceAmounts.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "command/windows/SystemWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/GlobalEnum.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "uiscript/control/CommonTexts.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int ONE_OF_SEVERAL = 1030;
constexpr int VIP_LEVEL = 1079;

constexpr float GAUGE_WIDTH = 120;
constexpr Size EMPTY_STORE{2, 8};
constexpr float STORE_SPAN = 88;
constexpr double GLEAM_PAUSE = 3;
/// The fight value is costly to work out, so a burst of changes is waited out.
constexpr double FIGHT_VALUE_DELAY = 0.5;
constexpr double BOUNCE_PAUSE = 0.5;
constexpr double BOUNCE_HEIGHT = 15;

/// From 0 to 1; whatever has no room is full.
double fullness(double value, double capacity) {
    // 150 of 200 gives 0.75, and 260 of 200 is held at 1. `setSource` relies on that upper bound
    // for its colour and its bar; the test of the capacity also keeps zero out of the division.
    return capacity > 0 ? std::clamp(value / capacity, 0.0, 1.0) : 1;
}

} // namespace

void TopbarView::init() {
    Layout::init();
    // The gauges and all children looked up below come from this layout, so it has to be loaded
    // first.
    Command::loadLayout(*this, "TopbarView");
    setPosition({0, UI_VSIZE().h - getSize().h});
    experience_ = mount<MUIRichProgressBar>("exp_gauge", BarLook::Experience, GAUGE_WIDTH);
    energy_ = mount<MUIRichProgressBar>("energy_layout/energy_gauge", BarLook::Energy, GAUGE_WIDTH);
    clock_ = getChild<Widget>("servertime_panel");
    clockFace_ = clock_->getChild("face");
    // Remembered before `showtime` sets the face jumping, since that is the place it returns to.
    clockRest_ = clockFace_->getPosition();

    addShortcuts();
    addGleam();
    followPlayer();
    updataview();
    refreshClock();
    showtime();
}

void TopbarView::addShortcuts() {
    const auto head = getChild<Widget>("head_layout");
    // The guide gets the areas of its targets here; a tap on one finishes the step before its
    // window opens.
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::PORTRAIT, *head);
    head->onTap(handler(this, [] {
        GuideManager::getInstance().finishStep(GuideSteps::PORTRAIT);
        display::showWindow(windows::PlayerInfoWindow);
    }));

    const auto stores = getChild<Widget>("source_layout");
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::RESOURCES, *stores);
    stores->onTap(handler(this, [] {
        GuideManager::getInstance().finishStep(GuideSteps::RESOURCES);
        display::showWindow(windows::BaseStatusWindow);
    }));

    getChild<Widget>("energy_layout")->onTap(handler(this, &TipsManager::gingerBuyTips));
    getChild<Button>("btn_vip")->onTap(handler(this, [] { display::showWindow(windows::VipWindow); }));
    getChild<Button>("btn_charge")->onTap(handler(this, [] { display::showWindow(windows::rachargeWindow); }));
    clock_->onTap(handler(this, [] { display::showWindow(windows::funguideMainWindow); }));
}

void TopbarView::addGleam() {
    const auto gleam =
        Command::getAnimateByKey("main_buttoneffect", Command::Repeat::Once, Command::LastFrame::Restore);
    getChild("btn_charge/gleam")->setAmbientSteps(Node::CALM_STEPS);
    // The animation itself plays once, and the sequence around it repeats, with three seconds of
    // rest after each run.
    getChild("btn_charge/gleam")->runAction(action::forever(action::sequence({gleam, action::delay(GLEAM_PAUSE)})));
}

void TopbarView::followPlayer() {
    // The one player event that rewrites the whole bar, the fight value included and without its
    // delay.
    addEvent(COMMAND_PLAYER_BYTESREAD, handler(this, &TopbarView::updataview));
    addEvent(COMMAND_PLAYER_NAME_CHANGE, handler(this, &TopbarView::refreshName));
    addEvent(COMMAND_PLAYER_LEVEL_CHANGE, handler(this, &TopbarView::refreshLevel));
    addEvent(COMMAND_PLAYER_GINGER_CHANGE, handler(this, &TopbarView::refreshEnergy));
    addEvent(COMMAND_PLAYER_DIAMOND_CHANGE, handler(this, &TopbarView::refreshDiamonds));
    addEvent(COMMAND_PLAYER_POWER_CHANGE, handler(this, &TopbarView::refreshFightValueSoon));
    addEvent(COMMAND_PLAYER_CHARGE_CHANGE, handler(this, &TopbarView::refreshVip));
    addEvent(COMMAND_PLAYER_SOURCE_CHANGE, handler(this, &TopbarView::sourceRefresh));
    addEvent(COMMAND_PLAYER_COIN_CHANGE, handler(this, &TopbarView::coinRefresh));
    addEvent(COMMAND_SERVER_DATE, handler(this, &TopbarView::refreshClock));
}

void TopbarView::showtime() {
    // A call may come in the middle of a jump. The jumps have no displacement of their own and end
    // where they began, so a face stopped in the air and not put back would stay too high.
    clockFace_->stopAllActions();
    clockFace_->setPosition(clockRest_);
    clock_->setVisible(true);
    // Three hops in one second, then two lower in number but equal in height; with the pauses it
    // takes 2.7 s.
    clockFace_->runAction(action::sequence({action::delay(BOUNCE_PAUSE), action::jumpBy(1, {}, BOUNCE_HEIGHT, 3),
                                            action::delay(BOUNCE_PAUSE), action::jumpBy(0.7, {}, BOUNCE_HEIGHT, 2)}));
}

void TopbarView::hiddentime() {
    // Only the view is hidden. `refreshClock` goes on with every tick, so the time is right as
    // soon as `showtime` brings it back.
    clock_->setVisible(false);
}

void TopbarView::updataview() {
    getChild<Sprite>("head_layout/portrait")->loadTexture(portraitPath(Player::getInstance().icon()));
    refreshName();
    refreshFightValue();
    refreshVip();
    refreshDiamonds();
    refreshLevel();
    refreshEnergy();
    sourceRefresh();
    coinRefresh();
}

void TopbarView::refreshName() {
    getChild<Text>("head_layout/namelabel")->setString(Player::getInstance().name());
}

void TopbarView::refreshFightValue() {
    // Cleared so that the next change can start a new wait.
    fightValuePending_ = false;
    getChild<Text>("head_layout/fightinglabel")->setString(moneyFormat(Player::getInstance().island().getFightCount()));
}

void TopbarView::refreshFightValueSoon() {
    // `exchange` sets the flag and returns its old value, so only the first change of a burst
    // starts the wait. Changes at 0, 0.1 and 0.4 s lead to one calculation at 0.5 s, which takes
    // in all three. The wait runs from the first change, so steady changes cannot put it off for
    // ever.
    if (!std::exchange(fightValuePending_, true)) {
        performWithDelay(handler(this, &TopbarView::refreshFightValue), FIGHT_VALUE_DELAY);
    }
}

void TopbarView::refreshLevel() {
    const auto& player = Player::getInstance();
    getChild<Text>("level_label")->setString(levelText(player.level()));
    // The gauge takes a percentage: 30 of 120 points make 25. A maximum of zero shows a full
    // gauge.
    experience_->setPercent(fullness(player.exps(), player.maxExps()) * 100);
}

void TopbarView::refreshEnergy() {
    const auto& player = Player::getInstance();
    getChild<Text>("energy_layout/energy_label")
        ->setString(display::trans(ONE_OF_SEVERAL, player.ginger(), player.maxGinger()));
    // The label gives the true numbers even when the energy exceeds its maximum; only the gauge
    // stops at 100.
    energy_->setPercent(fullness(player.ginger(), player.maxGinger()) * 100);
}

void TopbarView::refreshVip() {
    getChild<Text>("vip_label")->setString(display::trans(VIP_LEVEL, Player::getInstance().vipLevel()));
}

void TopbarView::refreshDiamonds() {
    getChild<Button>("btn_charge")->setTitleText(moneyFormat(Player::getInstance().diamond()));
}

void TopbarView::refreshClock() {
    clockFace_->getChild<Text>("servertime_label")
        ->setString(global_numberToTimeFormat(ServerTimer::getInstance().getDSec(), ":", true));
}

void TopbarView::sourceRefresh() {
    // The second argument is the stem of the node names, as in "source_layout/metail_label", and
    // has to match the layout letter for letter.
    setSource(Resource::Metal, "metail");
    setSource(Resource::Oil, "oil");
    setSource(Resource::Titanium, "ti");
    setSource(Resource::Uranium, "ura");
}

void TopbarView::coinRefresh() {
    // Kept apart from the other stores because coins have an event of their own.
    setSource(Resource::Coin, "coin");
}

// Red is a full store, and yellow one from which raiders could take.
void TopbarView::setSource(Resource resource, const std::string& name) {
    const auto& player = Player::getInstance();
    const auto& buildings = player.island().getBuildBox();
    const int value = player.getResourceByType(resource);
    const double ratio = fullness(value, buildings.getSourceCapacity(sourceBuilding(resource)));

    const auto label = getChild<Text>("source_layout/" + name + "_label");
    label->setString(moneyFormat(value));
    // Full is tested first, as a full store can also be above the protected amount. With room for
    // 1000 and 400 protected, 399 keeps the default colour, 400 turns yellow and 1000 turns red.
    label->setColor(ratio >= 1 ? COLOR_RED : value >= buildings.getCampProtect() ? COLOR_YELLOW : DEFAULT_COLOR);
    // An empty store still shows a sliver 2 wide; a half-full one is 46 wide, and a full or
    // overfull one 90.
    getChild("source_layout/" + name + "_progress")->setSize({EMPTY_STORE.w + STORE_SPAN * ratio, EMPTY_STORE.h});
}

} // namespace ironshoal
