/*
 * Tracks gathering goals for each resource, from the row's steps to the player's progress. The
 * goals are built on first use by getFarmdata, and live data then sets the gathered amount and the
 * bits of the rewards taken. Whether a goal is reached, and whether its reward waits, is worked
 * out from those two numbers on each call.
 */
#include "app/data/activity/FarmActivity.h"

#include "app/config/IconFolders.h"
#include "app/data/RecordList.h"
#include "app/data/award/Rewards.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"
#include "framework/Language.h"

#include <algorithm>
#include <array>

namespace ironshoal {
namespace {

constexpr std::int64_t MILLION = 1'000'000;

struct ResourceLook {
    const char* icon;
    int name;
    int goalText;
};

/// By building kind, from 1.
constexpr std::array<ResourceLook, 5> LOOKS{{
    {"item_tie2_icon.png", 100082, 1412},
    {"item_oil2_icon.png", 100083, 1413},
    {"item_gui2_icon.png", 100084, 1414},
    {"item_you2_icon.png", 100085, 1415},
    {"item_gold2_icon.png", 100086, 1411},
}};

const ResourceLook& lookOf(BuildingKind kind) {
    // Kinds count from 1 and the table from 0. A kind outside 1 to 5 makes at() throw.
    return LOOKS.at(static_cast<std::size_t>(kind - 1));
}

} // namespace

std::string Farmdata::getIcon() const {
    return iconPath(lookOf(state).icon);
}

std::string Farmdata::getName() const {
    return display::trans(lookOf(state).name);
}

std::string Farmdata::getDesc(const std::string& amount) const {
    return display::trans(lookOf(state).goalText, amount);
}

bool Farmdata::iscompleted(int goal) const {
    // The range is checked before the goal is used as a position, so goal 0 or one past the last
    // simply counts as not reached.
    return goal >= 1 && goal <= std::ssize(datas) && collect >= datas[static_cast<std::size_t>(goal - 1)].capacity;
}

bool Farmdata::isGetrewards(int goal) const {
    return mbit32::getPositionBit(awardstate, goal);
}

int Farmdata::getCopletedCount() const {
    // Counts by the goals that exist, so stray bits in awardstate add nothing.
    return static_cast<int>(
        std::ranges::count_if(datas, [this](const Goal& goal) { return isGetrewards(goal.index); }));
}

bool Farmdata::isCompleteNotReward() const {
    return std::ranges::any_of(
        datas, [this](const Goal& goal) { return iscompleted(goal.index) && !isGetrewards(goal.index); });
}

void Farmdata::setHadreward(int goal) {
    // Goal 3 sets the bit of value 4. Setting it again changes nothing.
    awardstate |= 1 << (goal - 1);
}

void Farmdata::bytesWrite(ByteBuffer& data) const {
    // Goals count from 1 here but from 0 in the message, so the first is sent as 0.
    data.writeInt(activityid).writeByte(state).writeByte(current - 1);
}

void Farmdata::bytesRead(ByteBuffer& data) {
    collect = data.readInt();
    awardstate = data.readInt();
}

const std::vector<Ref<Farmdata>>& FarmActivity::getFarmdata() {
    if (farmdata_.empty()) {
        // Built this late because init copies the activity's id, which makeActivity sets only
        // after the constructor has run. A row without steps leaves the list empty, and init then
        // runs again at no harm.
        init();
    }
    return farmdata_;
}

void FarmActivity::init() {
    for (const auto& [kind, steps] : row.gatherSteps) {
        Farmdata& goals = *farmdata_.emplace_back(std::make_shared<Farmdata>());
        goals.state = kind;
        goals.activityid = id;
        for (int index = 0; const GatherStep& step : steps) {
            // The goal's index is raised before use, so the first is 1. A step of 3 millions
            // becomes a capacity of 3,000,000.
            goals.datas.push_back({++index, step.millions * MILLION, makeAwardItem(step.award)});
        }
    }
}

void FarmActivity::bytesDynamicInfoRead(ByteBuffer& data) {
    for (std::size_t i = 0; i < LOOKS.size(); ++i) {
        // The message holds one block for each of the five looks, and each names its kind, so
        // their order doesn't matter.
        if (const auto goals = findRecord(getFarmdata(), &Farmdata::state, data.readByte())) {
            goals->bytesRead(data);
        } else {
            // A throwaway record consumes the two numbers of a resource that the row lacks, which
            // keeps the next block aligned.
            Farmdata().bytesRead(data);
        }
    }
}

} // namespace ironshoal
