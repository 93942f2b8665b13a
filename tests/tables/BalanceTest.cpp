/// What must hold of the authored numbers for the game to be playable to its end.

#include "tables/ShippedTables.h"

#include <set>

namespace ironshoal {
namespace {

class TableBalance : public ShippedTables {
protected:
    /// The row that brings a building to `level`.
    const ConsumeRow& levelRow(BuildingKind kind, int level) const {
        // The cost rows of a building lie under consecutive sids, and consumeSid is that of level
        // 1: with a consumeSid of 201, level 3 is row 203. A consumeSid of 0 stands for no cost
        // rows, so such a building must not be asked for here.
        return tables.consume_config.at(tables.building_config.at(kind).consumeSid + level - 1);
    }

    /// The storage of a base of `level` that has no mines at all.
    std::int64_t storage(int level) const {
        std::int64_t capacity = 0;
        for (const CitySlot& slot : tables.citybuild_config.citySlots) {
            // Open warehouses count as being at the level of the base itself. A slot that opens at
            // level 11 adds nothing to the storage of a level 10 base.
            if (slot.openLevel <= level && (slot.sid == BUILD_BASECENTER || slot.sid == BUILD_WAREHOUSE)) {
                capacity += levelRow(slot.sid, level).capacity;
            }
        }
        return capacity;
    }

    // An upgrade is paid for from the stores of the level before, so the cost of level 5 is held
    // against storage(4). Level 1 has no row before it and is left out. Time must strictly rise,
    // while a cost may stay the same. Each resource is compared alone with the full capacity, not
    // with a share of it.
    void expectRisingAndAffordable(int firstSid, int levels) const {
        for (int level = 2; level <= levels; ++level) {
            const ConsumeRow& row = tables.consume_config.at(firstSid + level - 1);
            const ConsumeRow& before = tables.consume_config.at(row.sid - 1);
            EXPECT_GT(row.times, before.times) << row.sid;
            for (const Resource resource : ALL_RESOURCES) {
                EXPECT_GE(row.cost[resource], before.cost[resource]) << row.sid;
                EXPECT_LE(row.cost[resource], storage(level - 1)) << row.sid;
            }
        }
    }
};

TEST_F(TableBalance, EveryLevelCostsMoreThanTheLastAndFitsInTheStores) {
    // The new-player guide waits only so long for a building.
    constexpr int FIRST_LEVEL_SECONDS = 2;
    for (const BuildingRow& row : tables.building_config) {
        if (row.consumeSid != 0) {
            EXPECT_LE(levelRow(row.ptype, 1).times, FIRST_LEVEL_SECONDS) << row.sid;
            expectRisingAndAffordable(row.consumeSid, row.maxlevel);
        }
    }
    for (const TechnologyRow& row : tables.technology_config) {
        // Technologies are measured by base levels too: level n must fit in the stores of a base
        // of level n - 1.
        expectRisingAndAffordable(row.consumeSid, MAX_TECHNOLOGY_LEVEL);
    }
}

TEST_F(TableBalance, NoEnhancementLevelLowersTheBonus) {
    for (const MechaEnhanceRow& line : tables.mechaEnhance_config) {
        for (int series = 1; series <= SERIES_COUNT; ++series) {
            for (int level = 1; level <= line.maxLevel; ++level) {
                // Level 1 is compared with the value at level 0, so the first step must already
                // add something.
                EXPECT_GT(line.valueAt(series, level), line.valueAt(series, level - 1)) << line.sid << " at " << level;
            }
        }
    }
}

TEST_F(TableBalance, EveryMainTaskCanBeReachedAndDone) {
    std::set<int> reached;
    // Passes repeat until one adds nothing, so the order of the rows does not matter. If 3 follows
    // 2, 2 follows 1, and they are listed as 3, 2, 1, three passes add one task each and the
    // fourth ends the loop. Starting known at 1 lets the first pass run, as the set is still
    // empty. Tasks that wait for each other in a ring never get in.
    for (std::size_t known = 1; known != reached.size();) {
        known = reached.size();
        for (const MainTaskRow& row : tables.task_config) {
            if (!row.after || reached.contains(*row.after)) {
                reached.insert(row.sid);
            }
        }
    }
    for (const MainTaskRow& row : tables.task_config) {
        EXPECT_TRUE(reached.contains(row.sid)) << row.sid;
        EXPECT_FALSE(row.sid >= 643 && row.sid <= 650) << "the client hides task " << row.sid;
        if (row.type == TaskType::BuildingLevel) {
            // What targeid refers to depends on the type: a building here, whose top level bounds
            // namevalue, and a mecha in the branch below.
            EXPECT_LE(row.namevalue, tables.building_config.at(row.targeid).maxlevel) << row.sid;
        } else if (row.type == TaskType::MechaCount) {
            EXPECT_TRUE(tables.mecha_config.contains(row.targeid)) << row.sid;
        }
    }
}

} // namespace
} // namespace ironshoal
