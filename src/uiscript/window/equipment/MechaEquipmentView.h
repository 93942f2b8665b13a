/// One page of the equipment window: a series' mecha, wired to its six slots.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class DrawNode;

class MechaEquipmentView : public Layout {
public:
    using Layout::Layout;

    void setSeries(int series);

protected:
    void init() override;

private:
    class Slot;

    void wearTheBest() const;

    int series_ = 1;
    Ref<DrawNode> drawnode_;
    std::vector<Ref<Slot>> slots_;
};

} // namespace ironshoal
