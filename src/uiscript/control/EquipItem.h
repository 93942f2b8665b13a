/// The cell of a piece of equipment, with its level and enhancement, or an empty slot.
#pragma once

#include "uiscript/control/IconControl.h"

namespace ironshoal {

class Equip;

class EquipItem : public IconControl {
public:
    explicit EquipItem(Ref<Equip> equip = nullptr) : equip_(std::move(equip)) {}

    const Ref<Equip>& equip() const { return equip_; }
    void setEquip(Ref<Equip> equip);

protected:
    void init() override;

private:
    Ref<Equip> equip_;
    Ref<Node> marks_;
};

} // namespace ironshoal
