/// The universe lab's page of attack and life lines, each of which opens the dialog that raises it.
#pragma once

#include "app/config/ArmyRows.h"
#include "framework/window/Page.h"

namespace ironshoal {

class Enhancement;

class MechaEnhancementCanvas : public Page {
public:
    MechaEnhancementCanvas() : Page("mechaEnhancementCanvas") {}

protected:
    void init() override;

private:
    class DataItem;

    void fillList(std::string_view name, EnhanceType type);
    void refreshKindOf(const Ref<Enhancement>& unit);

    std::vector<Ref<DataItem>> items_;
};

} // namespace ironshoal
