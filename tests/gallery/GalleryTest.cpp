/*
 * Plays the gallery's entries and checks what they put on screen. The parameterised suite takes
 * every entry through four pairings of edition and screen size and looks at its texts; further
 * tests pick entries by name and compare them across screen heights, editions or pictures of the
 * same fact. Each playing gets a new Driver, which `gallery::stage` brings to the picture before
 * nodes are queried. Helpers that build their own Driver hand back plain values, because the
 * Driver ends with them.
 */
#include "gallery/Gallery.h"
#include "gallery/Placeholders.h"

#include "engine/Layout.h"
#include "engine/Text.h"
#include "framework/Registry.h"
#include "support/SceneQuery.h"
#include "support/StagedFight.h"
#include "uiscript/scene/fight/baseFightSprite.h"

#include <gmock/gmock.h>

#include <regex>

namespace ironshoal {
namespace {

// Without an underscore `find` gives npos and `substr` keeps the whole name, so "PvpWindow" and
// "PvpWindow_ranking" both yield "PvpWindow". A class name must therefore hold no underscore
// itself.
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
        // `subjectOf` is applied to each entry name before comparing, so "BuildBaseWindow_details"
        // alone is enough to cover "BuildBaseWindow".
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
        // An entry whose name does not begin with a registered screen skips the check for its
        // presence; the text checks still run.
        if (const auto subject = subjectOf(GetParam());
            std::ranges::count(Registry::getInstance().getScreenNames(), subject)) {
            EXPECT_TRUE(game.has(subject));
        }
        EXPECT_THAT(query::overflowingTexts(), testing::IsEmpty());
        EXPECT_THAT(gallery::placeholderTexts(game), testing::IsEmpty());
        EXPECT_THAT(query::partlyHiddenTexts(), testing::IsEmpty());
        // A toast lies over whatever stands in the middle of the screen: a picture waits for it to fade.
        if (subjectOf(GetParam()) != "ScrollScreenMsg") {
            EXPECT_FALSE(game.has("ScrollScreenMsg"));
        }
        // The debug console shows the log, words of no edition.
        if (edition == Edition::French && subjectOf(GetParam()) != "DebugUI") {
            EXPECT_THAT(gallery::unspacedPunctuation(game), testing::IsEmpty());
        }
    }
}

/// The boxes, on screen, of the rows and panels that a target names, as an entry shows them at a screen height.
std::vector<Rect> boxesOf(const std::string& entry, std::string_view target, Size view) {
    Driver game({.edition = Edition::English, .view = view, .sample = true});
    gallery::stage(game, entry);
    std::vector<Rect> boxes;
    for (const auto& node : game.findAll(target)) {
        boxes.push_back(node->getWorldBox());
    }
    return boxes;
}

std::vector<float> heightsOf(const std::string& entry, std::string_view target, Size view) {
    std::vector<float> heights;
    for (const Rect& box : boxesOf(entry, target, view)) {
        heights.push_back(box.h);
    }
    return heights;
}

TEST(Gallery, RowsAndPanelsKeepTheirHeightOnATallScreen) {
    for (const auto& [entry, target] : {std::pair{"PvpWindow", "PvpFighterItem"},
                                        {"PlayerInfoWindow", "militaryRank_layout"},
                                        {"BattleDoubleExpWidnow", "BonusGainRow"},
                                        {"DailySignActivityWindow", "BonusGainRow"}}) {
        SCOPED_TRACE(entry);
        const auto heights = heightsOf(entry, target, SHORT_DESIGN);
        // Two empty lists would compare equal, so a target that finds nothing has to fail here.
        EXPECT_THAT(heights, testing::Not(testing::IsEmpty()));
        // Whole lists are compared, in the order found: a row more or less fails just as a changed
        // height does.
        EXPECT_EQ(heightsOf(entry, target, TALL_DESIGN), heights);
    }
}

/// How far above the screen's foot the lowest of those rows ends.
float footOfRows(const std::string& entry, std::string_view target, Size view) {
    const auto boxes = boxesOf(entry, target, view);
    // This records a failure but does not leave the function, so the empty case needs its own
    // answer below: `std::ranges::min` requires a non-empty range.
    EXPECT_THAT(boxes, testing::Not(testing::IsEmpty()));
    // `y` is a box's lower edge, measured upwards, so the smallest belongs to the lowest row:
    // edges at 340, 220 and 100 give 100.
    return boxes.empty() ? 0 : std::ranges::min(boxes, {}, &Rect::y).y;
}

TEST(Gallery, RowsThatFitLeaveNoWiderBandOnATallScreen) {
    // These windows' rows fit at either height, so the tall screen's room goes to their head, not under the rows.
    for (const auto& [entry, target] : {std::pair{"GrowActivityWindow", "GrowActivityItem"},
                                        {"DiamondGrowActivityWindow", "GrowActivityItem"},
                                        {"BattleActivityWindow", "BattleStarAwardItem"},
                                        {"AccumulatedRechargeActivityWindow", "RechargeAwardItem"},
                                        {"BuildBaseWindow", "ProductCostView/column"},
                                        {"BuildSourceWindow_rising", "ProductCostView/column"},
                                        // Under a showcase of few rows, the time left stands as far over the button.
                                        {"DailySignActivityWindow", "desc_panel"},
                                        {"DailySignActivityWindow_signed", "desc_panel"},
                                        {"BattleDoubleExpWidnow", "desc_panel"},
                                        {"DiscountsActivityWindow", "desc_panel"}}) {
        SCOPED_TRACE(entry);
        // Each call plays the entry anew. Feet at 120 and 121 pass, while 120 and 122 fail.
        EXPECT_NEAR(footOfRows(entry, target, TALL_DESIGN), footOfRows(entry, target, SHORT_DESIGN), 1);
    }
}

TEST(Gallery, AShowcasesEmblemIsAlikeInEveryEditionAndItsLinesKeepOffTheFrame) {
    // The gold frame's border and a little air.
    constexpr float FRAME_MARGIN = 16;
    for (const char* entry : {"DiscountsActivityWindow", "DailySignActivityWindow", "BattleDoubleExpWidnow"}) {
        for (const Size view : {SHORT_DESIGN, TALL_DESIGN}) {
            // Starts empty for each view, so emblems are compared between editions but not between
            // screen heights.
            std::optional<Rect> first;
            for (const Edition edition : EDITIONS) {
                SCOPED_TRACE(fmt::format("{} {} {}", entry, view.h, editionCode(edition)));
                Driver game({.edition = edition, .view = view, .sample = true});
                gallery::stage(game, entry);
                const Rect emblem = game.find("showcase/emblem")->getWorldBox();
                // The first edition has nothing to meet and is compared with itself; each later
                // one meets the edition just before it, as `first` is overwritten every time
                // round.
                EXPECT_EQ(emblem, first.value_or(emblem));
                first = emblem;
                // With the showcase's right edge at 600, a line may reach 584 and no further.
                const float edge = game.find("showcase")->getWorldBox().right() - FRAME_MARGIN;
                for (const char* lines : {"showcase/label_heading", "showcase/label_progress"}) {
                    EXPECT_LE(game.find(lines)->getWorldBox().right(), edge) << lines;
                }
            }
        }
    }
}

/// The day of the sign-in row that shows a mark ("btn_sign", "stamp", "label_tomorrow"); 0 when no row shows it.
int dayMarked(const Driver& game, std::string_view mark) {
    for (const auto& row : game.findAll("DailyAwardComponent")) {
        if (!query::matching(row, mark).empty()) {
            // Drops the four characters of "Day " and reads the rest, so "Day 12" gives 12. This
            // ties the function to the English edition. A row with the mark must also hold a
            // "label_day" with a text, since `front` needs a non-empty list.
            return std::stoi(query::textsBelow(query::matching(row, "label_day").front()).front().substr(4));
        }
    }
    return 0;
}

TEST(Gallery, TheSignInPicturesFollowTheSampleBasesOwnDays) {
    int today = 0;
    {
        Driver game({.edition = Edition::English, .sample = true});
        gallery::stage(game, "DailyAwardWindows_signIn");
        today = dayMarked(game, "btn_sign");
        // Also rules out 0, which is the answer for a mark that no row shows.
        EXPECT_GT(today, 1);
        EXPECT_EQ(dayMarked(game, "label_tomorrow"), today + 1);
    }
    {
        Driver game({.edition = Edition::English, .sample = true});
        gallery::stage(game, "DailyAwardWindows_signed");
        // The stamp must lie on the day whose row held the button before signing: with today at 5,
        // the stamp is on 5 and "label_tomorrow" on 6.
        EXPECT_EQ(dayMarked(game, "stamp"), today);
        EXPECT_EQ(dayMarked(game, "label_tomorrow"), today + 1);
    }
    Driver game({.edition = Edition::English, .sample = true});
    gallery::stage(game, "DailySignActivityWindow_signed");
    EXPECT_EQ(game.textOf("showcase/label_heading"), "Day " + std::to_string(today + 1));
}

/// What one picture says of a thing of the sample base.
using Reading = std::function<std::string(const Driver&)>;

Reading textAt(std::string target) {
    // The target is captured by value, because the Reading is called after this function has
    // returned.
    return [target](const Driver& game) { return game.textOf(target); };
}

/// Some fields of the row that names a thing, joined by blanks.
Reading rowNaming(std::string row, std::string name, std::vector<std::string> fields) {
    return [=](const Driver& game) {
        for (const auto& node : game.findAll(row)) {
            // A text must equal the name in full; one that merely contains it does not pick the
            // row.
            if (std::ranges::count(query::textsBelow(node), name) == 0) {
                continue;
            }
            std::vector<std::string> said;
            // The order of `fields` sets the order of the words, whatever their order in the row.
            // Rows of different classes can thus give the same reading, as the two price lists
            // below rely on.
            for (const auto& field : fields) {
                for (const auto& match : query::matching(node, field)) {
                    std::ranges::copy(query::textsBelow(match), std::back_inserter(said));
                }
            }
            return fmt::format("{}", fmt::join(said, " "));
        }
        return "no " + row + " names " + name;
    };
}

/// The highest "VIP n" that the texts on screen name.
std::string highestVip(const Driver& game) {
    static const std::regex VIP{"VIP ([0-9]+)"};
    // Starts below 0 so that "VIP 0" counts as found; without a match the answer is "VIP -1".
    int highest = -1;
    for (const auto& text : game.texts()) {
        for (auto found = std::sregex_iterator(text.begin(), text.end(), VIP); found != std::sregex_iterator();
             ++found) {
            // Compared as numbers, so that 12 beats 9, which it would not as text.
            highest = std::max(highest, std::stoi((*found)[1]));
        }
    }
    return "VIP " + std::to_string(highest);
}

TEST(Gallery, EveryPictureSaysAlikeWhatItShowsOfTheSampleBase) {
    const Reading level = textAt("TopbarView/level_label");
    const Reading vipLevel = textAt("TopbarView/vip_label");
    const Reading dawnFleet = rowNaming("teamJoinListItem", "Dawn Fleet", {"label_members", "label_power"});
    // Each fact lists the entries that show it, with a Reading fitted to each entry's own nodes.
    // It takes two entries or more to compare anything.
    const std::pair<const char*, std::vector<std::pair<const char*, Reading>>> facts[] = {
        {"the commander's level", {{"MainScene", level}, {"CityView", level}, {"OpenSystemPopwindow", level}}},
        {"the VIP level", {{"MainScene", vipLevel}, {"VipWindow", textAt("head/btn_vip")}}},
        {"the last VIP level", {{"HelpsystemWindow", highestVip}, {"VipWindow_top", textAt("head/btn_vip")}}},
        {"an alliance's members and power", {{"teamJoinWindow", dawnFleet}, {"teamJoinWindow_search", dawnFleet}}},
        {"a price before and in the sale",
         {{"DiscountsActivityWindow", rowNaming("BonusGainRow", "Medium Supplies", {"label_before", "label_after"})},
          {"propMainWindow_discount",
           rowNaming("propShopItem", "Medium Supplies", {"label_price", "discount/label_real"})}}},
    };
    for (const auto& [fact, sayings] : facts) {
        std::optional<std::string> first;
        for (const auto& [entry, read] : sayings) {
            Driver game({.edition = Edition::English, .sample = true});
            gallery::stage(game, entry);
            const std::string said = read(game);
            EXPECT_EQ(said, first.value_or(said)) << fact << " in " << entry << " and " << sayings.front().first;
            first = said;
        }
    }
}

/// The stars that the server gives a victory: one, and one more for each of its losses' limits that it kept within.
int starsForLosses(int fallen, int fielded) {
    constexpr int LOSS_LIMITS[] = {45, 15};
    // Multiplying across keeps to whole numbers, where an integer division would round. The limits
    // are inclusive: of 100 fielded, 15 fallen give 1 + 2 = 3 stars, 30 give 2, and 46 give 1.
    return 1 + static_cast<int>(
                   std::ranges::count_if(LOSS_LIMITS, [&](int percent) { return fallen * 100 <= fielded * percent; }));
}

TEST(Gallery, AVictoryHasBeatenEveryEnemyStackAndWearsTheStarsOfItsLosses) {
    for (const char* entry : {"fighterVictoryView", "fighterVictoryView_noAward"}) {
        SCOPED_TRACE(entry);
        Driver game({.edition = Edition::English, .sample = true});
        gallery::stage(game, entry);
        EXPECT_TRUE(game.has("fighterVictoryView"));
        EXPECT_EQ(game.findAll("fightRightSprite").size(), 0);
        EXPECT_FALSE(game.shows("Round 1 /"));

        constexpr int STACK = 100;
        // Each place on the staged left side that converts to true stands for STACK fighters, so
        // five field 500.
        const int fielded = STACK * static_cast<int>(std::ranges::count_if(StagedFight{}.left, std::identity()));
        int standing = 0;
        for (const auto& node : game.findAll("fightLeftSprite")) {
            standing += std::stoi(static_cast<const fighterSprite&>(*node).getCountBadge().count->getString());
        }
        // With 500 fielded and 420 standing, 80 have fallen: 80 * 100 = 8000 is within 500 * 45 =
        // 22500 but over 500 * 15 = 7500, so two stars are expected.
        EXPECT_EQ(game.findAll("filledStar").size(), starsForLosses(fielded - standing, fielded))
            << standing << " of " << fielded << " standing";
    }
}

/// The plate behind the first place of the ranking that an entry shows: the strip of that name, or the row whose place
/// reads 1.
std::pair<std::string, Rect> firstPlaceOf(const std::string& entry, std::string_view target) {
    Driver game({.edition = Edition::English, .sample = true});
    gallery::stage(game, entry);
    for (const auto& node : game.findAll(target)) {
        // May be null when the node has no such label; the cast below then gives null too, and
        // only the node's name can match.
        const auto place = node->findDescendant("label_place");
        const auto* text = dynamic_cast<const Text*>(place.get());
        if (node->getName() == target || (text && text->getString() == "1")) {
            // A node that is no Layout, or that has no background, yields an empty file name,
            // which the caller must tell from a real plate.
            const auto* row = dynamic_cast<const Layout*>(node.get());
            const SpriteFrame plate = row ? row->getBackGroundImage() : SpriteFrame{};
            // The rectangle goes with the file because one texture can hold several frames.
            return {plate ? plate.texture->file : "", plate.rect};
        }
    }
    ADD_FAILURE() << "no first place in " << entry;
    return {};
}

TEST(Gallery, EveryRankingGivesFirstPlaceTheSamePlate) {
    const auto gold = firstPlaceOf("rankMainWindow", "rankItem");
    // Ends the test here, since an empty plate would equal the empty plate of another ranking.
    ASSERT_FALSE(gold.first.empty());
    for (const auto& [entry, target] : {std::pair{"PvpWindow_ranking", "PvpRankItem"},
                                        {"HonorWindow_ranking", "HonourRankItem"},
                                        {"BuffShowWindow_ranking", "rank_1"}}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(firstPlaceOf(entry, target), gold);
    }
}

// GoogleTest calls `entryNames` only once `main` has begun, after the entries' static initializers
// have filled the map. Test names may hold only letters, digits and underscores, which the names
// given to SHOT meet, being parts of C++ identifiers.
INSTANTIATE_TEST_SUITE_P(Gallery, Entry, testing::ValuesIn(entryNames()), [](const auto& test) { return test.param; });

} // namespace
} // namespace ironshoal
