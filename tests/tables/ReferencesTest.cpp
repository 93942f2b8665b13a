/// Walks the shipped tables: every row, text and image that they name must exist.

#include "tables/ShippedTables.h"

#include "app/config/IconFolders.h"

#include <nlohmann/json.hpp>

#include <set>

namespace ironshoal {
namespace {

// The helpers use EXPECT, which notes a failure and goes on, so one run can list many missing
// rows. They look only for the presence of a sid, not at what its row holds.
class TableReferences : public ShippedTables {
protected:
    template <class Row>
    void expectRow(const Table<Row>& table, int sid) const {
        EXPECT_TRUE(table.contains(sid)) << "no row " << sid;
    }

    /// For a list of anything that has a `sid`.
    template <class Row>
    void expectRows(const Table<Row>& table, const auto& entries) const {
        for (const auto& entry : entries) {
            expectRow(table, entry.sid);
        }
    }

    // Items and mechas have separate tables with different row types, so the same sid must be
    // looked up in the right one.
    void expectItemOrMecha(bool isItem, int sid) const {
        isItem ? expectRow(tables.prop_config, sid) : expectRow(tables.mecha_config, sid);
    }

    // Every kind of reward other than Item is looked up as a mecha, so a new RewardKind needs a
    // branch of its own here.
    void expectRewards(const std::vector<Reward>& rewards) const {
        for (const Reward& reward : rewards) {
            expectItemOrMecha(reward.ptype == RewardKind::Item, reward.sid);
        }
    }

    // Covers first up to first + count - 1: 201 and 3 check 201, 202 and 203. A count of 0 checks
    // nothing, which callers use for rows without a cost.
    void expectCostRows(int first, int count) const {
        for (int sid = first; sid < first + count; ++sid) {
            expectRow(tables.consume_config, sid);
        }
    }

    /// The keys of all the files of a folder, or of one member of each.
    std::set<std::string> keysOf(std::string_view folder, std::string_view suffix,
                                 const std::string& member = {}) const {
        // The keys of all files are merged, so a key that stands in only one of them counts as
        // present.
        std::set<std::string> keys;
        for (const std::string& path : resources.list(folder, suffix)) {
            const auto file = nlohmann::json::parse(*resources.read(path));
            // Both arms are lvalues of one type, so the loop walks the parsed file itself and not
            // a temporary copy that would be gone before the first entry.
            for (const auto& entry : (member.empty() ? file : file.at(member)).items()) {
                keys.insert(entry.key());
            }
        }
        return keys;
    }
};

TEST_F(TableReferences, EveryLevelAndProductHasItsCostRow) {
    for (const BuildingRow& row : tables.building_config) {
        // A consumeSid of 0 means that the building has no cost rows. Any other must be followed
        // by an unbroken run, one row for each level.
        expectCostRows(row.consumeSid, row.consumeSid == 0 ? 0 : row.maxlevel);
    }
    for (const TechnologyRow& row : tables.technology_config) {
        expectCostRows(row.consumeSid, MAX_TECHNOLOGY_LEVEL);
    }
    for (const MechaRow& row : tables.mecha_config) {
        expectRow(tables.consume_config, row.productConsumeSid);
    }
    for (const Unlock& offer : tables.building_config.at(BUILD_REMAKE_CAMP).limitproduce) {
        // Only mechas that the remake camp offers need a remake cost. For one without it, value()
        // throws and so fails the test.
        expectRow(tables.consume_config, tables.mecha_config.at(offer.sid).remakeConsumeSid.value());
    }
    for (const PropRow& row : tables.prop_config) {
        // Unlike a building, an item has a single cost row, or none if consume is 0.
        expectCostRows(row.consume, row.consume == 0 ? 0 : 1);
    }
    for (const ConsumeRow& row : tables.consume_config) {
        for (const ExtraCost& cost : row.append) {
            expectItemOrMecha(cost.type == ExtraCostKind::Item, cost.sid);
        }
    }
}

TEST_F(TableReferences, WhatIsOfferedSoldOrFoughtExists) {
    // The sids in limitproduce belong to a different table for each building: mechas for the camp,
    // technologies for the technology center and items for the production building.
    expectRows(tables.mecha_config, tables.building_config.at(BUILD_CAMP).limitproduce);
    expectRows(tables.technology_config, tables.building_config.at(BUILD_TECHNOLOGYCENTER).limitproduce);
    expectRows(tables.prop_config, tables.building_config.at(BUILD_PRODUCE).limitproduce);
    expectRows(tables.building_config, tables.citybuild_config.citySlots);
    for (const GoodsRow& row : tables.goods_config) {
        // Goods of any type but Item are taken to be equipment, and content is a sid in the table
        // chosen by the type.
        row.type == GoodsType::Item ? expectRow(tables.prop_config, row.content)
                                    : expectRow(tables.equip_config, row.content);
    }
    for (const BattleRow& row : tables.battle_config) {
        expectRow(tables.campaign_config, row.cid);
        // The icon of a battle is the sid of a mecha, not an image, which is why battles do not
        // appear in imagesOf.
        expectRow(tables.mecha_config, row.icon);
        expectRows(tables.mecha_config, row.armytroops);
    }
    for (const UniverseCopyRow& row : tables.universecopies_config) {
        expectRows(tables.mecha_config, row.armytroops);
    }
}

TEST_F(TableReferences, ItemsAndBuffsAgree) {
    // The item must list the buff exactly once: a missing entry and a repeated one both fail.
    const auto expectGrants = [this](int item, int buff) {
        EXPECT_EQ(std::ranges::count(tables.prop_config.at(item).buffs, buff), 1) << "item " << item;
    };
    // The link is stored on both sides. A buff and a source entry that name an item must be found
    // in its list of buffs. In the other direction, below, a buff listed by an item only has to
    // exist, and need not name the item back.
    for (const BuffRow& row : tables.buff_config) {
        if (row.propsid) {
            expectGrants(*row.propsid, row.sid);
        }
    }
    for (const SourceBuff& entry : tables.showbuff_config.sourcebuff) {
        for (const int item : entry.propsid) {
            expectGrants(item, entry.buffsid);
        }
    }
    for (const PropRow& row : tables.prop_config) {
        expectRows(tables.prop_config, row.prop);
        for (const int buff : row.buffs) {
            expectRow(tables.buff_config, buff);
        }
        // An item is usable exactly when using it gives something: other items, resources or time
        // on a buff. Buffs listed with a buffTime of 0 do not make it usable.
        EXPECT_EQ(row.usable, !row.prop.empty() || !row.resources.empty() || row.buffTime > 0) << "item " << row.sid;
    }
}

TEST_F(TableReferences, WhatIsAwardedExists) {
    // Generic because the three task tables have different row types, which share only the shape
    // of their award.
    const auto expectTaskAwards = [this](const auto& table) {
        for (const auto& row : table) {
            expectRows(tables.prop_config, row.award.props);
            expectRows(tables.mecha_config, row.award.mecha);
        }
    };
    expectTaskAwards(tables.task_config);
    expectTaskAwards(tables.taskdaliy_config);
    expectTaskAwards(tables.taskStarAward_config);
    for (const PvpAwardRow& row : tables.pvpaward_config) {
        expectRows(tables.prop_config, row.award);
    }
    for (const DailySignRow& row : tables.dailysign_config) {
        expectRows(tables.prop_config, row.awards);
    }
    for (const OnlineAwardRow& row : tables.onlieaward_config) {
        expectRewards(row.award);
    }
    for (const ActivityRow& row : tables.activity_config) {
        expectRewards(row.gifts);
        for (const std::vector<Reward>& day : row.days) {
            expectRewards(day);
        }
        for (const auto& [kind, steps] : row.gatherSteps) {
            for (const GatherStep& step : steps) {
                // The braces wrap the single award of a step in a vector, so that it goes through
                // the same check as the lists.
                expectRewards({step.award});
            }
        }
    }
}

TEST_F(TableReferences, EveryGuideStepLeadsToARow) {
    for (const GuideRow& row : tables.guide_config) {
        // The row that saves the finished step ends the guide, so its nextstep is not followed. A
        // row without a savestep differs from that value and is checked.
        if (row.savestep != GUIDE_FINISHED_STEP) {
            expectRow(tables.guide_config, row.nextstep);
            // Without a savestep the row's own sid stands in, which is sure to exist, so only a
            // sid that was really given can fail. The next step of a hint is handled in the same
            // way below.
            expectRow(tables.guide_config, row.savestep.value_or(row.sid));
        }
    }
    for (const FunguideRow& row : tables.funguide_config) {
        expectRow(tables.funguide_config, row.next.value_or(row.sid));
    }
}

/// Calls `visit` with each table that names texts.
void forEachTable(const GameTables& t, const auto& visit) {
    // The tables differ in type and cannot share a container, so a fold over the comma operator
    // calls visit on each in the order given. A table left out of this list has its texts
    // unchecked.
    const auto all = [&](const auto&... table) { (visit(table), ...); };
    all(t.building_config, t.island_config, t.technology_config, t.buff_config, t.showbuff_config.sourcebuff,
        t.mecha_config, t.mechaEnhance_config, t.equip_config, t.skill_config, t.prop_config, t.campaign_config,
        t.battle_config, t.battlebuff_config, t.universecopies_config, t.pvpaward_config, t.militaryrank_config,
        t.task_config, t.taskdaliy_config, t.achievement_config, t.activity_config, t.recharge_config,
        t.teamScience_config, t.guide_config, t.funguide_config);
}

// Gathers the text ids by asking at compile time which of these members the row type has. A type
// without one of them simply skips that line, so a text column under a new name goes unnoticed
// until it gets a line here.
template <class Row>
std::vector<int> textsOf(const Row& row) {
    std::vector<int> ids;
    // clang-format off
    if constexpr (requires { row.name; }) { ids.push_back(row.name); }
    if constexpr (requires { row.desc; }) { ids.push_back(row.desc); }
    if constexpr (requires { row.description; }) { ids.push_back(row.description); }
    if constexpr (requires { row.tipdesc; }) { ids.push_back(row.tipdesc); }
    // gdesc gives the first of two consecutive texts: 500 stands for 500 and 501.
    if constexpr (requires { row.gdesc; }) { ids.insert(ids.end(), {row.gdesc, row.gdesc + 1}); }
    if constexpr (requires { row.story; }) { ids.push_back(row.story); }
    if constexpr (requires { row.promote; }) { ids.push_back(row.promote); }
    if constexpr (requires { row.text; }) { ids.push_back(row.text); }
    // clang-format on
    return ids;
}

TEST_F(TableReferences, EveryTextExists) {
    const std::set<std::string> texts = keysOf("res/text", ".json");
    forEachTable(tables, [&](const auto& table) {
        for (const auto& row : table) {
            for (const int id : textsOf(row)) {
                // An id of 0 means that the row has no text there.
                EXPECT_TRUE(id == 0 || texts.contains(std::to_string(id))) << "no text " << id;
            }
        }
    });
}

/// The images that rows name, by family: files by their paths, and sprite frames by their names.
std::map<std::string, std::set<std::string>> imagesOf(const GameTables& t) {
    std::map<std::string, std::set<std::string>> images;
    // Rows without an icon are skipped, and the set keeps one entry for an icon that several rows
    // share. pathOf turns the name in the table into the name to look for.
    const auto addIcons = [&](const std::string& family, const auto& pathOf, const auto& table) {
        for (const auto& row : table) {
            if (!row.icon.empty()) {
                images[family].insert(pathOf(row.icon));
            }
        }
    };
    const auto addCommonIcons = [&](const auto&... table) { (addIcons("icons", iconPath, table), ...); };
    addCommonIcons(t.technology_config, t.buff_config, t.skill_config, t.prop_config, t.battlebuff_config,
                   t.task_config, t.taskdaliy_config, t.achievement_config, t.activity_config, t.teamScience_config);
    // With identity the icon is taken as it stands, with no folder added.
    addIcons("icons", std::identity{}, t.showbuff_config.sourcebuff);
    addIcons("equipment", equipIconPath, t.equip_config);
    addIcons("ranks", militaryRankIconPath, t.militaryrank_config);
    addIcons("enhancement", universeLabIconPath, t.mechaEnhance_config);
    addIcons("copies", universeLabIconPath, t.universecopies_config);
    addIcons("islands", std::identity{}, t.island_config);
    addIcons("arena", std::identity{}, t.pvpaward_config);
    for (const BuildingRow& row : t.building_config) {
        // Without an effect the image is inserted twice, which the set reduces to one entry.
        images["buildings"].insert({row.image, row.effect.empty() ? row.image : row.effect});
    }
    // Tasks and sciences borrow the buildings' icons, which are drawn from the buildings' models.
    addIcons("buildings", iconPath, t.building_config);
    // This has to come after both families are filled. The icons taken out are not lost, as they
    // are still checked among the buildings.
    std::erase_if(images["icons"], [&](const std::string& icon) { return images["buildings"].contains(icon); });
    for (const MechaRow& row : t.mecha_config) {
        images["mechas"].insert(row.picture);
    }
    return images;
}

// The parameter is the name of a family in imagesOf, so each family passes or fails as a test of
// its own.
class TableImages : public TableReferences, public testing::WithParamInterface<const char*> {};

TEST_P(TableImages, Exist) {
    const std::set<std::string> frames = keysOf("res/sheets", ".sheet", "frames");
    const auto images = imagesOf(tables);
    // A family that imagesOf does not fill makes at throw, so a mistyped name fails instead of
    // checking nothing.
    for (const std::string& image : images.at(GetParam())) {
        // An image may be a frame in one of the sheets or a file of its own, and either will do.
        EXPECT_TRUE(frames.contains(image) || resources.find(image)) << "no image " << image;
    }
}

// A family added to imagesOf must be listed here too, or its images are never checked. The last
// argument names each test after its family instead of a number.
INSTANTIATE_TEST_SUITE_P(, TableImages,
                         testing::Values("arena", "buildings", "copies", "enhancement", "equipment", "icons", "islands",
                                         "mechas", "ranks"),
                         [](const auto& family) { return std::string(family.param); });

} // namespace
} // namespace ironshoal
