/*
 * Builds one line for each row of the enhancement table and keeps the player's levels in them. A
 * reply changes levels but never the set of lines, so references handed out earlier see the new
 * values. The bonus getters find a line by type and mecha level and let it compute the value.
 */
#include "app/data/skill/MechaEnhancementBox.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "app/data/SidLevel.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace ironshoal {

MechaEnhancementBox::MechaEnhancementBox() {
    for (const MechaEnhanceRow& row : gameTables().mechaEnhance_config) {
        units_.push_back(std::make_shared<Enhancement>(row));
    }
    // getUnits filters without sorting, so its order rests on this. Rows of equal mecha level keep
    // their table order.
    std::ranges::stable_sort(units_, {}, [](const auto& unit) { return unit->row.macheLevel; });
}

Ref<Enhancement> MechaEnhancementBox::getEnhancement(EnhanceType type, int mechaLevel) const {
    return findRecord(units_,
                      [=](const auto& unit) { return unit->type == type && unit->row.macheLevel == mechaLevel; });
}

std::vector<Ref<Enhancement>> MechaEnhancementBox::getUnits(EnhanceType type) const {
    return filterRecords(units_, [type](const auto& unit) { return unit->type == type; });
}

void MechaEnhancementBox::initialize() {
    for (const auto& unit : units_) {
        unit->setLevel(0);
    }
}

void MechaEnhancementBox::bytesRead(ByteBuffer& data) {
    const auto entries = SidLevel::readList(data);
    // Lines that the list does not name must fall back to 0. The list is read first, so an
    // exception while reading leaves the old levels in place.
    initialize();
    for (const auto [sid, level] : entries) {
        if (const auto unit = findRecord(units_, &Enhancement::sid, sid)) {
            unit->setLevel(level);
        } else {
            // An unknown sid is reported and changes no level.
            ASSERT(fmt::format("<MechaEnhancementBox>:can not find MechaEnhancement by sid : {}", sid), DEBUG_ERROR);
        }
    }
}

double MechaEnhancementBox::getAdd(EnhanceType type, int series, int mechaLevel) const {
    const auto unit = getEnhancement(type, mechaLevel);
    // A missing line adds nothing.
    return unit ? unit->getAddValue(series) : 0;
}

} // namespace ironshoal
