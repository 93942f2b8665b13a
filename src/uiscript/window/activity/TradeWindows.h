/// The windows of the activities in which the player pays: the diamond draw and the exchange of salvage tokens.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

class numberActionControl;

/// The win is known at once, but five wheels take their time to show it.
class DiamondLuckWindow : public ActivityWindow {
public:
    explicit DiamondLuckWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "diamondLuckCanvas") {}

private:
    void build() override;
    void onEnter() override;
    void refresh();
    void offerDraw();
    void sendDraw();
    void luck(int award);
    void finishDraw(int number, int award);

    /// From the left.
    std::vector<Ref<numberActionControl>> wheels_;
    bool isSpinning_ = false;
};

/// Equipment for tokens.
class MapPropActvityWindow : public ActivityWindow {
public:
    explicit MapPropActvityWindow(const ActivityArguments& arguments) : ActivityWindow(arguments, "mapPropCanvas") {}

private:
    void build() override;
    void exchange(int offerId, int price);
    void updateCount();
};

} // namespace ironshoal
