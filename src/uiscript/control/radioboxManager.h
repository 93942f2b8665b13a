/// Makes a set of check boxes exclusive.
#pragma once

#include "engine/Button.h"

#include <vector>

namespace ironshoal {

/// Places count from 1, and the first box is selected to begin with.
class radioboxManager : public Owner {
public:
    explicit radioboxManager(std::vector<Ref<CheckBox>> boxes) : list_(std::move(boxes)) {
        for (int place = 1; const auto& box : list_) {
            box->onToggle(handler(this, [this, place] { setSelect(place); }));
            ++place;
        }
        setSelect(1);
    }

    radioboxManager(const radioboxManager&) = delete;

    void setSelect(int place) {
        select_ = nullptr;
        for (int each = 1; const auto& box : list_) {
            const bool chosen = each++ == place;
            box->setSelected(chosen);
            box->setTouchEnabled(!chosen);
            select_ = chosen ? box : select_;
        }
    }

    /// Null when none is selected.
    const Ref<CheckBox>& getSelect() const { return select_; }

private:
    std::vector<Ref<CheckBox>> list_;
    Ref<CheckBox> select_;
};

} // namespace ironshoal
