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

INSTANTIATE_TEST_SUITE_P(Gallery, Entry, testing::ValuesIn(entryNames()), [](const auto& test) { return test.param; });

} // namespace
} // namespace ironshoal
