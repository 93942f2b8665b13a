/*
 * Drives lists, pages, check boxes, text fields, texts and layout files the way a player or a
 * screen would, and compares what is shown with what is reported. Touches go through the fixture,
 * which drags without lifting the finger, so a test releases it itself and then steps until the
 * widget has settled. Handlers write into vectors whose order and length matter as much as their
 * content. Vertical positions grow upwards, which is why a list at its top has a negative inner
 * position.
 */
#include "engine/EngineFixture.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Widgets = EngineFixture;

/// Twenty rows of 100 in a view of 500.
struct List : EngineFixture {
    // The members below are built before this body runs, so the handlers find their vectors ready.
    // A tap records the index the row had when it was added, even if rows are removed later.
    List() {
        list->setSize({600, 500});
        list->scrolled.addEventListener(handler(this, [this](ScrollEvent event) { events.push_back(event); }));
        for (int index = 0; index < 20; ++index) {
            list->addItem<Layout>(Size(600, 100))->onTap(handler(this, [this, index] { taps.push_back(index); }));
        }
    }

    Ref<ListView> list = scene->add<ListView>();
    std::vector<ScrollEvent> events;
    std::vector<int> taps;
};

TEST_F(List, ADragCancelsTheTapAndCoastsOn) {
    // The rows are 2000 high in a view of 500, so resting at the top means 500 - 2000 = -1500.
    EXPECT_EQ(list->getInnerPosition().y, -1500);
    // A height of 350 is 150 below the top of the view, which is row 1. The drag afterwards starts
    // on row 0 and must not add a tap; it moves the rows by 80, to -1420, and the speed at release
    // carries them on.
    tap({300, 350});
    dragTo({300, 410}, {300, 490}, 4);
    touches().release(0, {300, 490});
    EXPECT_EQ(list->getInnerPosition().y, -1420);
    step(200);
    EXPECT_GT(list->getInnerPosition().y, -1200);
    EXPECT_FALSE(list->hasActions());
    EXPECT_THAT(taps, ElementsAre(1));
}

TEST_F(List, BouncesBackFromItsEndAndSaysSoOnce) {
    list->setBounceEnabled(true);
    // Scrolling from code reports no event, so whatever is counted below comes from the drag.
    list->scrollToBottom();
    EXPECT_TRUE(events.empty());
    dragTo({300, 100}, {300, 300});
    EXPECT_GT(list->getInnerPosition().y, 50);
    touches().release(0, {300, 300});
    step(90);
    EXPECT_EQ(list->getInnerPosition().y, 0);
    EXPECT_EQ(std::ranges::count(events, ScrollEvent::BounceBottom), 1);

    // Without clearing, the event of the first bounce would satisfy the check on the wheel.
    events.clear();
    touches().wheel({300, 100}, -1);
    EXPECT_THAT(events, Contains(ScrollEvent::BounceBottom));
}

TEST_F(List, KeepsItsTopStillWhenItemsChangeAndHoldsStillWhenLocked) {
    const auto second = list->getItem(1);
    list->getItem(0)->setSize({600, 150});
    list->getItem(5)->removeFromParent();
    step();
    // Row 0 now takes 150 of the 500, which puts the next top at 350. The whole is 2000 + 50 - 100
    // = 1950 high.
    EXPECT_EQ(second->getWorldBox().top(), 350);
    EXPECT_EQ(list->getInnerContainerSize().h, 1950);

    list->setLocked(true);
    dragTo({300, 260}, {300, 340});
    touches().release(0, {300, 340});
    EXPECT_EQ(second->getWorldBox().top(), 350);

    // The lock stops the finger but not the code. The row lies below the view, so it is brought in
    // just far enough to rest on the lower edge.
    list->scrollIntoView(*list->getItem(10));
    EXPECT_EQ(list->getItem(10)->getWorldBox().y, 0);
}

TEST_F(Widgets, APageViewComesToRestOnAWholePage) {
    const auto pages = scene->add<PageView>();
    pages->setSize({600, 500});
    std::vector<int> turns;
    pages->turned.addEventListener(handler(this, [&](int page) { turns.push_back(page); }));
    pages->addPage(create<Node>());
    pages->addPage(create<Node>());
    // A swipe over a third of the width turns to page 1. The second has no page to go to, springs
    // back and reports page 1 again.
    for (int swipe = 0; swipe < 2; ++swipe) {
        dragTo({500, 100}, {300, 100});
        touches().release(0, {300, 100});
        step(30);
    }
    EXPECT_THAT(turns, ElementsAre(1, 1));
    EXPECT_EQ(pages->getInnerPosition().x, -600);
}

TEST_F(Widgets, ACheckBoxHandlerSeesTheOldStateAndCanVeto) {
    const auto box = scene->add<CheckBox>();
    box->setSize({40, 40});
    // The handler runs before the state flips: the first tap sees an unselected box and lets it
    // change, the second sees it selected and keeps it so. Without the veto two taps would cancel
    // out.
    box->onTap(handler(this, [&] {
        if (box->isSelected()) {
            box->veto();
        }
    }));
    tap({5, 5});
    tap({5, 5});
    EXPECT_TRUE(box->isSelected());
}

TEST_F(Widgets, ATextFieldCountsCharactersAndReportsOnlyThePlayersEdits) {
    using enum TextFieldEvent;
    const auto field = scene->add<TextField>();
    std::vector<TextFieldEvent> events;
    field->addEventListenerTextField(handler(this, [&](TextFieldEvent event) { events.push_back(event); }));
    field->setMaxLength(3);
    field->setString("é");
    tap({10, 10});
    field->setComposition("zhong");
    // The line feed is dropped and the last character finds no room, as the limit counts
    // characters and not bytes. One call gives one Insert, however many characters it brings;
    // setString and setComposition give none.
    field->insertText("中\n文字");
    EXPECT_EQ(field->getString(), "é中文");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "é中");
    tap({500, 500});
    EXPECT_THAT(events, ElementsAre(Attach, Insert, DeleteBackward, Detach));
}

/// What a field shows: its text and what is being composed after it.
std::string shownText(const Node& field) {
    // Searches depth first and stops at the first Text among the direct children, even an empty
    // one; deeper down, an empty result lets the search go on.
    for (const auto& child : field.getChildren()) {
        if (const auto text = std::dynamic_pointer_cast<Text>(child)) {
            return text->getString();
        }
        if (std::string shown = shownText(*child); !shown.empty()) {
            return shown;
        }
    }
    return "";
}

TEST_F(Widgets, ATextFieldsLimitTakesAFlagOrAFamilyWholeOrNotAtAll) {
    constexpr std::string_view FLAG = "\U0001F1EB\U0001F1F7";
    constexpr std::string_view FAMILY = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // The limit of 4 counts code points: a flag is 2, the family 5, a thumb with its skin tone 2.
    // So "ab" and a flag just fit, while "abc" and a flag would make 5 and the flag is left out
    // whole.
    const struct {
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {{"abc", std::string(FLAG)}, "abc"},
        {{"ab", std::string(FLAG)}, "ab" + std::string(FLAG)},
        // The second half of a flag that comes by itself takes the first with it when there is no room for both.
        {{"abc", "\U0001F1EB", "\U0001F1F7"}, "abc"},
        {{"a", std::string(FAMILY)}, "a"},
        {{"a\U0001F44D", "\U0001F3FD"}, "a\U0001F44D\U0001F3FD"},
        {{"abc", "\U0001F44D\U0001F3FD"}, "abc"},
        {{"1", "\uFE0F\u20E3", "2\uFE0F\u20E3"}, "1\uFE0F\u20E3"},
    };
    for (const auto& [typed, kept] : cases) {
        const auto field = scene->add<TextField>();
        field->setMaxLength(4);
        for (const auto& text : typed) {
            field->insertText(text);
        }
        EXPECT_EQ(field->getString(), kept) << fmt::format("{}", fmt::join(typed, " + "));
    }
    const auto field = scene->add<TextField>();
    field->setString("ok" + std::string(FLAG));
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "ok");
    // What is being composed goes when its text comes, also where the limit leaves no room for that text.
    field->setMaxLength(2);
    field->setComposition("zhong");
    field->insertText("中");
    EXPECT_EQ(shownText(*field), "ok");
}

TEST_F(Widgets, LinesBreakAtWordsAndNeverBeforeClosingPunctuation) {
    // Room is given as a sample text and measured in the same font, so the expectations do not
    // depend on widths in pixels. The length is in bytes, as substr needs it.
    const auto firstLine = [this](std::string_view text, std::string_view room) {
        return text.substr(0, engine.font.firstLine(text, {}, engine.font.measure(room, {})).length);
    };
    EXPECT_EQ(firstLine("iron shoal base", "iron shoal b"), "iron shoal");
    EXPECT_EQ(firstLine("ironshoal", "iron"), "iron");
    // Even without any room a line takes one character, or breaking a text into lines would make
    // no progress.
    EXPECT_EQ(firstLine("ironshoal", ""), "i");
    // The mark must not open a line, so the word before it moves down too, although it would have
    // fitted.
    EXPECT_EQ(firstLine("en avant !", "en avant"), "en");
    EXPECT_EQ(firstLine("建造基地。", "建造基地"), "建造基");
    // The parts of a joined emoji and a skin tone stay with the emoji.
    EXPECT_EQ(firstLine("go 👨\u200D👩", "go 👨"), "go");
    EXPECT_EQ(firstLine("go 👋🏽\uFE0F!", "go 👋!"), "go 👋🏽\uFE0F!");
    // Nor are a flag's two halves parted, at a break or in a word too long for the line.
    EXPECT_EQ(firstLine("🇫🇷🇩🇪", "🇫🇷🇩"), "🇫🇷");
    EXPECT_EQ(firstLine("a🇫🇷", "a🇫"), "a");
    EXPECT_EQ(firstLine("🇫🇷", ""), "🇫🇷");
}

TEST_F(Widgets, ATextShrinksToFitAndKnowsWhenItCannot) {
    const auto text = create<Text>("Construction");
    const float natural = text->getSize().w;
    text->setMaxWidth(natural * 0.8F);
    EXPECT_LE(text->getSize().w, natural * 0.8F);
    EXPECT_FALSE(text->overflows());
    // Shrinking has a floor: 0.8 of the natural width can be reached, 0.3 cannot, and then the
    // text says so.
    text->setMaxWidth(natural * 0.3F);
    EXPECT_TRUE(text->overflows());
}

TEST_F(Widgets, LayoutsPinStyleTranslateAndRefuseUnknownKeys) {
    // ASSERT_TRUE returns from this lambda alone; the test itself runs on after a failed write.
    const auto write = [this](const std::string& path, std::string_view content) {
        ASSERT_TRUE(writeFile(folder.path() + "/" + path, content));
    };
    write("res/styles/test.json", R"({"testNote": {"type": "Text", "fontSize": 30, "top": 10}})");
    write("res/good.json", R"({"children": [
        {"name": "panel", "left": 10, "right": 30, "top": 100, "height": 200, "children": [
            {"name": "note", "style": "testNote", "text": "##7", "right": 20}]}]})");
    write("res/bad.json", R"({"children": [{"hieght": 3}]})");
    // The brackets show which text went through the translator.
    engine.layouts.setTranslator(handler(this, [](std::string_view text) { return "<" + std::string(text) + ">"; }));

    const auto root = engine.layouts.load("res/good.json");
    // The screen is 640 by 960: the width is 640 - 10 - 30 = 600 and the lower edge 960 - 100 -
    // 200 = 660. The note's right edge is then 610 - 20 = 590 and its top 860 - 10 = 850, also
    // after a longer text has widened it to the left.
    EXPECT_EQ(root->getChild("panel")->getWorldBox(), Rect(10, 660, 600, 200));
    const auto note = root->getChild<Text>("panel/note");
    EXPECT_EQ(note->getString(), "<##7>");
    note->setString("a good deal longer");
    EXPECT_FLOAT_EQ(note->getWorldBox().right(), 590);
    EXPECT_FLOAT_EQ(note->getWorldBox().top(), 850);

    engine.layouts.load("res/bad.json");
    // Exactly one fault also proves that the good layout raised none.
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("hieght")));
}

} // namespace
} // namespace ironshoal
