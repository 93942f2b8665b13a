/// One offer of the mecha picker: a kind of mecha, how many are left, and how many are chosen.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class macheInfo;

class armyTeamItem : public Layout {
public:
    /// The stack's count is the number on offer.
    explicit armyTeamItem(Ref<macheInfo> stack) : data_(std::move(stack)) {}

    const Ref<macheInfo>& getData() const { return data_; }
    /// The most that one slot can take.
    int getTroopsMaxCount() const;

    void selectItem() { showSelected(true); }
    void updateCount(int chosen);
    /// Back to the plain look, with nothing chosen.
    void reduction();

protected:
    void init() override;

private:
    void showSelected(bool selected);

    Ref<macheInfo> data_;
};

} // namespace ironshoal
