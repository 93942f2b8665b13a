/// Attempts a piece's next level, for coin or for equipment cores.
#pragma once

#include "app/connect/equip/EquipConnects.h"
#include "command/windows/ArmyWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class EquipPanel;

class EquipLevelupWindow : public baseEmptyWindow {
public:
    explicit EquipLevelupWindow(const EquipArguments& arguments) : equip_(arguments.equip) {}

protected:
    void init() override;
    void onEnter() override;

private:
    void refresh();
    void refreshPrices();
    void payWith(LevelupAid aid);
    void attempt();

    Ref<Equip> equip_;
    LevelupAid payment_ = LevelupAid::None;
    Ref<Layout> content_;
    Ref<EquipPanel> head_;
};

} // namespace ironshoal
