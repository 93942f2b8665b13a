/// The windows of the activities that pay diamonds for milestones: of the commander's level, or of campaign stars.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

/// The level ladder that is free.
class GrowActivityWindow : public ActivityWindow {
public:
    explicit GrowActivityWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "growActivityCanvas") {}

private:
    void build() override;
};

/// The growth plan, which must be bought before its ladder pays.
class DiamondGrowActivityWindow : public ActivityWindow {
public:
    explicit DiamondGrowActivityWindow(const ActivityArguments& arguments)
        : ActivityWindow(arguments, "diamondGrowActivityCanvas") {}

private:
    void build() override;
    void standPlanTall();
    void refresh();
    void buy();
};

/// The ladder of stars.
class BattleActivityWindow : public ActivityWindow {
public:
    explicit BattleActivityWindow(const ActivityArguments& arguments)
        : ActivityWindow(arguments, "battleActivityCanvas") {}

private:
    void build() override;
    void onEnter() override;
};

} // namespace ironshoal
