/*
 * Turns table cells into the rows for mechas, enhancement lines, equipment and commander skills.
 * Each `read` overload looks its cells up by column name, and columns that pack several values
 * into one text go through the helpers above it. Number ranges and list lengths are checked while
 * reading, so a wrong table is reported at its own cell and not later in a lookup. None of the
 * overloads sets `sid`.
 */
#include "app/config/ArmyRows.h"

#include "app/config/Balance.h"
#include "app/config/RowReaders.h"
#include "base/Strings.h"

namespace ironshoal {
namespace {

// One column holds both cost rows: the first sid is for production, the optional second for
// remoulding.
void readCostRows(const TableCell& cell, MechaRow& row) {
    const std::vector<int> sids = cell.list<int>();
    if (sids.empty() || sids.size() > 2) {
        cell.fail("must name a production row and at most one remould row");
    }
    // Indexing here relies on `fail` not returning, since an empty list has no first element.
    row.productConsumeSid = sids[0];
    if (sids.size() == 2) {
        row.remakeConsumeSid = sids[1];
    }
}

/// Reads "1:0.5,1,1.5;2:1,2,3".
std::array<std::vector<double>, SERIES_COUNT> readSeriesValues(const TableCell& cell) {
    // A series that the text does not name keeps an empty list, for which `valueAt` gives 0.
    std::array<std::vector<double>, SERIES_COUNT> values;
    for (const std::string& part : split(cell.text(), ";")) {
        const std::vector<std::string> halves = split(part, ":");
        // A first half that yields no number becomes 0, which the range test below refuses like
        // any other unknown series.
        const std::int64_t series = parseInteger(halves[0]).value_or(0);
        if (halves.size() != 2 || series < 1 || series > SERIES_COUNT) {
            cell.fail("must hold parts of a series, a colon and a list");
        }
        // Series count from 1 and the array from 0, so "1:0.5,1,1.5" fills `values[0]`. A series
        // named twice keeps the later list.
        values[static_cast<std::size_t>(series - 1)] = cell.list<double>(halves[1]);
    }
    return values;
}

} // namespace

// Both arguments count from 1. With 0.5, 1, 1.5 for series 1, `valueAt(1, 2)` reads index 1 and
// gives 1, while line levels 0 and 4 give 0.
double MechaEnhanceRow::valueAt(int series, int lineLevel) const {
    if (!isSeries(series)) {
        return 0;
    }
    const std::vector<double>& adds = value[static_cast<std::size_t>(series - 1)];
    return lineLevel >= 1 && lineLevel <= std::ssize(adds) ? adds[static_cast<std::size_t>(lineLevel - 1)] : 0;
}

void read(const TableCell& cells, MechaRow& row) {
    row.attcaktype = cells["attcaktype"].integer(1, SERIES_COUNT);
    row.level = cells["level"].integer();
    row.attack = cells["attack"].integer();
    row.heart = cells["heart"].integer();
    row.precision = cells["precision"].integer();
    row.offset = cells["offset"].integer();
    row.crit = cells["crit"].integer();
    row.tough = cells["tough"].integer();
    row.coefficient = cells["coefficient"].integer();
    row.load = cells["load"].integer();
    row.repairm = cells["repairm"].integer();
    row.repairg = cells["repairg"].number();
    row.sort = cells["sort"].integer();
    row.sceneorder = cells["sceneorder"].integer();
    row.picture = cells["picture"].text();
    row.animation = cells["animation"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
    row.exp = cells["exp"].integer();
    row.attresist = cells["attresist"].list<int>();
    readCostRows(cells["consumeSids"], row);
}

void read(const TableCell& cells, MechaEnhanceRow& row) {
    row.type = cells["type"].choice(EnhanceType::Attack, EnhanceType::Life);
    row.macheLevel = cells["macheLevel"].integer();
    row.maxLevel = cells["maxLevel"].integer();
    row.level = cells["level"].integer();
    row.cost = cells["cost"].list<int>();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.value = readSeriesValues(cells["value"]);
    // Each triple follows the field order of `EnhanceLimit`: own level, mecha level, needed level.
    // The limits are appended, so the row must come in empty.
    for (const auto& triple : cells["limit"].groups(3)) {
        row.limit.push_back({triple[0], triple[1], triple[2]});
    }
    // A line climbs from level 0 to `maxLevel`, so a `maxLevel` of 3 needs exactly `cost[0]`,
    // `cost[1]` and `cost[2]`.
    if (std::ssize(row.cost) != row.maxLevel) {
        cells["cost"].fail("must hold one price for each level");
    }
}

void read(const TableCell& cells, EquipRow& row) {
    row.position = cells["position"].integer(0, EQUIP_SLOT_COUNT - 1);
    row.quality = cells["quality"].choice(EQUIP_QUALITY_WHITE, EQUIP_QUALITY_ORANGE);
    row.attributeType = readEffect(cells["attributeType"]);
    row.attributeValue = cells["attributeValue"].number();
    row.coefficient = cells["coefficient"].number();
    row.addCoefficient = cells["addCoefficient"].number();
    row.maxCoefficient = cells["maxCoefficient"].number();
    row.addAttributeType = readEffect(cells["addAttributeType"]);
    row.addAttributeValue = cells["addAttributeValue"].number();
    row.enhancementLevel = cells["enhancementLevel"].integer();
    row.level = cells["level"].integer();
    row.exps = cells["exps"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
    row.gdesc = cells["gdesc"].textId();
    row.enhancementAdd = cells["enhancementAdd"].list<double>();
    // Index 0 belongs to enhancement level 1, so the list has no entry for an unenhanced piece.
    if (std::ssize(row.enhancementAdd) != MAX_EQUIP_ENHANCEMENT) {
        cells["enhancementAdd"].fail("must hold one value for each enhancement level");
    }
}

void read(const TableCell& cells, SkillRow& row) {
    row.type = readEffect(cells["type"]);
    row.level = cells["level"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
    row.tipdesc = cells["tipdesc"].textId();
}

} // namespace ironshoal
