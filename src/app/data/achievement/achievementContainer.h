/// The player's achievements, each a row of stages that pay diamonds.
#pragma once

#include "app/config/TaskRows.h"
#include "base/Ref.h"
#include "base/Signal.h"

#include <string>
#include <vector>

namespace ironshoal {

class ByteBuffer;

struct achievementInfo {
    explicit achievementInfo(const AchievementRow& row) : row(row), sid(row.sid) {}

    const AchievementRow& row;
    const int sid;
    int num = 0;        ///< The progress.
    int index = 1;      ///< The current stage, from 1.
    bool ismax = false; ///< Every stage is done; `index` stays on the last.

    void bytesRead(ByteBuffer& data);
    void setIndex(int stage);

    /// Whether the current stage's reward can be taken.
    bool getIsComplete() const;
    // The current stage's goal, diamonds, and goal as the name shows it: -1, -1 and empty where the row has none.
    std::int64_t getTarget() const;
    int getAward() const;
    std::string getNamevalue() const;
};

class achievementContainer {
public:
    std::vector<Ref<achievementInfo>> list;

    Signal<> ACHIEVEMENT_UPDATE;

    void bytesRead(ByteBuffer& data);
    void updateSingle(ByteBuffer& data);
    /// Moves an achievement on, once its stage's reward was taken.
    void upLevel(int sid);

    // Whether a reward waits, anywhere or on a tab.
    bool isComplete() const;
    bool isAchCompleteByType(int tab) const;
    /// Those with a reward waiting first.
    std::vector<Ref<achievementInfo>> getListBytype(int tab) const;
};

namespace ConfigManager {

/// Logs a missing row and gives null.
Ref<achievementInfo> getAchievement(int sid);

} // namespace ConfigManager

} // namespace ironshoal
