/// The two plain lists of pieces: the whole bag, and all that fits one slot.
#pragma once

#include "app/data/player/Equip.h"
#include "command/windows/ArmyWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

// The row types are defined in the .cpp, so code that includes this header can name them but not
// use their members.
class EquipStorageItem;
class EquipWearItem;
template <class Row>
class RecycledList;

class EquipStorageWindow : public baseEmptyWindow {
public:
    void windowUpdata();

protected:
    void init() override;

private:
    Ref<Layout> content_;
    Ref<RecycledList<EquipStorageItem>> listview_;
    // Backs the rows of listview_, which are filled by index into it.
    EquipList equipdatas_;
};

class EquipWearWindow : public baseEmptyWindow {
public:
    void windowUpdata(const EquipWearArguments& arguments);

protected:
    void init() override;
    void exitClickListener() override;

private:
    Ref<EquipWearItem> makeRow();
    void putOnOrTakeOff(const Ref<Equip>& equip);
    void refreshEquip(int result);

    // The slot last given to windowUpdata(). Requests and the series shown on leaving are taken
    // from it.
    int position_ = 0;
    Ref<Layout> content_;
    Ref<RecycledList<EquipWearItem>> listview_;
    EquipList equipdatas_;
};

} // namespace ironshoal
