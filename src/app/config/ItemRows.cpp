/*
 * Fills the rows of items and shop goods from their table cells; `sid` is already set by the table
 * loader.
 */
#include "app/config/ItemRows.h"

#include "app/config/RowReaders.h"

namespace ironshoal {

void read(const TableCell& cells, PropRow& row) {
    row.propType = cells["propType"].integer();
    row.consume = cells["consume"].integer();
    row.sortId = cells["sortId"].integer();
    row.prop = readSidCounts(cells["prop"]);
    row.buffs = cells["buffs"].list<int>();
    row.buffTime = cells["buffTime"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.description = cells["description"].textId();
    // The comparison turns the column round: 0 becomes true and any other number false.
    row.usable = cells["isUseable"].integer() == 0;
    row.resources = readAmounts(cells["resources"], Resource::Coin);
}

void read(const TableCell& cells, GoodsRow& row) {
    // The type says whether `content` refers to an item or to a piece of equipment.
    row.type = cells["type"].choice(GoodsType::Item, GoodsType::Equipment);
    row.content = cells["content"].integer();
    row.unit = cells["unit"].integer();
    row.levellimit = cells["levellimit"].integer();
}

} // namespace ironshoal
