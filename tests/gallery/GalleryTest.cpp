#include "gallery/Gallery.h"

#include "framework/Registry.h"
#include "support/SceneQuery.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

std::string subjectOf(const std::string& entry) {
    return entry.substr(0, entry.find('_'));
}

std::vector<std::string> entryNames() {
    const auto names = std::views::keys(gallery::entries());
    return {names.begin(), names.end()};
}

TEST(Gallery, HasAnEntryForEveryRegisteredScreen) {
    const Driver game;
    for (const auto& screen : Registry::getInstance().getScreenNames()) {
        EXPECT_NE(std::ranges::count(entryNames(), screen, subjectOf), 0) << "no entry shows " << screen;
    }
}

using Entry = testing::TestWithParam<std::string>;

TEST_P(Entry, ShowsItsSubjectAndItsTextsFit) {
    // The longest texts meet the smallest screen.
    for (const auto& [edition, view] : {std::pair{Edition::French, SHORT_DESIGN},
                                        {Edition::English, TALL_DESIGN},
                                        {Edition::SimplifiedChinese, SHORT_DESIGN},
                                        {Edition::TraditionalChinese, TALL_DESIGN}}) {
        SCOPED_TRACE(editionCode(edition));
        Driver game({.edition = edition, .view = view, .sample = true});
        gallery::stage(game, GetParam());
        if (const auto subject = subjectOf(GetParam());
            std::ranges::count(Registry::getInstance().getScreenNames(), subject)) {
            EXPECT_TRUE(game.has(subject));
        }
        EXPECT_THAT(query::overflowingTexts(), testing::IsEmpty());
    }
}

/// The heights of the rows and panels that a target names, as an entry shows them at a screen height.
std::vector<float> heightsOf(const std::string& entry, std::string_view target, Size view) {
    Driver game({.edition = Edition::English, .view = view, .sample = true});
    gallery::stage(game, entry);
    std::vector<float> heights;
    for (const auto& node : game.findAll(target)) {
        heights.push_back(node->getSize().h);
    }
    return heights;
}

TEST(Gallery, RowsAndPanelsKeepTheirHeightOnATallScreen) {
    for (const auto& [entry, target] : {std::pair{"PvpWindow", "PvpFighterItem"},
                                        {"PlayerInfoWindow", "militaryRank_layout"},
                                        {"BattleDoubleExpWidnow", "showcase"},
                                        {"DailySignActivityWindow", "showcase"}}) {
        SCOPED_TRACE(entry);
        const auto heights = heightsOf(entry, target, SHORT_DESIGN);
        EXPECT_THAT(heights, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(heightsOf(entry, target, TALL_DESIGN), heights);
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, Entry, testing::ValuesIn(entryNames()), [](const auto& test) { return test.param; });

} // namespace
} // namespace ironshoal
