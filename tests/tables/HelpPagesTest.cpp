/*
 * Checks how help rows are joined into page text, and that each topic has rows of the same form in
 * every edition.
 */
#include "app/config/HelpPages.h"

#include "base/Resources.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

TEST(HelpPages, ARowFillsEveryPlaceOfItsTemplateAndIsNotSearchedItself) {
    // The inserted word contains the word it replaces, so searching the output again would spoil
    // it.
    const std::vector<HelpRow> rows{{"<p>change, change</p>", "exchange"}, {"", "<img src=change.png/>"}};
    regUtils builder;
    EXPECT_EQ(builder.regConfig(rows), "\n<p>exchange, exchange</p>\n<img src=change.png/>");
    builder.headReg("|");
    EXPECT_EQ(builder.regConfig({{"", "a"}, {"", "b"}}), "|a|b");
}

TEST(HelpPages, EveryEditionHasEveryTopicInTheSameForm) {
    const Resources resources{{programFolder() + "/.."}};
    for (const HelpTopic topic : HELP_TOPICS) {
        const std::vector<HelpRow> english = loadHelpTopic(resources, Edition::English, topic);
        ASSERT_FALSE(english.empty());
        for (const Edition edition : EDITIONS) {
            const std::vector<HelpRow> rows = loadHelpTopic(resources, edition, topic);
            // Only reg is compared, row by row, so the rest may differ but a missing or extra row
            // fails.
            EXPECT_TRUE(std::ranges::equal(rows, english, {}, &HelpRow::reg, &HelpRow::reg)) << editionCode(edition);
        }
    }
}

} // namespace
} // namespace ironshoal
