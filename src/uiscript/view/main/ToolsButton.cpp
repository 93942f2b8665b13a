/*
 * Provides the round buttons and decides what their badges say. `BusySlotsButton::refresh` asks
 * the subclass for its slots through `countSlots`, then shows either a count or the icon and
 * countdown of the job that ends first. The subclasses also choose the events that cause a recount
 * and the window that `open` shows. Countdowns go through `tickText`, which subscribes to the
 * server's clock, and `stopTicking` has to end that before a lasting text is written. The fleet
 * and online award buttons use the same ticking badge without slots.
 */
#include "uiscript/view/main/ToolsButton.h"

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/map/fleet.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/BuildWindows.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/main/RewardPopups.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr int ONE_OF_SEVERAL = 1030;

constexpr float BADGE_Y = 14;
constexpr float BADGE_FONT_SIZE = 20;
constexpr float BADGE_PADDING = 22;
constexpr float BADGE_HEIGHT = 24;
constexpr int BADGE_ORDER = 2;
constexpr double ICON_SCALE = 0.6;

std::vector<int> sourceBuffSids() {
    std::vector<int> sids;
    for (const auto& buff : gameTables().showbuff_config.sourcebuff) {
        sids.push_back(buff.buffsid);
    }
    return sids;
}

// The result can hold null entries for city slots without a building, so callers test each one
// before use.
BuildingList allBuildings() {
    const auto& box = Player::getInstance().island().getBuildBox();
    BuildingList buildings = box.getSourceBuilding();
    for (const auto& place : gameTables().citybuild_config.citySlots) {
        buildings.push_back(box.getBuildingByIndex(place.slot));
    }
    return buildings;
}

// Null and level 0 are left out here, so callers may use every entry directly. The result can be
// empty.
BuildingList builtCamps() {
    BuildingList camps;
    for (const int slot : {BUILD_INDEX_7, BUILD_INDEX_8}) {
        if (auto camp = Player::getInstance().getBuildByIndex(slot); camp && camp->level > 0) {
            camps.push_back(std::move(camp));
        }
    }
    return camps;
}

std::string_view imageOf(FleetState state) {
    switch (state) {
    case FleetState::Outward: return "main_fight_gongji.png";
    case FleetState::Gathering: return "main_fight_zhushou.png";
    default: return "main_fight_back.png";
    }
}

std::string progressOf(const fleet& followed) {
    // Only a fleet that is gathering at a known island shows a percentage; the others show the
    // time they have left.
    if (followed.getState() != FleetState::Gathering || !followed.island) {
        return timeFormat(followed.getSurplusTime());
    }
    const auto load = followed.getCapacity();
    const auto gathered = std::min(followed.island->getCurrentCapacity(followed.getFleetTime()), load);
    // With a load of 2000 and 500 gathered this gives 25. The cap above keeps it from passing 100,
    // and a fleet without any load counts as done, which also avoids dividing by zero.
    return NumberStyle::running().percent(static_cast<double>(load > 0 ? gathered * 100 / load : 100));
}

} // namespace

ToolsButton::ToolsButton(Badge badge, std::string_view normal, std::string_view pressed, std::string_view disabled)
    : Button(normal, pressed, disabled) {
    // "main_build_btn.png" becomes "main_build_btn". `RightToolsView` searches for its buttons by
    // these names, so renaming an image also changes what it has to look for.
    setName(std::string(normal.substr(0, normal.rfind('.'))));
    if (badge == Badge::Text) {
        plate_ = create<Sprite>("input_background.png");
        text_ = create<Text>("", BADGE_FONT_SIZE);
    }
}

void ToolsButton::init() {
    Button::init();
    // Without a badge both parts are null and nothing is added.
    if (text_) {
        for (const Ref<Node>& part : {Ref<Node>(plate_), Ref<Node>(text_)}) {
            part->setPosition({getSize().w / 2, BADGE_Y});
            addChild(part, BADGE_ORDER);
        }
        text_->setMaxWidth(getSize().w - BADGE_PADDING / 2);
    }
}

void ToolsButton::refreshtext(std::string_view text) {
    text_->setString(text);
    // The plate follows the text up to the button's own width. On a button 100 wide, a text of 40
    // gets a plate of 62, while the longest text allowed, 89, would need 111 and gets 100.
    plate_->setSize({std::min(text_->getSize().w + BADGE_PADDING, getSize().w), BADGE_HEIGHT});
}

void ToolsButton::showText(bool visible) {
    plate_->setVisible(visible);
    text_->setVisible(visible);
}

void ToolsButton::tickText(Callback<std::string()> text) {
    // Written at once, since the badge would otherwise keep its old text until the next tick.
    refreshtext(text());
    addEvent(COMMAND_SERVER_DATE, handler(this, [this, text] { refreshtext(text()); }));
}

void ToolsButton::stopTicking() {
    removeEvent(COMMAND_SERVER_DATE);
}

void BusySlotsButton::Slots::take(Job job) {
    ++busy;
    // The comparison is strict, so a tie keeps the earlier job: with ends at 500, 300 and 300, the
    // second one taken stays.
    if (!next || job.endtime < next->endtime) {
        next = std::move(job);
    }
}

BusySlotsButton::BusySlotsButton(const std::string& stem, float innerIconScale)
    : ToolsButton(Badge::Text, stem + ".png", stem + "_actived.png"), icon_(create<IconControl>("", innerIconScale)) {}

void BusySlotsButton::init() {
    ToolsButton::init();
    icon_->setScale(ICON_SCALE);
    enclose(icon_);
    onTap(handler(this, &BusySlotsButton::open));
    // The first refresh calls the pure virtual `countSlots`, so it belongs here and not in the
    // constructor, where the subclass does not exist yet.
    refresh();
}

void BusySlotsButton::refresh() {
    const Slots slots = countSlots();
    icon_->setVisible(slots.full());
    if (!slots.full()) {
        // A countdown left running would write over the count at the next tick.
        stopTicking();
        refreshtext(display::trans(ONE_OF_SEVERAL, slots.busy, slots.total));
        return;
    }
    // `full` has made sure that `next` holds a job.
    icon_->setIcon(slots.next->icon);
    // The job is copied because `slots` ends with this call. The ticks only rewrite the time for
    // that copy; moving on to another job, or back to the count, takes a new `refresh`.
    tickText(handler(this, [job = *slots.next] {
        return timeFormat(ServerTimer::getInstance().remaining(job.endtime, job.alltime));
    }));
}

void BusySlotsButton::followBuildings(std::vector<int> slots) {
    // The event comes for any building, so those in other slots are sifted out. The list is
    // captured by value, as it has to outlive this call.
    addEvent(COMMAND_BUILDING_UPDATE, handler(this, [this, slots](const Ref<Building>& building) {
                 if (std::ranges::count(slots, building->index) > 0) {
                     refresh();
                 }
             }));
}

void BuildToolButton::init() {
    BusySlotsButton::init();
    // A build can start in any slot, so every building event recounts. A new queue changes the
    // total instead of the busy slots.
    const auto recount = handler(this, &BuildToolButton::refresh);
    addEvent(COMMAND_BUILDQUEUE_ADD, recount);
    addEvent(COMMAND_BUILDING_UPDATE, recount);
    addEvent(COMMAND_BUILDING_ADD, recount);
    addEvent(COMMAND_BUILDING_REMOVE, recount);
}

BusySlotsButton::Slots BuildToolButton::countSlots() const {
    const auto& player = Player::getInstance();
    Slots slots{.total = player.getBuildCount()};
    for (const auto& building : allBuildings()) {
        if (building && building->isbuild()) {
            slots.take({building->getIcon(), building->endtime, building->alltime});
        }
    }
    return slots;
}

void BuildToolButton::open() {
    display::showWindow(windows::BaseStatusWindow, {BaseStatusArguments::BuildStatus});
}

void BuffToolButton::init() {
    BusySlotsButton::init();
    addEvent(COMMAND_BUFFBOX_UPDATE, handler(this, &BuffToolButton::refresh));
    addEvent(COMMAND_SINGLE_BUFF_UPDATE, handler(this, &BuffToolButton::refresh));
}

BusySlotsButton::Slots BuffToolButton::countSlots() const {
    // The total is the number of kinds, whether they run or not. With three kinds and two running
    // the badge counts 2 of 3; when the third starts, it counts down to the earliest end.
    Slots slots{.total = static_cast<int>(buffs_.size())};
    for (const int sid : buffs_) {
        if (const auto buff = Player::getInstance().buffBox().getBuffBySid(sid)) {
            slots.take({buff->getIcon(), buff->endtime, buff->alltime});
        }
    }
    return slots;
}

FightBuffToolButton::FightBuffToolButton()
    : BuffToolButton("main_fightbuff_btn", gameTables().showbuff_config.fightbuff) {}

void FightBuffToolButton::open() {
    display::showWindow(windows::BaseStatusWindow, {BaseStatusArguments::FightBuffs});
}

SourceBuffToolButton::SourceBuffToolButton() : BuffToolButton("main_sourcebuff_btn", sourceBuffSids()) {}

void SourceBuffToolButton::open() {
    display::showWindow(windows::BaseStatusWindow, {BaseStatusArguments::Capacity});
}

MachineProductToolButton::MachineProductToolButton() : BusySlotsButton("main_machine_btn", IconControl::MECHA_SCALE) {}

void MachineProductToolButton::init() {
    BusySlotsButton::init();
    followBuildings({BUILD_INDEX_7, BUILD_INDEX_8});
}

BusySlotsButton::Slots MachineProductToolButton::countSlots() const {
    Slots slots;
    for (const auto& camp : builtCamps()) {
        // A built camp is one slot and takes one order at a time, so two camps with a single order
        // make 1 of 2.
        ++slots.total;
        if (const auto order = camp->getProducting()) {
            slots.take({order->getIcon(), order->endtime, order->alltime});
        }
    }
    return slots;
}

void MachineProductToolButton::open() {
    // An empty optional compares as less than any time, so an idle camp comes before all busy
    // ones. Without an idle one, ends at 900 and 700 lead to the camp that finishes at 700.
    const auto idleFrom = [](const Ref<Building>& camp) {
        const auto order = camp->getProducting();
        return order ? std::optional(order->endtime) : std::nullopt;
    };
    // `min` must not be given an empty range.
    if (const auto camps = builtCamps(); !camps.empty()) {
        const auto camp = std::ranges::min(camps, {}, idleFrom);
        const auto page = idleFrom(camp) ? BuildMachineArguments::InProduction : BuildMachineArguments::Produce;
        display::showWindow(windows::BuildMachineWindow, {camp->index, page});
    }
}

void TechnologyToolButton::init() {
    BusySlotsButton::init();
    followBuildings({BUILD_INDEX_2});
}

BusySlotsButton::Slots TechnologyToolButton::countSlots() const {
    const auto& player = Player::getInstance();
    // Used without a null test: the button relies on the centre standing, and `RightToolsView`
    // adds it only for a building above level 0.
    const auto centre = player.getBuildByIndex(BUILD_INDEX_2);
    Slots slots{.total = player.getMaxProductCount(), .busy = centre->getProductBox().getlength()};
    if (const auto research = centre->getProducting()) {
        // Set directly and not through `take`, which would add to `busy` a second time; the length
        // of the box has already counted this research.
        slots.next = Job{research->getIcon(), research->endtime, research->alltime};
    }
    return slots;
}

void TechnologyToolButton::open() {
    display::showWindow(windows::BuildTechnologyWindow, {BuildTechnologyArguments::Research});
}

void FleetToolButton::init() {
    ToolsButton::init();
    onTap(handler(this, [] { display::showWindow(windows::armyScene, {.page = ArmyArguments::Fleets}); }));
    refresh();
}

void FleetToolButton::refresh() {
    const auto& fleets = Player::getInstance().island().getFleetList();
    setVisible(!fleets.empty());
    // `back` needs a fleet in the list, so this return has to come first.
    if (fleets.empty()) {
        stopTicking();
        return;
    }
    loadskin(imageOf(fleets.back()->getState()));
    // The time or percentage is worked out anew at every tick, but the image for the fleet's state
    // changes only with a `refresh`.
    tickText(handler(this, [followed = fleets.back()] { return progressOf(*followed); }));
}

void OnlineAwardToolButton::init() {
    ToolsButton::init();
    // Has to exist before the first `refresh`, which shows or hides it.
    sparkle_ = addSparkle(*this);
    onTap(handler(this, &OlineAwardView::show));
    addEvent(COMMAND_ONLINEAWARD_UPDATE, handler(this, &OnlineAwardToolButton::refresh));
    refresh();
}

void OnlineAwardToolButton::refresh() {
    const bool ready = OnlineAwardBox::getInstance().readyflag;
    sparkle_->setVisible(ready);
    // The badge and the sparkle take turns: a countdown while waiting, sparks once the award is
    // ready.
    showText(!ready);
    if (ready) {
        stopTicking();
    } else {
        tickText(handler(this, &onlineAwardCountdown));
    }
}

} // namespace ironshoal
