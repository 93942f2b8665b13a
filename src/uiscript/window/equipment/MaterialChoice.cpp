/*
 * Each change goes through the private select(), which keeps three things in step: the flag on the
 * candidate, the list of chosen pieces and the running total. A candidate that already has the
 * wanted state is passed over, so its experience is never counted twice. The need is tested before
 * a piece is added, so a need of 0 refuses every piece.
 */
#include "uiscript/window/equipment/MaterialChoice.h"

#include <utility>

namespace ironshoal {

bool MaterialChoice::choose(const Equip& piece) {
    if (isEnough()) {
        return false;
    }
    select(piece, true);
    return true;
}

void MaterialChoice::unchoose(const Equip& piece) {
    select(piece, false);
}

bool MaterialChoice::chooseAll(std::optional<EquipQuality> quality) {
    for (EquipChoice& candidate : baseData_) {
        // With a need of 100 and pieces worth 60, 60 and 10, the first two are taken, for 120, and
        // the third gives false.
        if (isEnough()) {
            return false;
        }
        if (!quality || candidate.equip->quality == quality) {
            select(candidate, true);
        }
    }
    return true;
}

void MaterialChoice::unchooseAll(std::optional<EquipQuality> quality) {
    for (EquipChoice& candidate : baseData_) {
        if (!quality || candidate.equip->quality == quality) {
            select(candidate, false);
        }
    }
}

void MaterialChoice::select(const Equip& piece, bool chosen) {
    for (EquipChoice& candidate : baseData_) {
        if (candidate.equip->id == piece.id) {
            select(candidate, chosen);
        }
    }
}

void MaterialChoice::select(EquipChoice& candidate, bool chosen) {
    if (std::exchange(candidate.select, chosen) == chosen) {
        return;
    }
    if (chosen) {
        selectData_.push_back(candidate.equip);
        currentExp_ += candidate.equip->getTransExp();
    } else {
        std::erase(selectData_, candidate.equip);
        currentExp_ -= candidate.equip->getTransExp();
    }
}

} // namespace ironshoal
