/*
 * Turns rows of the static tables into fresh records: the getters by sid look up one row, and the
 * others convert a whole table in its own order.
 */
#include "app/data/RecordGetters.h"

#include "app/config/GameTables.h"

namespace ironshoal {
namespace {

// Callers name `Record`, and `Row` follows from the argument. A null row passes through as a null
// record.
template <class Record, class Row>
Ref<Record> make(const Row* row, int count) {
    return row ? std::make_shared<Record>(*row, count) : nullptr;
}

} // namespace

Ref<macheInfo> ConfigManager::getmecha(int sid, int count) {
    return make<macheInfo>(gameTables().mecha_config.findOrLog(sid, "mecha sid is eroor sid:"), count);
}

Ref<fighterMacheInfo> ConfigManager::getFighterMecha(int sid) {
    // Shares the table of `getmecha`; only the record type and the logged text differ, and the
    // count is fixed at 0.
    return make<fighterMacheInfo>(gameTables().mecha_config.findOrLog(sid, "fightMecha sid is eroor sid:"), 0);
}

Ref<propInfo> ConfigManager::getProp(int sid, int count) {
    return make<propInfo>(gameTables().prop_config.findOrLog(sid, "prop is eroor sid:"), count);
}

std::vector<Ref<Skill>> ConfigManager::getSkills() {
    std::vector<Ref<Skill>> skills;
    for (const SkillRow& row : gameTables().skill_config) {
        skills.push_back(std::make_shared<Skill>(row));
    }
    return skills;
}

std::vector<battlebuff> ConfigManager::getBattleBuff() {
    return {gameTables().battlebuff_config.begin(), gameTables().battlebuff_config.end()};
}

std::vector<MilitaryRank> ConfigManager::getAllMilitaryRank() {
    // The table's order is kept, and the lookup by level rests on it.
    return {gameTables().militaryrank_config.begin(), gameTables().militaryrank_config.end()};
}

} // namespace ironshoal
