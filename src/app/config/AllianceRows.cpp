/*
 * Fills the alliance's donation and science rows from cells looked up by column name.
 */
#include "app/config/AllianceRows.h"

#include "app/config/RowReaders.h"

namespace ironshoal {

// `sid` is not read here and keeps the value it had.
void read(const TableCell& cells, TeamContributionRow& row) {
    row.resource = cells["resource"].integer();
    row.money = cells["money"].integer();
    row.improvepoints = cells["improvepoints"].integer();
    row.award = cells["award"].list<int>();
    // The list must match exactly: two or four gains fail just as none do.
    constexpr std::size_t GAINS = 3;
    if (row.award.size() != GAINS) {
        cells["award"].fail("must hold three gains");
    }
}

void read(const TableCell& cells, TeamScienceRow& row) {
    row.bufftype = readEffect(cells["bufftype"]);
    row.maxPoint = cells["maxPoint"].list<int>();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.description = cells["description"].textId();
}

} // namespace ironshoal
