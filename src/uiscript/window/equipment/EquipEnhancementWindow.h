/// Enhances a piece by feeding it others from the bag.
#pragma once

#include "command/windows/ArmyWindows.h"
#include "framework/window/baseEmptyWindow.h"
#include "uiscript/window/equipment/MaterialChoice.h"

namespace ironshoal {

class CheckBox;
class EnhancementHead;
class EquipMaterialItem;
template <class Row>
class RecycledList;

class EquipEnhancementWindow : public baseEmptyWindow {
public:
    explicit EquipEnhancementWindow(const EquipArguments& arguments) : equip_(arguments.equip) {}

protected:
    void init() override;

private:
    void initUI();
    Ref<EquipMaterialItem> makeRow();
    void refreshAllItem();
    void refreshCheckState();
    void tickQualityBoxes(bool ticked);

    void toggleMaterial(const Equip& material, bool chosen);
    /// The box without a quality stands for all pieces.
    void toggleQuality(CheckBox& box, std::optional<EquipQuality> quality, bool ticked);
    void enhance();

    Ref<Equip> equip_;
    MaterialChoice choice_;
    Ref<Layout> content_;
    Ref<EnhancementHead> head_;
    Ref<RecycledList<EquipMaterialItem>> listview_;
};

} // namespace ironshoal
