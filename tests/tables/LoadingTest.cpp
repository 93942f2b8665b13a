/*
 * Pins down how the JSON tables become typed rows, by comparing chosen cells of the shipped files
 * with known values, and how a malformed table is refused. The tests on the fixture get freshly
 * loaded tables each, and some reach them through the static getters of ConfigManager instead. The
 * malformed cases stay off the fixture: each one edits a copy of a single file, lays it over the
 * shipped folder and loads everything again. What they compare is the text of the TableError,
 * which has to lead to the faulty place.
 */
#include "tables/ShippedTables.h"

#include "app/config/ConfigManager.h"
#include "base/TempFolder.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;

TEST_F(ShippedTables, ListColumnsBecomeTypedValues) {
    EXPECT_EQ(tables.consume_config.at(101).cost, (ResourceAmounts{.metail = 1, .oil = 6, .ti = 3}));
    EXPECT_EQ(tables.consume_config.at(1221).append.at(0).type, ExtraCostKind::Mecha);
    // An absent sid is an empty optional rather than 0. Where there is one, as for 10002, it leads
    // to a cost row, here the 1221 whose extra cost is checked above.
    EXPECT_EQ(tables.mecha_config.at(10001).remakeConsumeSid, std::nullopt);
    EXPECT_EQ(tables.mecha_config.at(10002).remakeConsumeSid, 1221);
    // This target does not fit in 32 bits, so the column has to be read and kept in a wider type.
    EXPECT_EQ(tables.achievement_config.at(4).target.back(), 40'000'000'000);
    EXPECT_THAT(tables.task_config.at(6).award.props, ElementsAre(SidCount{18, 1}, SidCount{22, 1}));
    EXPECT_EQ(tables.task_config.at(7).windowtype.argument, 2);
    EXPECT_EQ(tables.taskdaliy_config.at(613).award.resources, (ResourceAmounts{.coin = 20000, .oil = 20000}));
    EXPECT_EQ(tables.prop_config.at(64).resources, ResourceAmounts{.coin = 20000});
    EXPECT_EQ(tables.pvpaward_config.at(1).color, Color::hex(0xfe793f));
    EXPECT_EQ(tables.citybuild_config.findCitySlot(4)->openLevel, 11);
    EXPECT_THAT(tables.citybuild_config.findPlot(45)->sids, ElementsAre(BUILD_URA));
    EXPECT_EQ(tables.citybuild_config.findPlot(49)->position, Vec2(1254, 289));
}

TEST_F(ShippedTables, EachActivityClassReadsItsOwnGrammar) {
    const Table<ActivityRow>& activities = tables.activity_config;
    EXPECT_EQ(activities.at(1).price, 488);
    EXPECT_EQ(activities.at(7).milestones.back().threshold, 408);
    EXPECT_EQ(activities.at(4).gifts.back(), (Reward{RewardKind::Mecha, 10004, 3}));
    EXPECT_DOUBLE_EQ(activities.at(9).factor, 0.95);
    // The days count from 0, so this is the third day, and its rewards keep their order and may
    // mix items with mechas.
    EXPECT_THAT(activities.at(18).days.at(2),
                ElementsAre(Reward{RewardKind::Item, 15000, 50}, Reward{RewardKind::Mecha, 10023, 20}));
    EXPECT_EQ(activities.at(23).timeCuts.at(ADD_TEC_PRODUCT), 20);
    EXPECT_EQ(activities.at(25).gatherSteps.at(BUILD_OIL).at(2).award, (Reward{RewardKind::Mecha, 10014, 10}));
    // For a sid without a row, find gives null.
    EXPECT_EQ(activities.find(15), nullptr);
}

TEST_F(ShippedTables, ALevelWithoutAnEntryYieldsNothing) {
    const IslandRow& island = tables.island_config.at(2);
    // Levels 1 and 52 lie just outside the entries and yield 0 instead of an error, so a caller
    // may ask about the level after the last.
    for (const auto& [level, output] : {std::pair{1, 0}, {2, 321}, {3, 321}, {51, 44277}, {52, 0}}) {
        EXPECT_EQ(island.outputPerMinute(level), output) << level;
    }
    const MechaEnhanceRow& line = tables.mechaEnhance_config.at(1);
    // The entries of this line end at level 10. Level 0 and level 11 both add nothing.
    for (const auto& [level, add] : {std::pair{0, 0.0}, {1, 0.5}, {10, 6.0}, {11, 0.0}}) {
        EXPECT_EQ(line.valueAt(1, level), add) << level;
    }
}

TEST_F(ShippedTables, GuideRowsKnowTheirTargets) {
    EXPECT_EQ(tables.guide_config.at(1602).rect->onScreen(960), Rect(511, 659, 84, 60));
    EXPECT_EQ(tables.guide_config.at(1001).savestep, std::nullopt);
    const FunguideRow& pointer = tables.funguide_config.at(31);
    EXPECT_EQ(pointer.arrowPoint, Vec2(-5, -5));
    EXPECT_EQ(pointer.Offset, HintBubble::GrowsRight);
    EXPECT_EQ(tables.funguide_config.at(1).Offset, HintBubble::Centred);
    EXPECT_EQ(tables.funguide_config.at(32).arrowPoint, std::nullopt);
}

TEST_F(ShippedTables, GettersOrderRowsAndLogAMiss) {
    EXPECT_EQ(ConfigManager::getRecharges().front().sid, 6);
    // A rank falls into a bracket rather than matching a row: 81 and 5000 share bracket 7.
    for (const auto& [rank, bracket] : {std::pair{1, 1}, {10, 4}, {81, 7}, {5000, 7}}) {
        EXPECT_EQ(ConfigManager::getPvpAward(rank)->sid, bracket);
    }

    Log log;
    struct : Owner {
    } owner;
    std::string line;
    // The listener has to be in place before the getter misses, as the message is seen only while
    // it is being written. A later message would replace the one kept in line.
    log.written.addEventListener(handler(&owner, [&](std::string_view message, LogLevel) { line = message; }));
    EXPECT_EQ(ConfigManager::getCampaignById(14), nullptr);
    EXPECT_EQ(line, "campaign is eroor sid:14");
}

/// The complaint about the shipped tables once `from` has become `to` in one of them.
std::string complaintAfterEdit(const std::string& table, const std::string& from, const std::string& to) {
    const std::string shipped = programFolder() + "/..";
    const std::string path = "/res/data/" + table + ".json";
    std::string source = readFile(shipped + path).value();
    // Only the first occurrence is changed. If the shipped table no longer contains the text, find
    // gives npos and replace throws, so an outdated case fails instead of testing an unedited
    // table.
    source.replace(source.find(from), from.size(), to);

    const TempFolder folder;
    EXPECT_TRUE(writeFile(folder.path() + path, source));
    try {
        // The folder with the edited file comes first, so that it hides the shipped one, and the
        // other tables still come from the shipped folder.
        const GameTables tables{Resources({folder.path(), shipped})};
    } catch (const TableError& error) {
        return error.what();
    }
    // Reached when the edited tables load without complaint. The case then fails, since it expects
    // a message that begins with the file.
    return {};
}

// Each case breaks one thing: a missing column, a fraction, a repeated sid, a malformed list, an
// unknown value. 4294967597 is 2^32 + 301, so a reader that cut it to 32 bits would get the valid
// 301 and miss the error. Broken JSON has no rows yet, so there the parser's own message follows
// the file name.
TEST(MalformedTable, IsRefusedWithItsFileRowAndColumn) {
    const struct {
        std::string table, from, to, place;
    } cases[]{
        {"building_config", R"("consumeSid":201,)", "", R"(, row 2, column "consumeSid": is missing)"},
        {"building_config", R"("consumeSid":301)", R"("consumeSid":3.5)", R"(, row 3, column "consumeSid")"},
        {"building_config", R"("consumeSid":301)", R"("consumeSid":4294967597)", R"(, row 3, column "consumeSid")"},
        {"building_config", R"("sid":2,)", R"("sid":1,)", R"(, row 2, column "sid")"},
        {"building_config", "1,10001;4,", "1.10001;4,", R"(, row 6, column "limitproduce")"},
        {"building_config", "1,10001;4,", "1;4,", R"(, row 6, column "limitproduce")"},
        {"building_config", R"("sid":2,)", R"("sid":2)", ": [json.exception.parse_error.101] parse error at line 3"},
        {"mecha_config", R"("attcaktype":2)", R"("attcaktype":5)", R"(, row 6, column "attcaktype")"},
        {"activity_config", "FirstChargeActivity", "Unknown", R"(, row 4, column "class")"},
    };
    for (const auto& [table, from, to, place] : cases) {
        EXPECT_THAT(complaintAfterEdit(table, from, to), testing::StartsWith("res/data/" + table + ".json" + place));
    }
    EXPECT_THROW(GameTables{Resources({})}, TableError);
    // A constructor that throws must not leave its half-built tables behind as the instance.
    EXPECT_FALSE(GameTables::hasInstance());
}

} // namespace
} // namespace ironshoal
