/// The hub of the equipment screens: what each series wears, and what that adds up to.
#pragma once

#include "command/windows/ArmyWindows.h"
#include "framework/mComponent/MUIPageView.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class MacheEquipAttributeShow;

class EquipmentWindow : public baseEmptyWindow {
public:
    void windowUpdata(const EquipmentArguments& arguments);

protected:
    void init() override;
    void reshow() override { windowUpdata({}); }

private:
    void initInfoPanel(Node& panel);
    void refreshAttribute();
    void turn(PageTurn towards);
    void showOnPage(int page, int series);

    int series_ = 1;
    Ref<MUIPageView> pages_;
    std::vector<Ref<MacheEquipAttributeShow>> totals_;
};

} // namespace ironshoal
