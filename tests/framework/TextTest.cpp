/*
 * Checks the texts a player reads and the small stores behind them: numbers, dates and captions in
 * each edition, lookup and filling of texts, stored keys, the version and the debug log. `Device`
 * gives a test an empty folder that serves as the resource root, so a test writes the files it
 * needs and then reads them through the ordinary functions. A living `LanguageTranform` decides
 * what `trans` and the plain number functions return, and `setLanguage` changes both together. The
 * `ShippedTexts` tests read the real resources beside the program instead.
 */
#include "base/Log.h"
#include "base/Resources.h"
#include "base/TempFolder.h"
#include "framework/Flags.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/Version.h"
#include "framework/debug/DebugCache.h"
#include "platform/KeyStore.h"
#include "platform/SystemManager.h"

#include <gtest/gtest.h>

#include <span>

namespace ironshoal {
namespace {

using display::trans;

TEST(Format, AmountsAreCutNotRounded) {
    // Three digits are kept and closing zeros dropped: 12345 is 12.345 thousand and gives 12.3k,
    // 10050 gives 10.0 and so 10k. 999999 stays 999k, since rounding would claim a full million.
    const std::pair<std::int64_t, const char*> cases[] = {{999, "999"},          {1000, "1k"},     {1050, "1.05k"},
                                                          {4100, "4.1k"},        {12345, "12.3k"}, {10050, "10k"},
                                                          {100000, "100k"},      {999999, "999k"}, {1500000, "1.5m"},
                                                          {1234567890, "1.23b"}, {-5, "-5"},       {-1500, "-1.5k"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(moneyFormat(amount), text);
    }
    EXPECT_EQ(thousandsFormat(-123456), "-123,456");
    EXPECT_EQ(thousandsFormat(1234567), "1,234,567");
}

// French groups with a narrow no-break space (written here as "_") and writes a decimal comma.
TEST(Format, EachEditionWritesNumbersItsOwnWay) {
    // `whole` feeds money and thousands; `decimal` feeds the other three. One row thus holds the
    // five expected strings for a pair of inputs.
    struct Case {
        std::int64_t whole;
        double decimal;
        const char* money;
        const char* thousands;
        const char* decimalText;
        const char* fixed;
        const char* percent;
    };
    const Case english[] = {{999, 8.5, "999", "999", "8.5", "8.5", "8.5%"},
                            {1234, 0.04, "1.23k", "1,234", "0.04", "0.0", "0.04%"},
                            {-2602000, -2.26, "-2.6m", "-2,602,000", "-2.26", "-2.3", "-2.26%"},
                            {1000000, 3, "1m", "1,000,000", "3", "3.0", "3%"}};
    const Case french[] = {{999, 8.5, "999", "999", "8,5", "8,5", "8,5_%"},
                           {1234, 0.04, "1,23k", "1_234", "0,04", "0,0", "0,04_%"},
                           {-2602000, -2.26, "-2,6m", "-2_602_000", "-2,26", "-2,3", "-2,26_%"},
                           {1000000, 3, "1m", "1_000_000", "3", "3,0", "3_%"}};
    const auto shown = [](std::string text) {
        // Replaces one space at a time until none is left. The space takes several bytes in UTF-8,
        // so its length is asked for rather than taken as 1.
        for (std::size_t at; (at = text.find("\u202F")) != std::string::npos;) {
            text.replace(at, std::string_view("\u202F").size(), "_");
        }
        return text;
    };
    for (const Edition edition : EDITIONS) {
        SCOPED_TRACE(editionCode(edition));
        const auto style = NumberStyle::of(edition);
        // French alone has its own table; every other edition must match the English one.
        for (const Case& expected : edition == Edition::French ? std::span(french) : std::span(english)) {
            EXPECT_EQ(shown(style.money(expected.whole)), expected.money);
            EXPECT_EQ(shown(style.thousands(expected.whole)), expected.thousands);
            EXPECT_EQ(shown(style.decimal(expected.decimal)), expected.decimalText);
            EXPECT_EQ(shown(style.fixed(expected.decimal, 1)), expected.fixed);
            EXPECT_EQ(shown(style.percent(expected.decimal)), expected.percent);
        }
    }
}

TEST(Format, EachEditionSetsTheColonOfACaptionItsOwnWay) {
    // The Chinese editions use the wide colon with no space after it; French puts a no-break space
    // before the colon so that the two cannot part at a line end.
    const std::pair<Edition, const char*> cases[] = {{Edition::SimplifiedChinese, "Glory：5"},
                                                     {Edition::TraditionalChinese, "Glory：5"},
                                                     {Edition::English, "Glory: 5"},
                                                     {Edition::French, "Glory\u00A0: 5"}};
    for (const auto& [edition, text] : cases) {
        EXPECT_EQ(labelFormat(edition, "Glory", "5"), text) << editionCode(edition);
    }
    EXPECT_EQ(labelFormat("Glory", "5"), "Glory: 5");
}

TEST(Format, DurationsAndDates) {
    // Two units at most are written: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and
    // the last two are dropped.
    for (const auto& [seconds, text] : {std::pair{59, "59s"}, {60, "1m0s"}, {3600, "1h0m"}, {90061, "1d1h"}}) {
        EXPECT_EQ(timeFormat(seconds), text);
    }
    // Hours are not turned into days: 360000 / 3600 gives 100.
    EXPECT_EQ(global_numberToTimeFormat(360000), "100:00:00");
    // 3725 seconds are 1:02:05; the flag leaves the seconds out and "-" replaces the colon.
    EXPECT_EQ(global_numberToTimeFormat(3725, "-", true), "01-02");
    const ManualClock eightHoursEast(0, 8 * SECONDS_PER_HOUR);
    // 309 seconds are 5 minutes and 9 seconds, and the minutes are all that shows of them.
    EXPECT_EQ(dataTimeFormat(ManualClock::DEFAULT_START + 309), "2027-03-10 18:05");
}

TEST(Format, WideCharactersAreNeverCutInHalf) {
    // A wide character counts as two, so this is 1 + 2 + 2.
    EXPECT_EQ(mlen("a机甲"), 5);
    // "a机" takes 3 of the 4; the one left is too little for the next character, which goes to the
    // rest whole.
    EXPECT_EQ(splitDisplayString("a机甲", 4).head, "a机");
    EXPECT_EQ(splitDisplayString("a机甲", 3).rest, "甲");
    EXPECT_EQ(splitDisplayString("a机甲", 0).head, "");
    // A flag is two characters as the wire counts them and one as a reader sees it.
    EXPECT_EQ(splitDisplayString("a\U0001F1EB\U0001F1F7b", 3).head, "a");
    // The flag counts 2 + 2, so 1 + 4 just holds it and "b" is left. With 3 it would have to be
    // split and is left out entirely.
    EXPECT_EQ(splitDisplayString("a\U0001F1EB\U0001F1F7b", 5).rest, "b");
}

// The order of the members matters: `resources` is built from the path of `folder`, which must
// therefore be declared first.
struct Device : testing::Test {
    void write(const std::string& path, std::string_view content) {
        // A failure here ends this helper and marks the test as failed, but the test itself runs
        // on.
        ASSERT_TRUE(writeFile(folder.path() + "/" + path, content));
    }

    TempFolder folder;
    Resources resources{{folder.path()}};
    Log log;
    Scope scope;
};

TEST_F(Device, TextsAreLookedUpAndFilled) {
    // Entry 1 is the word put before the number of a text that does not exist, as in "Texte 8"
    // below.
    write("res/text/a.json", R"({
"1": {"en": "Text ", "fr": "Texte "},
"7": {"en": "#2 {of} #1: \"#2\"", "fr": "sept"}
})");
    LanguageTranform language(Edition::English);
    // Arguments go in by number and not by position, and #2 is filled twice. Percent signs and
    // braces are ordinary characters.
    EXPECT_EQ(trans(7, "100%", 0), "0 {of} 100%: \"0\"");
    // "##7" means text 7. A place without an argument stays as it is written.
    EXPECT_EQ(trans("##7", 2.5), "#2 {of} 2.5: \"#2\"");
    // Strings that are not "##" followed by a number come back untouched, and their arguments are
    // ignored.
    for (const auto plain : {"", "7", "a ##7", "##x"}) {
        EXPECT_EQ(trans(plain, 1), plain);
    }

    int faults = 0;
    log.faulted.addEventListener(handler(&scope, [&] { ++faults; }));
    language.setLanguage(Edition::French);
    EXPECT_EQ(trans(7), "sept");
    EXPECT_EQ(trans(8), "Texte 8");
    // The missing text 8 is reported once; the lookups that succeed report nothing.
    EXPECT_EQ(faults, 1);
}

TEST_F(Device, NumbersFollowTheEditionOfTheTexts) {
    write("res/text/a.json", R"({
"7": {"en": "#1 of #2", "fr": "#1 sur #2"}
})");
    LanguageTranform language(Edition::English);
    EXPECT_EQ(trans(7, 2.5, thousandsFormat(2500)), "2.5 of 2,500");
    EXPECT_EQ(moneyFormat(1234), "1.23k");
    language.setLanguage(Edition::French);
    // The bare 2.5 gets its decimal comma from `trans` itself, while the second argument arrives
    // already formatted.
    EXPECT_EQ(trans(7, 2.5, thousandsFormat(2500)), "2,5 sur 2\u202F500");
    EXPECT_EQ(moneyFormat(1234), "1,23k");
}

TEST(ShippedTexts, APlaceOnTheMapIsWrittenOneWayInEveryText) {
    const Resources resources{{programFolder() + "/.."}};
    Log log;
    // These texts take the two coordinates as their first arguments; those in the next list take a
    // name and a level before them.
    const int placeOnly[] = {1101, 2040, 2389, 10092, 10094, 10095};
    const int afterNameAndLevel[] = {1116, 1147};
    for (const Edition edition : EDITIONS) {
        SCOPED_TRACE(editionCode(edition));
        LanguageTranform language(edition);
        for (const int id : placeOnly) {
            EXPECT_NE(trans(id, 12, 34).find("(12, 34)"), std::string::npos) << id << ": " << trans(id, 12, 34);
        }
        for (const int id : afterNameAndLevel) {
            EXPECT_NE(trans(id, "Reef", 5, 12, 34).find("(12, 34)"), std::string::npos) << id;
        }
    }
}

TEST(ShippedTexts, OneActionHasOneWordInEachEdition) {
    const Resources resources{{programFolder() + "/.."}};
    Log log;
    const std::vector<std::vector<int>> sameAction{
        {1172, 2089, 2106, 2304, 617007}, // claim
        {2034, 617015, 618025},           // mail a player
        {1187, 618026},                   // chat with a player
        {2211, 620002},                   // get diamonds
    };
    for (const Edition edition : EDITIONS) {
        SCOPED_TRACE(editionCode(edition));
        LanguageTranform language(edition);
        for (const auto& ids : sameAction) {
            for (const int id : ids) {
                // The first id of a row sets the wording the others must equal, compared within
                // one edition at a time.
                EXPECT_EQ(trans(id), trans(ids.front())) << id << " against " << ids.front();
            }
        }
    }
}

TEST_F(Device, KeysOutlastTheRunAndADamagedFile) {
    // Broken JSON counts as an empty store: "a" is gone, but a new key can still be written.
    write("keys.json", "{\"a\": ");
    // The store is a temporary and is gone by the end of this line, so `next` can know the value
    // only from the file.
    KeyStore(folder.path() + "/keys.json").set("b", "two\n'");
    const KeyStore next(folder.path() + "/keys.json");
    EXPECT_EQ(next.get("a"), "");
    EXPECT_EQ(next.get("b"), "two\n'");
}

TEST_F(Device, EditionFollowsTheLocaleAndVersionTheLastPackage) {
    EXPECT_EQ(SystemManager::editionOfLocale("zh_HK.UTF-8"), Edition::TraditionalChinese);
    EXPECT_EQ(SystemManager::editionOfLocale("zh_CN"), Edition::SimplifiedChinese);
    EXPECT_EQ(SystemManager::editionOfLocale("fr_CA"), Edition::French);
    // The language code has to match as a whole; "frr" merely begins with "fr" and falls back to
    // English.
    EXPECT_EQ(SystemManager::editionOfLocale("frr_DE"), Edition::English);
    EXPECT_EQ(getVersion(), "1.1.3");
    // Until this file exists the built-in version is reported. The line break at its end must not
    // become part of the version.
    write("src/version", "1.2.0\n");
    EXPECT_EQ(getVersion(), "1.2.0");
}

TEST_F(Device, LinesAreKeptOnlyInDebugMode) {
    // Holds the time still, so the stamp in the last check can be written out exactly.
    const ManualClock clock;
    Flags flags;
    const DebugCache cache;
    // In this test the macro writes a line to the debug cache and needs no condition. This one
    // comes before the flag is set and is not kept.
    ASSERT("unheard");
    flags.DEBUG_TAG = true;
    ASSERT("plain");
    ASSERT("careful", DEBUG_WARN);
    EXPECT_EQ(cache.getCache().size(), 2);
    ASSERT_EQ(cache.getCache(DEBUG_WARN).size(), 1);
    EXPECT_EQ(cache.getCache(DEBUG_WARN)[0].msg, "<span color='0' size='24'>[10:00:00]:</span>careful");
}

} // namespace
} // namespace ironshoal
