/*
 * Reads the rows that describe the base: buildings, their costs and places, islands, technologies,
 * buffs and farm strengths. `CityPlan` and `BuffGroups` are each put together from several named
 * parts, the others from the cells of one row. Building kinds and extra costs are checked on
 * reading, so code that uses the rows need not test them again. Lists built in a loop are appended
 * to, so the object passed in must start empty.
 */
#include "app/config/BuildingRows.h"

#include "app/config/RowReaders.h"

namespace ironshoal {
namespace {

template <class Place>
const Place* findBySlot(const std::vector<Place>& places, int slot) {
    // The search is linear and does not depend on the order of slots. The pointer leads into the
    // vector itself, so it holds only until the vector changes; an unknown slot gives null.
    const auto place = std::ranges::find(places, slot, &Place::slot);
    return place != places.end() ? &*place : nullptr;
}

BuildingKind readKind(const TableCell& cell) {
    return cell.choice(BUILD_METAIL, BUILD_AWR);
}

std::vector<ExtraCost> readExtraCosts(const TableCell& cell) {
    std::vector<ExtraCost> costs;
    for (const auto& triple : cell.groups(3)) {
        // The cast comes before the check: an `enum class` can hold any int, so a number that
        // names no kind is still well defined and is refused below. The triple is kind, sid and
        // count.
        const auto kind = static_cast<ExtraCostKind>(triple[0]);
        if ((kind != ExtraCostKind::Item && kind != ExtraCostKind::Mecha) || triple[2] == 0) {
            cell.fail("must ask for one or more of an item or a mecha");
        }
        costs.push_back({kind, triple[1], triple[2]});
    }
    return costs;
}

} // namespace

const CitySlot* CityPlan::findCitySlot(int slot) const {
    return findBySlot(citySlots, slot);
}

const ProductionPlot* CityPlan::findPlot(int slot) const {
    return findBySlot(plots, slot);
}

int IslandRow::outputPerMinute(int level) const {
    // Whole division pairs the levels: 2 and 3 read entry 0, 6 and 7 read entry 2. Level 1 gives
    // step 0 and so yields 0.
    const int step = level / 2;
    return step >= 1 && step <= std::ssize(productlist) ? productlist[static_cast<std::size_t>(step - 1)] : 0;
}

void read(const TableCell& cells, BuildingRow& row) {
    row.ptype = readKind(cells["ptype"]);
    row.type = cells["type"].choice(BUILD_ON_PRODUCT, BUILD_ON_CITY);
    row.consumeSid = cells["consumeSid"].integer();
    row.level = cells["level"].integer();
    row.maxlevel = cells["maxlevel"].integer();
    row.resetType = cells["resetType"].integer();
    row.uiclass = cells["uiclass"].text();
    row.image = cells["image"].text();
    row.effect = cells["effect"].text();
    row.sound = cells["sound"].text();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
    // Each pair is the level that unlocks something, then the sid of what it unlocks.
    for (const auto& pair : cells["limitproduce"].groups(2)) {
        row.limitproduce.push_back({pair[0], pair[1]});
    }
}

void read(const TableCell& cells, ConsumeRow& row) {
    // The amounts are matched by position, so the order coin, metal, oil, titanium, uranium must
    // stay as it is.
    row.cost = {cells["coin"].integer(), cells["metail"].integer(), cells["oil"].integer(), cells["ti"].integer(),
                cells["ura"].integer()};
    row.times = cells["times"].integer();
    row.capacity = cells["capacity"].integer();
    row.produce = cells["produce"].integer();
    row.append = readExtraCosts(cells["append"]);
}

void read(const TableCell& parts, CityPlan& plan) {
    // Each triple is a slot and its x and y. The order of the table is kept, because it is the
    // drawing order.
    for (const auto& triple : parts["indexposition"].groups(3)) {
        plan.indexposition.push_back({triple[0], Vec2(triple[1], triple[2])});
    }
    // The opening levels decide which slots exist; the kind is then looked up under the same slot
    // number written as text.
    for (const auto& [slot, level] : parts["city_index_openlevel"].numbered()) {
        plan.citySlots.push_back({slot, readKind(parts["city_index_sid"][std::to_string(slot)]), level.integer()});
    }
    for (const auto& [slot, level] : parts["product_index_openlevel"].numbered()) {
        const std::string key = std::to_string(slot);
        // The empty braces stand for `sids`, which the loop below fills, as a plot may allow
        // several kinds where a city slot has one.
        ProductionPlot plot{slot, {}, level.integer(), parts["product_index_position"][key].point()};
        for (const TableCell& kind : parts["product_index_sid"][key].elements()) {
            plot.sids.push_back(readKind(kind));
        }
        // `plot` is not used after this, so its list can be moved instead of copied.
        plan.plots.push_back(std::move(plot));
    }
}

void read(const TableCell& cells, IslandRow& row) {
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.productlist = cells["productlist"].list<int>();
}

void read(const TableCell& cells, TechnologyRow& row) {
    row.type = readEffect(cells["type"]);
    row.consumeSid = cells["consumeSid"].integer();
    row.level = cells["level"].integer();
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
}

void read(const TableCell& cells, BuffRow& row) {
    row.type = readEffect(cells["type"]);
    row.value = cells["value"].integer();
    row.propsid = readOptional(cells, "propsid");
    row.icon = cells["icon"].text();
    row.name = cells["name"].textId();
    row.desc = cells["desc"].textId();
    // An empty optional is unequal to 1, so a row without this value is not listed apart, and
    // neither is one with any other number.
    row.specily = readOptional(cells, "specily") == 1;
}

void read(const TableCell& parts, BuffGroups& groups) {
    for (const TableCell& cells : parts["sourcebuff"].elements()) {
        // Initializers must follow the order of the fields in `SourceBuff`. The kinds accepted
        // here end at `BUILD_COINFACTORY`, unlike those of `readKind`.
        groups.sourcebuff.push_back({.buffsid = cells["buffsid"].integer(),
                                     .icon = cells["icon"].text(),
                                     .name = cells["name"].textId(),
                                     .type = cells["type"].choice(BUILD_METAIL, BUILD_COINFACTORY),
                                     .propsid = cells["propsid"].list<int>()});
    }
    groups.fightbuff = parts["fightbuff"].list<int>();
}

void read(const TableCell& cells, FarmStrengthRow& row) {
    // A factor that may have a fraction, hence `number` and not `integer`.
    row.times = cells["times"].number();
}

} // namespace ironshoal
