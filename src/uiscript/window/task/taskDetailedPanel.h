/// The popups that tell what a task, a star award or an achievement asks for and what it pays.
#pragma once

#include <string>

namespace ironshoal {

struct achievementInfo;
struct taskInfo;

namespace taskDetailedPanel {

enum class Mode { MainLine = 1, Daily, StarAward };

void show(const taskInfo& task, Mode mode);

} // namespace taskDetailedPanel

namespace achievementDetailedPanel {

void show(const achievementInfo& achievement);

} // namespace achievementDetailedPanel

/// How far a daily task has come, never beyond its goal.
int dailyProgress(const taskInfo& task);
/// "1.2k/6k".
std::string achievementProgressText(const achievementInfo& achievement);

} // namespace ironshoal
