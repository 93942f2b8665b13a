/*
 * Shows one row for each fleet that is out, with its target, a progress bar and a button to recall
 * it or speed it up. The panel rebuilds all rows on COMMAND_FLEET_UPDATA, and between rebuilds
 * COMMAND_SERVER_DATE makes each row redraw its time or load. A row settles its icon and buttons
 * once in init, so a fleet that changes state needs a new row to show it.
 */
#include "uiscript/scene/army/armyTaskPanel.h"

#include "app/config/ConfigManager.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/fight/FightConnects.h"
#include "app/data/EventType.h"
#include "app/data/map/fleet.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "framework/mComponent/richColorLabel.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/army/TroopComponent.h"
#include "uiscript/view/TipsManager.h"

#include <cmath>
#include <fmt/core.h>

namespace ironshoal {
namespace {

constexpr int FLEETS_OUT = 2392;
constexpr int YIELD = 2435;
constexpr int TIME_LEFT = 2036;
constexpr int FLEET_DETAILS = 2018;

constexpr float TARGET_SIZE = 26;
constexpr float BAR_WIDTH = 100;

// Any state other than Outward and Gathering gets the icon of the way back.
std::string stateIcon(FleetState state) {
    switch (state) {
    case FleetState::Outward: return "gongji_icon.png";
    case FleetState::Gathering: return "zhushou_icon.png";
    default: return "fanhui_icon.png";
    }
}

// Multiplies before dividing, since integer division would otherwise lose the fraction: 50 of 300
// gives 5000 / 300 = 16, where 50 / 300 would already be 0. A whole of zero or less yields 0 and
// avoids the division.
double percentOf(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part * 100 / whole) : 0;
}

} // namespace

class armyTaskItem : public Layout {
public:
    explicit armyTaskItem(Ref<fleet> data) : fleetdata_(std::move(data)) {}

    void updateTime() {
        const auto timeLabel = getChild<Text>("timeLabel");
        // A gathering fleet shows its load instead of a countdown, but only if its island is
        // known. Without one it falls back to the time, like a fleet on the move.
        if (isGathering() && fleetdata_->island) {
            const std::int64_t capacity = fleetdata_->getCapacity();
            // The island's figure follows from the elapsed time and may pass what the fleet can
            // carry, so it is capped: 1200 against a capacity of 1000 reads as 1000 and fills the
            // bar.
            const auto gathered =
                std::min(fleetdata_->island->getCurrentCapacity(fleetdata_->getFleetTime()), capacity);
            timeLabel->setString(moneyFormat(gathered) + "/" + moneyFormat(capacity));
            levelprogress_->setPercent(percentOf(gathered, capacity));
        } else {
            timeLabel->setString(timeFormat(fleetdata_->getSurplusTime()) + display::trans(TIME_LEFT));
            levelprogress_->setPercent(percentOf(fleetdata_->getFleetTime(), fleetdata_->getAllTime()));
        }
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "armyTaskItem");
        mount<IconControl>("icon", iconPath(stateIcon(fleetdata_->getState())));
        showTarget();
        // Must come before updateTime at the end, which writes to this bar.
        levelprogress_ = mount<MUIRichProgressBar>("bar", BarLook::Experience, BAR_WIDTH);
        getChild<Button>("btn_info")->onTap(handler(this, &armyTaskItem::showDetails));
        getChild<Button>("btn_recall")->onTap(handler(this, &armyTaskItem::recall));
        getChild<Button>("btn_speed")->onTap(handler(this, &armyTaskItem::speedUp));
        // Leaves one of the two buttons: recall while gathering, speed otherwise. It comes after
        // both handlers are attached, because a removed button could no longer be looked up by
        // name.
        getChild(isGathering() ? "btn_speed" : "btn_recall")->removeFromParent();
        updateTime();
    }

private:
    bool isGathering() const { return fleetdata_->getState() == FleetState::Gathering; }

    // Joins up to three pieces, numbered from 1, each in the colour at the same place in the list.
    void showTarget() {
        const fleet& data = *fleetdata_;
        const auto richload =
            create<richColorLabel>(std::vector{COLOR_WHITE, COLOR_ACID_BLUE, COLOR_YELLOW}, TARGET_SIZE);
        richload->setStringByIndex(data.getName() + " ", 1);
        // Coordinates are shown one higher than they are stored, so the cell 0, 0 reads 1:1.
        richload->setStringByIndex(fmt::format("LV {} ({}:{})", data.getFleetLevel(), data.getX() + 1, data.getY() + 1),
                                   2);
        // A strength of zero or less skips the lookup, and a strength without a table row gives
        // null; in both cases the yield is left out.
        if (const auto* richness = data.strength > 0 ? ConfigManager::getframStrength(data.strength) : nullptr) {
            // Turns a factor into a percentage, so 1.25 reads 125. Rounding keeps a product that
            // lands just under a whole number from losing a point.
            richload->setStringByIndex(" " + display::trans(YIELD, std::lround(richness->times * 100)), 3);
        }
        const auto line = getChild("richload");
        richload->setAnchorPoint({0, 0.5});
        // Shrinks a text that is too wide and never enlarges a short one: 400 wide on a line of
        // 300 gives 0.75. The pieces must be set before this, since they decide the width.
        richload->setScale(std::min(1.0F, line->getSize().w / richload->getSize().w));
        line->enclose(richload);
    }

    void showDetails() {
        const auto details = Command::createNodeByjsonName("anrmTaskShowView");
        details->getChild<Text>("state/label_upneed")->setString(fleetdata_->getStateStr());
        details->getChild<Text>("load/label_load")->setString(moneyFormat(fleetdata_->getCapacity()));
        details->getChild<Text>("time/label_time")->setString(timeFormat(fleetdata_->getAllTime()));
        Formation stacks;
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            stacks[slot] = fleetdata_->getFleetMechaByIndex(slot);
        }
        details->getChild<ListView>("listview_content")->pushBackCustomItem(newTroopGrid(stacks));
        display::showPop({.info = details,
                          .title = FLEET_DETAILS,
                          .flag = PopButtons::None,
                          .infoflag = PopContent::Scrolling,
                          .mask = true});
    }

    void recall() { ConnectManager::connect<fightMapBackConnect>(*fleetdata_); }

    /// Any push rebuilds the rows, so the answer belongs to the list. It counts only for the leg that was priced.
    void speedUp() {
        // Remembers the state at the time of the tap. If the fleet was priced while Outward and is
        // Gathering when the player confirms, nothing is sent.
        const auto hurry = [data = fleetdata_, leg = fleetdata_->getState()] {
            if (data->getState() == leg) {
                ConnectManager::connect<fightMapQuickBackConnect>(*data);
            }
        };
        TipsManager::diamondTip(fleetdata_->quickTimeResource(), handler(getParent(), hurry));
    }

    Ref<fleet> fleetdata_;
    Ref<MUIRichProgressBar> levelprogress_;
};

void armyTaskPanel::init() {
    Page::init();
    addEvent(COMMAND_FLEET_UPDATA, handler(this, &armyTaskPanel::refresh));
    refresh();
}

void armyTaskPanel::refresh() {
    const Player& player = Player::getInstance();
    const auto list = getChild<ListView>("listview_content");
    list->removeAllItems();
    // Cleared together with the list, so that updateTime does not go on writing to rows that have
    // been taken out.
    fleetItems_.clear();
    for (const auto& data : player.island().getFleetList()) {
        fleetItems_.push_back(list->addItem<armyTaskItem>(data));
    }
    list->scrollToTop();
    getChild<Text>("head/label_count")
        ->setString(display::trans(FLEETS_OUT, static_cast<int>(fleetItems_.size()), player.getMaxFightCount()));
    getChild("empty")->setVisible(fleetItems_.empty());

    // The clock event is wanted only while there are rows to update, so an empty list drops it.
    if (fleetItems_.empty()) {
        removeEvent(COMMAND_SERVER_DATE);
    } else {
        addEvent(COMMAND_SERVER_DATE, handler(this, &armyTaskPanel::updateTime));
    }
}

void armyTaskPanel::updateTime() {
    for (const auto& item : fleetItems_) {
        item->updateTime();
    }
}

} // namespace ironshoal
