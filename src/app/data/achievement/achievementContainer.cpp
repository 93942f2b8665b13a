/*
 * Keeps the achievements, each a table row with a progress and a current stage, as the server
 * reports them. `bytesRead` replaces the whole list, while `updateSingle` and `upLevel` change one
 * shared record in place and then signal it. The questions about completion all rest on
 * `getIsComplete`.
 */
#include "app/data/achievement/achievementContainer.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"
#include "framework/Format.h"

#include <algorithm>
#include <charconv>

namespace ironshoal {
namespace {

/// What follows an achievement's sid: its progress and its stage.
constexpr std::size_t ACHIEVEMENT_BYTES = 5;

// Stages count from 1, so stage 1 takes the first value, and one outside the list gives `missing`.
// The `type_identity_t` leaves `Value` to be deduced from the list alone, so that `-1` or `""`
// simply converts.
template <class Value>
Value ofStage(const std::vector<Value>& values, int stage, std::type_identity_t<Value> missing) {
    return stage >= 1 && stage <= std::ssize(values) ? values[static_cast<std::size_t>(stage - 1)] : missing;
}

} // namespace

Ref<achievementInfo> ConfigManager::getAchievement(int sid) {
    return recordOf<achievementInfo>(gameTables().achievement_config.findOrLog(sid, "achievement is eroor sid:"));
}

void achievementInfo::bytesRead(ByteBuffer& data) {
    const int progress = data.readInt();
    // The stage is sent counting from 0.
    setIndex(data.readUnsignedByte() + 1);
    num = progress;
}

// Past the last stage, `index` stays on it so that its texts and numbers can still be shown, and
// `ismax` tells the difference. With 3 targets, stage 4 gives `index` 3 and `ismax` true.
void achievementInfo::setIndex(int stage) {
    const int stages = static_cast<int>(row.target.size());
    ismax = stage > stages;
    index = std::min(stage, stages);
}

bool achievementInfo::getIsComplete() const {
    // The test above 0 shuts out the -1 of a missing target, which any progress would reach.
    return !ismax && getTarget() > 0 && getTarget() <= num;
}

std::int64_t achievementInfo::getTarget() const {
    return ofStage(row.target, index, -1);
}

int achievementInfo::getAward() const {
    return ofStage(row.reward, index, -1);
}

std::string achievementInfo::getNamevalue() const {
    // The table writes a goal as digits, or in millions as "100M"; on screen it reads as the edition writes amounts,
    // and a goal of millions as the progress beside it writes its goal.
    constexpr std::int64_t MILLION = 1'000'000;
    const std::string value = ofStage(row.namevalue, index, "");
    const bool inMillions = value.ends_with('M');
    const std::string_view digits = std::string_view(value).substr(0, value.size() - (inMillions ? 1 : 0));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // `from_chars` stops quietly at the first character that is no digit, so `end` is checked too:
    // "12a" is returned as it stands.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return value;
    }
    // "100M" becomes 100, and is formatted as 100000000.
    return inMillions ? moneyFormat(number * MILLION) : thousandsFormat(number);
}

void achievementContainer::bytesRead(ByteBuffer& data) {
    std::vector<Ref<achievementInfo>> achievements;
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        if (const auto achievement = ConfigManager::getAchievement(data.readUnsignedShort())) {
            achievement->bytesRead(data);
            achievements.push_back(achievement);
        } else {
            // Skipped even though the sid has no row, or the next sid would be read from the wrong
            // place.
            data.readBytes(ACHIEVEMENT_BYTES);
        }
    }
    // Replaced only after the whole read, with new records; those handed out earlier are no longer
    // updated.
    list = std::move(achievements);
}

void achievementContainer::updateSingle(ByteBuffer& data) {
    if (const auto achievement = findRecord(list, &achievementInfo::sid, data.readUnsignedShort())) {
        achievement->bytesRead(data);
        ACHIEVEMENT_UPDATE.dispatchEvent();
    }
}

void achievementContainer::upLevel(int sid) {
    if (const auto achievement = findRecord(list, &achievementInfo::sid, sid)) {
        // Going past the last stage is left to `setIndex`, which then sets `ismax`.
        achievement->setIndex(achievement->index + 1);
        // These count from 0 again for each stage. The others keep their progress, so the next
        // stage may be complete at once.
        if (achievement->row.isbool) {
            achievement->num = 0;
        }
        ACHIEVEMENT_UPDATE.dispatchEvent();
    }
}

bool achievementContainer::isComplete() const {
    return std::ranges::any_of(list, &achievementInfo::getIsComplete);
}

bool achievementContainer::isAchCompleteByType(int tab) const {
    return std::ranges::any_of(getListBytype(tab), &achievementInfo::getIsComplete);
}

std::vector<Ref<achievementInfo>> achievementContainer::getListBytype(int tab) const {
    auto achievements = filterRecords(list, [tab](const auto& achievement) { return achievement->row.type == tab; });
    // Completed ones come first, and both groups keep their order: with B and D complete, A B C D
    // becomes B D A C. Only this copy is rearranged, not `list`.
    std::ranges::stable_partition(achievements, &achievementInfo::getIsComplete);
    return achievements;
}

} // namespace ironshoal
