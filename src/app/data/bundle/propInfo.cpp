/*
 * Reads an item's name, description, icon, crafting cost and yield from its table row, and adds
 * only the count of its own.
 */
#include "app/data/bundle/propInfo.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "framework/Language.h"

namespace ironshoal {

propInfo::propInfo(int sid, int count) : propInfo(gameTables().prop_config.at(sid), count) {}

// The row is kept by reference, so it must outlive the item.
propInfo::propInfo(const PropRow& row, int count) : AwardItem(row.sid, count), row(row) {}

std::string propInfo::getName() const {
    return display::trans(row.name);
}

std::string propInfo::getDesc() const {
    return sid == ITEM_COIN ? display::trans(row.description, count) : display::trans(row.description);
}

std::string propInfo::getIcon() const {
    return iconPath(row.icon);
}

Consume propInfo::getConsume() const {
    return Consume(row.consume);
}

std::optional<localAward> propInfo::getLoaclAward() const {
    if (row.prop.empty() && row.resources.empty()) {
        return std::nullopt;
    }
    // The binding goes by position, so the order of these names must match that of
    // `row.resources`.
    const auto& [coin, metal, oil, titanium, uranium] = row.resources;
    return localAward{.propids = row.prop, .gold = coin, .metail = metal, .oil = oil, .ti = titanium, .ura = uranium};
}

} // namespace ironshoal
