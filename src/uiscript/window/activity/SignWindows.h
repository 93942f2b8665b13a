/// The two ten-day sign-ins.
#pragma once

#include "uiscript/window/activity/ActivityWindow.h"

namespace ironshoal {

/// Everyone's.
class NormalSignActivityWindow : public ActivityWindow {
public:
    explicit NormalSignActivityWindow(const ActivityArguments& arguments)
        : ActivityWindow(arguments, "normalSignCanvas") {}

private:
    void build() override;
};

/// That of VIP players, in a frame of its own.
class VipSignActivityWindow : public BaseWindow {
public:
    explicit VipSignActivityWindow(const ActivityArguments& arguments)
        : BaseWindow({.layout = "vipSignWindow"}), activity_(arguments.activity) {}

private:
    void init() override;

    Ref<Activity> activity_;
};

} // namespace ironshoal
