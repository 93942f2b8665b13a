/*
 * Reads and answers for the activities tied to purchases: a ladder of thresholds, the
 * first-purchase gifts and a ranking. For the ladder, the details build the steps and the live
 * data then fills in what was bought and taken, so the details must be read first for the steps to
 * show progress. The first-purchase activity takes its state from the player's status instead.
 */
#include "app/data/activity/ChargeActivities.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "app/data/award/Rewards.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr int DAILY_CHARGE_SID = 20;

double readHundredths(ByteBuffer& data) {
    // Amounts arrive as whole hundredths, so 1250 becomes 12.5.
    return data.readInt() / 100.0;
}

} // namespace

bool AccumulatedRechargeActivity::awardstruct::isGetAward() const {
    return mbit32::getPositionBit(state, index);
}

int AccumulatedRechargeActivity::getCloseChargeLevel() const {
    if (!charged_) {
        return 0;
    }
    // Takes the first larger threshold, which is the nearest only if they ascend. With 100, 300
    // and 500, a charge of 250 gives 50, and one of exactly 300 gives 200.
    const auto next = std::ranges::find_if(limits_, [this](int limit) { return limit > *charged_; });
    return next == limits_.end() ? 0 : *next - *charged_;
}

void AccumulatedRechargeActivity::bytesdetailRead(ByteBuffer& data) {
    data.readUnsignedShort();
    // Reads the id and schedule, and has to run before the steps are built because they copy the
    // id.
    bytesRead(data);
    const auto limits = readInts(data, data.readByte());
    std::vector<Ref<awardstruct>> awards;
    for (int i = 0, count = data.readByte(); i < count; ++i) {
        const PropRow* item = gameTables().prop_config.find(data.readUnsignedShort());
        if (item && i < std::ssize(limits)) {
            // A step whose item is unknown is left out, but the others keep their place in the
            // message as index, so that it still fits the bits in state.
            awards.push_back(std::make_shared<awardstruct>(
                awardstruct{id, i + 1, std::make_shared<propInfo>(*item, 1), limits[static_cast<std::size_t>(i)]}));
        }
    }
    limits_.clear();
    // Rebuilt from the steps that were kept, so limits and steps match one to one.
    std::ranges::transform(awards, std::back_inserter(limits_), &awardstruct::limitdiamond);
    awards_ = std::move(awards);
    hadCache();
}

void AccumulatedRechargeActivity::bytesDynamicInfoRead(ByteBuffer& data) {
    const int taken = data.readInt();
    // Stored even when there are no steps yet, and never below 0.
    charged_ = std::max(0, data.readInt());
    for (const auto& step : awards_) {
        step->setState(taken);
        step->setCurrentCharge(*charged_);
    }
}

AwardList FirstChargeActivity::getAwards() const {
    return makeAwardList(row.gifts);
}

bool FirstChargeActivity::getIsOver() const {
    // Once this status is above 0, hasStarted turns false and the activity is no longer listed as
    // running.
    return Player::getInstance().getStatus(STATUS_FIRST_CHARGE) > 0;
}

DailyChargeActivity::DailyChargeActivity() : Activity(gameTables().activity_config.at(DAILY_CHARGE_SID)) {}

void DailyChargeActivity::bytesWrite(ByteBuffer& data) const {
    // The sid is sent instead of the id, which is 0 in a record made by the default constructor.
    data.writeInt(sid);
}

void DailyChargeActivity::bytesDynamicInfoRead(ByteBuffer& data) {
    std::vector<std::optional<Rank>> ranks;
    for (int left = data.readByte(); left > 0; --left) {
        // The place is added before its flag is read, so an empty one still counts and later ranks
        // don't move up.
        auto& rank = ranks.emplace_back();
        if (data.readByte() == 1) {
            // Braces guarantee that the name is read before the amount.
            rank = Rank{data.readUTF(), readHundredths(data)};
        }
    }
    const double cash = readHundredths(data);
    myrank = data.readUnsignedShort();
    mycash = cash;
    chargeranks = std::move(ranks);
}

} // namespace ironshoal
