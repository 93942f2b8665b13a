/// The steps of the new-player guide, named after what each points at.
#pragma once

#include <array>

namespace ironshoal {

/// One step, or up to three that share a target: a step and its resume point, or the same move for three fields.
struct StepGroup {
    constexpr StepGroup(int first, int second = 0, int third = 0) : steps{first, second, third} {}

    constexpr bool contains(int step) const { return step == steps[0] || step == steps[1] || step == steps[2]; }

    std::array<int, 3> steps;
};

/// In the order of the course. While a step that ends in `_OPENING` is current, a row unfolds and nothing can be
/// tapped.
namespace GuideSteps {

inline constexpr int INTRO_FIGHT = 900;

inline constexpr StepGroup CAMP{1001, 1101};
inline constexpr int CAMP_BUILD = 1002;
inline constexpr int CAMP_PRODUCE_TAB = 1102;
inline constexpr int MECHA_ROW = 1103;
inline constexpr int MECHA_ROW_OPENING = 1104;
inline constexpr int MECHA_PRODUCE = 1105;
inline constexpr int CAMP_CLOSE = 1106;

inline constexpr int CAMPAIGN = 1201;
inline constexpr int CHAPTER = 1202;
inline constexpr int BATTLE = 1203;
inline constexpr int MAX_FIGHTING = 1204;
inline constexpr int START_BATTLE = 1205;
inline constexpr int VICTORY = 1206;

// For metal, oil and titanium in turn.
inline constexpr StepGroup MAP_SWITCH{1301, 1401, 1501};
inline constexpr StepGroup EMPTY_SITE{1302, 1402, 1502};
inline constexpr StepGroup FIELD_ROW{1303, 1403, 1503};
inline constexpr StepGroup FIELD_ROW_OPENING{1304, 1404, 1504};
inline constexpr StepGroup FIELD_BUILD{1305, 1405, 1505};
inline constexpr int BACK_TO_CITY = 1506;

inline constexpr StepGroup TASKS{1601, 1701};
inline constexpr StepGroup TASK_AWARD{1602, 1702};
inline constexpr int TASKS_CLOSE = 1703;

inline constexpr StepGroup PORTRAIT{1801, 1901};
inline constexpr int LEADERSHIP = 1802;
inline constexpr int SKILL_TAB = 1902;
inline constexpr int SKILL_LEARN = 1903;
inline constexpr int COMMANDER_CLOSE = 1904;

inline constexpr int RESOURCES = 2001;
inline constexpr int METAL_ROW = 2002;
inline constexpr int METAL_ROW_OPENING = 2003;
inline constexpr int BOOST_USE = 2004;
inline constexpr int STATUS_CLOSE = 2005;

inline constexpr int FAREWELL = 2101;

} // namespace GuideSteps

/// The production boost that the guide has the player use.
inline constexpr int GUIDE_BOOST_ITEM = 50;

} // namespace ironshoal
