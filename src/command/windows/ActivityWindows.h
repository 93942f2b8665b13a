/// The keys of the windows of activities, daily awards, tasks, items and recharge.
#pragma once

#include "base/Ref.h"
#include "framework/ScreenKey.h"

#include <optional>

namespace ironshoal {

// Declared but not defined here, as the arguments hold them through Ref; code that uses their
// members includes their own headers.
class Activity;
struct NoticeCell;

struct ActivityEntranceArguments {
    // Tabs count from 1 in each of these enums, so Notices is 2.
    enum Tab { Activities = 1, Notices };

    // Empty means that the caller names no tab.
    std::optional<Tab> page;
};

struct NoticeArguments {
    Ref<NoticeCell> notice;
};

// A jump to the daily awards passes SignIn until the player has signed in for the day, and no tab
// after that.
struct DailyAwardArguments {
    enum Tab { Treasure = 1, SignIn };

    std::optional<Tab> page;
};

// The item shop has no key of its own: it is the Shop tab of propMainWindow, and a jump there
// passes that tab.
struct PropArguments {
    enum Tab { Bag = 1, Shop };

    std::optional<Tab> page;
};

/// What every window that an activity's row names takes: `WindowKey<ActivityArguments>(row.windowclass)`.
struct ActivityArguments {
    // A jump to the recharge window passes no activity, so that window cannot count on one.
    Ref<Activity> activity;
};

namespace windows {

// The type in the angle brackets ties the window to its arguments, so passing those of another
// window does not compile. The text is the window's name and must be unique to it.
inline constexpr WindowKey<ActivityEntranceArguments> ActivityEntranceWindow{
    "src.uiscript.window.activity.ActivityEntranceWindow"};
inline constexpr WindowKey<NoticeArguments> NoticeWindow{"src.uiscript.window.activity.NoticeWindow"};
inline constexpr WindowKey<DailyAwardArguments> DailyAwardWindows{
    "src.uiscript.window.activity.daily.DailyAwardWindows"};
// An empty parameter list marks a window that opens without arguments.
inline constexpr WindowKey<> taskMainWindow{"src.uiscript.window.task.taskMainWindow"};
inline constexpr WindowKey<PropArguments> propMainWindow{"src.uiscript.window.prop.propMainWindow"};
inline constexpr WindowKey<> VipWindow{"src.uiscript.window.VipWindow"};
/// Needs no activity, but the first recharge's row names it.
inline constexpr WindowKey<ActivityArguments> rachargeWindow{"src.uiscript.window.recharge.rachargeWindow"};

// From here on every key takes ActivityArguments, so a window named by an activity's row can be
// opened by the same call whichever it is. The text has to equal the row's windowclass.
inline constexpr WindowKey<ActivityArguments> AccumulatedRechargeActivityWindow{
    "src.uiscript.window.activity.accumulated.AccumulatedRechargeActivityWindow"};
inline constexpr WindowKey<ActivityArguments> AllianceChargeActivityWindow{
    "src.uiscript.window.activity.alliance.AllianceChargeActivityWindow"};
inline constexpr WindowKey<ActivityArguments> AllianceDonateActivityWindow{
    "src.uiscript.window.activity.alliance.AllianceDonateActivityWindow"};
inline constexpr WindowKey<ActivityArguments> BattleActivityWindow{
    "src.uiscript.window.activity.battle.BattleActivityWindow"};
// The spelling of the text is part of the key: correcting it here alone would part it from rows
// that use it.
inline constexpr WindowKey<ActivityArguments> BattleDoubleExpWidnow{
    "src.uiscript.window.activity.battle.BattleDoubleExpWidnow"};
inline constexpr WindowKey<ActivityArguments> DailySignActivityWindow{
    "src.uiscript.window.activity.daily.DailySignActivityWindow"};
inline constexpr WindowKey<ActivityArguments> DiamondLuckWindow{
    "src.uiscript.window.activity.diamond.DiamondLuckWindow"};
inline constexpr WindowKey<ActivityArguments> AdvancingGrowthWindow{
    "src.uiscript.window.activity.grow.AdvancingGrowthWindow"};
inline constexpr WindowKey<ActivityArguments> CollectActivityWindow{
    "src.uiscript.window.activity.grow.CollectActivityWindow"};
inline constexpr WindowKey<ActivityArguments> DiamondGrowActivityWindow{
    "src.uiscript.window.activity.grow.DiamondGrowActivityWindow"};
inline constexpr WindowKey<ActivityArguments> GrowActivityWindow{
    "src.uiscript.window.activity.grow.GrowActivityWindow"};
// The same holds for the spelling of this one.
inline constexpr WindowKey<ActivityArguments> MapPropActvityWindow{
    "src.uiscript.window.activity.map.MapPropActvityWindow"};
inline constexpr WindowKey<ActivityArguments> DiscountsActivityWindow{
    "src.uiscript.window.activity.sell.DiscountsActivityWindow"};
inline constexpr WindowKey<ActivityArguments> NormalSignActivityWindow{
    "src.uiscript.window.activity.sign.NormalSignActivityWindow"};
inline constexpr WindowKey<ActivityArguments> VipSignActivityWindow{
    "src.uiscript.window.activity.sign.VipSignActivityWindow"};

} // namespace windows
} // namespace ironshoal
