/// All buffs at a glance, greyed where the player lacks them, under the one that the day's charge ranking awards.
#pragma once

#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class BuffShowWindow : public baseEmptyWindow {
protected:
    void init() override;
    void reshow() override { refresh(); }

private:
    class SpecialBuffItem;

    void addGrid(Node& content);
    void refresh();

    Ref<SpecialBuffItem> special_;
    /// By the buff's sid.
    std::map<int, Ref<Node>> icons_;
};

} // namespace ironshoal
