/*
 * Checks how marked-up text becomes a row of child nodes: wrapping, line limits, alignment,
 * styles, images, links and the scrolling area around a label. `layOut` builds a label in the
 * scene and lays it out at once, and `pieces` reads back the string of each child in order. Widths
 * are measured with the same font as the label, so the cases depend on which words fit and not on
 * fixed pixel counts. Changes made later take effect on the next frame or through
 * `updataViewRightNow()`.
 */
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/LabelArea.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;

struct RichText : testing::Test {
    Ref<LabelElement> layOut(std::string markup, float width = LabelElement::UNBOUNDED_WIDTH) {
        const auto label = create<LabelElement>(std::move(markup), 25, COLOR_GRAY, cssstyle::alter);
        label->setDimentWidth(width);
        label->setPosition({320, 500});
        addSceneChild(label, 0);
        // Lays the label out without waiting for a frame, so callers can read its children
        // straight away.
        label->updataViewRightNow();
        return label;
    }

    static Ref<Text> piece(const Ref<LabelElement>& label, std::size_t index) {
        // `at` throws on an index past the end, and the cast gives null for a child that is no
        // Text, such as an image.
        return std::dynamic_pointer_cast<Text>(label->getChildren().at(index));
    }

    // For labels made of text alone, because the string of each child is read without a check.
    static std::vector<std::string> pieces(const Ref<LabelElement>& label) {
        std::vector<std::string> strings;
        for (std::size_t index = 0; index < label->getChildren().size(); ++index) {
            strings.push_back(piece(label, index)->getString());
        }
        return strings;
    }

    // Uses size 25, the size `layOut` gives its labels; a span of another size needs its own
    // measure.
    static float widthOf(std::string_view text) { return Font::getInstance().measure(text, {25}); }

    Driver game;
};

TEST_F(RichText, ChangesWaitForTheNextFrameAndUnchangedTextIsKept) {
    const auto label = layOut("one");
    label->setString("one\nand two");
    label->setLeading(10);
    // Both setters have run, yet the old piece stands until the next step.
    EXPECT_THAT(pieces(label), ElementsAre("one"));
    game.step();
    EXPECT_FLOAT_EQ(label->getSize().w, widthOf("one"));
    EXPECT_FLOAT_EQ(label->getSize().h, 80);

    const auto first = piece(label, 0);
    label->setString("one\nand two");
    game.step();
    // Compares the nodes themselves: setting an equal string must not rebuild the children.
    EXPECT_EQ(piece(label, 0), first);
}

TEST_F(RichText, WrapsAtWordsAndThenAtCharacters) {
    // The second span fits a line of its own exactly, so it moves down whole instead of breaking
    // between its two words.
    EXPECT_THAT(pieces(layOut("oil and <span size=25>metal mines</span>", widthOf("metal mines") + 1)),
                ElementsAre("oil and ", "metal mines"));
    EXPECT_THAT(pieces(layOut("基地中心升级", widthOf("基地中心") + 1)), ElementsAre("基地中心", "升级"));
    // Four characters fit, but the full stop may not begin a line. The last character goes down
    // with it, and they stay two pieces because they come from different spans.
    EXPECT_THAT(pieces(layOut("<span size=25>基地中心</span>。", widthOf("基地中心") + 1)),
                ElementsAre("基地中", "心", "。"));
    // No character fits a width of 1, nor a negative one, yet each line still takes one character,
    // so the layout comes to an end.
    EXPECT_THAT(pieces(layOut("ab级", 1)), ElementsAre("a", "b", "级"));
    EXPECT_THAT(pieces(layOut("ab", -5)), ElementsAre("a", "b"));
}

TEST_F(RichText, ALimitOfLinesEndsTheLastAtAWordWithAnEllipsis) {
    const auto limited = [&](std::string markup, float width) {
        const auto label = layOut(std::move(markup), width);
        label->setLineLimit(1);
        // `layOut` has already arranged the label without a limit, so the limit needs a second
        // pass.
        label->updataViewRightNow();
        EXPECT_EQ(label->getSize().h, layOut("one line")->getSize().h);
        EXPECT_LE(label->getSize().w, width);
        return pieces(label);
    };
    const float room = widthOf("[World] Our alliance");
    EXPECT_THAT(limited("<span color='f0d646'>[World] </span>Our alliance", room + 1),
                ElementsAre("[World] ", "Our alliance"));
    // The mark needs the room of the last word, which gives way.
    EXPECT_THAT(limited("<span color='f0d646'>[World] </span>Our alliance has room", room + 1),
                ElementsAre("[World] ", "Our…"));
    // The room is measured with the mark included, so here no further word has to give way.
    EXPECT_THAT(limited("[World] Our alliance has room", widthOf("[World] Our alliance…") + 1),
                ElementsAre("[World] Our alliance…"));
    EXPECT_THAT(limited("有情况就把战报发给我", widthOf("有情况就把…") + 1), ElementsAre("有情况就把…"));
    // A word wider than the whole line shows as much of its start as fits, rather than nothing at all.
    EXPECT_THAT(limited("<span color='f0d646'>[World] </span>" + std::string(80, 'a'), room + 1),
                ElementsAre("[World] ", testing::AllOf(testing::StartsWith("aaaaa"), testing::EndsWith("…"))));
    // The same text without a span breaks before the space, so the space opens the second piece;
    // above, it closed the first.
    EXPECT_THAT(limited("[World] " + std::string(80, 'a'), room + 1),
                ElementsAre("[World]", testing::AllOf(testing::StartsWith(" aaaaa"), testing::EndsWith("…"))));
}

TEST_F(RichText, AParagraphAlignsItsOwnLinesOnly) {
    const auto label = layOut("a<p align='2'>b</p>c", 580);
    label->setHorType(ALIGN_CENTER);
    label->updataViewRightNow();
    // An aligned label takes the full 580 rather than the width of its text, which puts the centre
    // at 290.
    EXPECT_EQ(label->getSize().w, 580);
    EXPECT_NEAR(piece(label, 0)->getBoundingBox().center().x, 290, 0.01);
    EXPECT_NEAR(piece(label, 1)->getBoundingBox().right(), 580, 0.01);
    EXPECT_NEAR(piece(label, 2)->getBoundingBox().center().x, 290, 0.01);
    // Heights grow upwards, so the paragraph's line lies above the one that follows it.
    EXPECT_GT(piece(label, 1)->getPosition().y, piece(label, 2)->getPosition().y);
}

TEST_F(RichText, AClassWinsOverTheSpansOwnAttributes) {
    // A class shuts out the span's own size and color even where it sets neither: 'white' leaves
    // the label's 25 in place of 10, and 'title' leaves the gray. Sizes of zero or less fall back
    // to 25, and huge ones stop at 200.
    const std::tuple<const char*, float, Color> cases[] = {
        {"class='red_32' size=10 color=00ff00", 32, COLOR_RED},
        {"class='white' size=10", 25, COLOR_WHITE},
        {"class='title' color=00ff00", 25, COLOR_GRAY},
        {"size=10 color=00ff00", 10, {0, 255, 0}},
        {"size=0", 25, COLOR_GRAY},
        {"size=-4", 25, COLOR_GRAY},
        {"size=1e30", 200, COLOR_GRAY},
    };
    for (const auto& [attributes, size, color] : cases) {
        const auto text = piece(layOut(std::string("<span ") + attributes + ">a</span>"), 0);
        EXPECT_EQ(text->getFontSize(), size) << attributes;
        EXPECT_EQ(text->getColor(), color) << attributes;
    }
}

TEST_F(RichText, ImagesRaiseTheirLineOrSitInItsMiddle) {
    // This image is taller than the text and sets the line height to 44. The next one leaves the
    // line at 25 and is centred at 12.5.
    EXPECT_EQ(layOut("a<img src='checkbox_on.png'/>")->getSize().h, 44);
    const auto label = layOut("<img src='progress_exp.png'/>");
    EXPECT_EQ(label->getSize().h, 25);
    EXPECT_FLOAT_EQ(label->getChildren().at(0)->getBoundingBox().center().y, 12.5);

    EXPECT_EQ(layOut("<img imgtype=0 src='res/images/player_filter01.png'/>")->getChildren().size(), 1);
    // The path would lead to the same picture, but one that steps upwards with ".." is refused and
    // yields no child.
    EXPECT_TRUE(layOut("<img imgtype=0 src='res/../res/images/player_filter01.png'/>")->getChildren().empty());
}

TEST_F(RichText, EveryLineOfALinkReportsIt) {
    // The width ends inside "report", so the link is split over two lines. Three pieces are tapped
    // and the two linked ones report.
    const auto label = layOut("see <event e='7,3'>the report</event>", widthOf("see the re"));
    std::vector<std::string> tapped;
    label->addLinkEventListener(handler(&game, [&](const std::string& link, TouchEventType phase) {
        // A tap passes through several phases; counting the last one gives one entry for each tap.
        if (phase == TouchEventType::ended) {
            tapped.push_back(link);
        }
    }));
    ASSERT_THAT(pieces(label), ElementsAre("see ", "the", "report"));
    for (const auto& part : label->getChildren()) {
        game.tapAt(part->getWorldBox().center());
    }
    EXPECT_THAT(tapped, ElementsAre("7,3", "7,3"));
}

TEST_F(RichText, AnAreaAlignsAShortTextAndScrollsALongOneFromItsTop) {
    const auto area = create<LabelArea>("short", Size(300, 100), 25);
    addSceneChild(area, 0);
    game.step();
    // Fetched once and used to the end, so the area must keep this label when its string changes.
    const auto label = area->getInnerContainer()->getChildren().at(0);
    EXPECT_FLOAT_EQ(label->getWorldBox().center().y, 50);
    area->setVerType(ALIGN_TOP);
    game.step();
    EXPECT_FLOAT_EQ(label->getWorldBox().top(), 100);

    area->setString("1\n2\n3\n4\n5\n6");
    game.step();
    EXPECT_FLOAT_EQ(label->getWorldBox().top(), 100);
    // Six lines are higher than the area of 100; dragging up brings the label's lower edge to the
    // area's own.
    game.drag({150, 10}, {150, 300});
    game.advance(2);
    EXPECT_NEAR(label->getWorldBox().y, 0, 0.5);

    area->setString("a\nb\nc\nd\ne\nf");
    game.step();
    // A new text starts at its top again, although the old one had been scrolled to its end.
    EXPECT_FLOAT_EQ(label->getWorldBox().top(), 100);
}

} // namespace
} // namespace ironshoal
