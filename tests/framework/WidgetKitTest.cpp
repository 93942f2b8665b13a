/*
 * Checks the interactive widgets: progress bars, button groups, a folding list, a page view,
 * number displays, a slider and a spinning reel. Each test puts its widget into the scene of
 * `game`, works it by calls or touches, and lets a counted number of frames pass, so that
 * animations can be checked halfway. Listeners add to a `heard` string or vector, which proves the
 * reports that must not come as well as those that must. Expected positions assume that a widget's
 * lower left corner lies at the origin.
 */
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/Widgets.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/MUIActiveNumber.h"
#include "framework/mComponent/MUIButtonGroup.h"
#include "framework/mComponent/MUIListTree.h"
#include "framework/mComponent/MUIPageView.h"
#include "framework/mComponent/MUIRichProgressBar.h"
#include "framework/mComponent/MUISlider.h"
#include "framework/mComponent/VScrollNumber.h"
#include "framework/mComponent/richColorLabel.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct WidgetKit : testing::Test {
    template <class T>
    static Ref<T> shown(Ref<T> node) {
        // The node has to be in the running scene, or frames and touches would not reach it.
        addSceneChild(node, 0);
        return node;
    }

    // Counts in whole frames, because the widgets' steps are stated per frame.
    void play(int frames) { game.advance(frames * FRAME_TIME); }

    Driver game;
};

TEST_F(WidgetKit, ABarCutsItsPercentageAndFillsFromItsOwnEnd) {
    const auto bar = shown(MUIProgressBar::getSimple());
    // Values are cut to one decimal, not rounded: 33.38 gives 33.3, while 8.2 must not slip to
    // 8.1. What lies outside 0 to 100 is clamped, and NaN becomes 0.
    for (const auto& [given, kept] : {std::pair{33.38, 33.3}, {8.2, 8.2}, {-5, 0}, {150, 100}, {std::nan(""), 0}}) {
        bar->setPercent(given);
        EXPECT_DOUBLE_EQ(bar->getPercent(), kept);
    }
    bar->setSize({200, 40});
    // A quarter of 200 is 50 wide and a quarter of 40 is 10 high. The fill starts at its own end:
    // from the right at x 150, from the top at y 30.
    for (const auto& [direction, box] : {std::pair{BarDirection::LeftToRight, Rect(0, 0, 50, 40)},
                                         {BarDirection::RightToLeft, Rect(150, 0, 50, 40)},
                                         {BarDirection::BottomToTop, Rect(0, 0, 200, 10)},
                                         {BarDirection::TopToBottom, Rect(0, 30, 200, 10)}}) {
        bar->setDirection(direction);
        bar->setPercent(25);
        const Rect fill = bar->findDescendant("fill")->getWorldBox();
        // Origin and centre together settle both place and size, so one small sum compares the
        // whole box.
        EXPECT_LT((fill.origin() - box.origin()).length() + (fill.center() - box.center()).length(), 0.01);
    }
}

TEST_F(WidgetKit, AnAnimatedFillWrapsWhenItsTargetLiesBehind) {
    const auto bar = shown(MUIProgressBar::getSimple());
    std::string heard;
    bar->setSpeed(30);
    // Writes the run as text: a space after a moving step, a bar after a wrap, a full stop at the
    // end.
    bar->addChangeListener(handler(&game, [&](double percent, BarState state) {
        heard += std::to_string(static_cast<int>(percent));
        heard += state == BarState::Moving ? " " : state == BarState::Wrapped ? "| " : ".";
    }));
    // At 30 a frame, 80 to 40 lies behind, so the bar fills to 100, starts again at 0 and reads
    // 30, 40. With no wraps it jumps straight to 40. Downwards from 20 it reaches 0, goes on from
    // 100 and reads 70, 60.
    const std::tuple<double, double, BarRun, const char*> cases[] = {
        {10, 80, {}, "40 70 80."},
        {80, 40, {}, "100| 30 40."},
        {80, 40, {.wraps = 0}, "40."},
        {50, 50, {}, "50."},
        {50, 50, {.forceWrap = true, .wraps = 2}, "80 100| 30 60 90 100| 30 50."},
        {20, 60, {.downwards = true}, "0| 70 60."},
    };
    for (const auto& [from, to, run, expected] : cases) {
        bar->setPercent(from);
        bar->percentFrom(to, run);
        play(20);
        // Takes the text and empties it for the next case.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }

    // Starts from 0 and not from the 60 where the last case ended, hence 30 and 45. `percentFrom`
    // goes on from the present value, 45 to 75.
    bar->percentTo(45);
    play(20);
    bar->percentFrom(100);
    play(1);
    // Setting a value ends the run under way: no further report comes, and the bar stays at 5 for
    // the remaining frames.
    bar->setPercent(5);
    play(20);
    EXPECT_EQ(heard, "30 45.75 ");
    EXPECT_EQ(bar->getPercent(), 5);
}

TEST_F(WidgetKit, ARichBarsGlowAndLightFollowTheFill) {
    const auto bar = shown(create<MUIRichProgressBar>(BarLook::Energy, 250));
    const auto glow = bar->findDescendant("glow");
    const auto light = bar->findDescendant("light");
    bar->setPercent(50);
    EXPECT_EQ(glow->getSize().w, 155);
    EXPECT_EQ(light->getSize().w, 121);
    EXPECT_TRUE(light->isVisible());
    bar->setPercent(0);
    // The glow keeps a least width of 39 on an empty bar, whereas the light is hidden.
    EXPECT_EQ(glow->getSize().w, 39);
    EXPECT_FALSE(light->isVisible());
}

TEST_F(WidgetKit, AGroupKeepsOneButtonChosen) {
    MUIButtonGroup group;
    std::vector<int> heard;
    for (int place = 1; place <= 3; ++place) {
        group.addButton(shown(create<Button>("button_common.png")));
        // Places count from 1, which puts the buttons at x 120, 320 and 520.
        group.getButton(place)->setPosition({200.0 * place - 80, 100});
    }
    group.addGroupListener(handler(&game, [&](int index) { heard.push_back(index); }));
    const Vec2 second = group.getButton(2)->getPosition();

    game.tapAt(second);
    game.tapAt(second);
    EXPECT_TRUE(group.getButton(2)->isHighlighted());
    // Choosing by index reports even the button already chosen, unlike a second tap on it. There
    // is no place 4 or 0, so these change nothing.
    for (const int index : {3, 3, 4, 0}) {
        group.setCurrentButtonByIndex(index);
    }
    EXPECT_FALSE(group.getButton(2)->isHighlighted());
    game.tapAt(second);
    EXPECT_THAT(heard, ElementsAre(2, 3, 3, 2));
}

struct ListTree : WidgetKit {
    /// Rows 100 high in a list 400 high, each with a panel of 180.
    void fill(int rowCount) {
        list->setSize({600, 400});
        for (int index = 0; index < rowCount; ++index) {
            rows.push_back(MUIListTree(list).getRootNode());
            rows.back()->setSize({600, 100});
            // Fills the panel when its row opens. The height set here is the one the panel grows
            // to, and "fill" in `heard` counts how often a panel is made anew.
            rows.back()->addListener(handler(&game, [this](LeafNode& leaf) {
                heard += "fill ";
                leaf.setSize({600, 180});
                leaf.effectOverListener = handler(&game, [this](bool open) { heard += open ? "open " : "closed "; });
            }));
        }
        game.step();
    }

    Ref<ListView> list = shown(create<ListView>());
    std::vector<Ref<RootNode>> rows;
    std::string heard;
};

TEST_F(ListTree, ARowTurnsBackFromTheHeightThatItHasReached) {
    fill(2);
    const auto row = rows[0];
    row->dispachEvent();
    play(10);
    // The panel grows by 10 a frame: 100 after ten frames, back to 60 after four more, and up to
    // 180 in the last twelve.
    EXPECT_EQ(row->getLeafNode()->getSize().h, 100);
    EXPECT_EQ(list->getItem(1), row->getLeafNode());
    row->dispachEvent();
    play(4);
    EXPECT_EQ(row->getLeafNode()->getSize().h, 60);
    row->dispachEvent();
    play(12);
    // Turning back reuses the same panel, so it is filled once, and "closed" is not reported for a
    // closing that was broken off.
    EXPECT_EQ(heard, "fill open ");

    game.tap(row);
    play(18);
    // The closed panel has left the list, so the next opening has to fill a new one.
    EXPECT_EQ(list->getItemCount(), 2);
    game.tap(row);
    EXPECT_EQ(heard, "fill open closed fill ");
}

TEST_F(ListTree, TheListScrollsJustFarEnoughToShowThePanel) {
    // Row 1 ends 200 below the top and its panel 380, which leaves 20 of the 400 and needs no
    // scrolling. Row 2 would end at 480, so the list moves until the panel's bottom is at 0. The
    // short lists begin to scroll only because of the panel.
    for (const auto& [rowCount, opened, panelBottom] : {std::tuple{8, 1, 20}, {8, 2, 0}, {4, 3, 0}, {3, 2, 0}}) {
        list->removeAllItems();
        rows.clear();
        fill(rowCount);
        list->scrollToTop();
        rows[opened]->dispachEvent();
        play(18);
        EXPECT_NEAR(rows[opened]->getLeafNode()->getWorldBox().y, panelBottom, 0.01) << opened << " of " << rowCount;
    }
}

TEST_F(WidgetKit, APageViewTurnsOnePageAtATimeAndCanGoRound) {
    const auto view = shown(create<MUIPageView>(Size(400, 200)));
    const auto first = create<Layout>(Size(100, 100));
    const auto second = create<Text>("second");
    view->pushChild(first);
    // A place beyond the end appends, so this becomes page 2.
    view->insertChild(second, 7);
    std::vector<std::pair<PageTurn, int>> heard;
    view->addScrollEvent(handler(&game, [&](PageTurn turn, int page) { heard.emplace_back(turn, page); }));

    // There is no page before the first, so nothing moves and nothing is heard.
    view->scrollUpPage();
    view->scrollNextPage();
    play(15);
    // Midway the page has run 20 past its resting place at 200 before it settles.
    EXPECT_NEAR(second->getWorldBox().center().x, 180, 0.01);
    // Asked for during a turn, so it is dropped and not saved up; the next call finds no page
    // after the last.
    view->scrollNextPage();
    play(30);
    view->scrollNextPage();
    EXPECT_FALSE(view->isTurning());

    view->exchangePage(1, 2);
    // A jump moves at once and reports no turn.
    view->jumpToPage(1);
    EXPECT_NEAR(second->getWorldBox().center().x, 200, 0.01);
    view->scrollNextPage();
    play(30);
    EXPECT_EQ(first->getWorldBox().center(), Vec2(200, 100));
    view->scrollUpPage();
    play(30);
    EXPECT_THAT(heard, ElementsAre(Pair(PageTurn::Right, 2), Pair(PageTurn::Right, 2), Pair(PageTurn::Left, 1)));
}

TEST_F(WidgetKit, AColouredRowIsAsWideAsItsTexts) {
    const auto row = create<richColorLabel>(std::vector{COLOR_RED, COLOR_WHITE}, 26);
    // Set before the first text, yet it must end up to the right of it: a change to one text moves
    // those after it. Index 3 has no colour and is ignored.
    row->setStringByIndex("120", 2);
    row->setStringByIndex("Troops", 1);
    row->setStringByIndex("ignored", 3);
    EXPECT_EQ(row->getLabel(2)->getPosition().x, row->getLabel(1)->getSize().w);
    EXPECT_FLOAT_EQ(row->getSize().w, row->getLabel(2)->getBoundingBox().right());
    EXPECT_EQ(row->getSize().h, 26);
}

TEST_F(WidgetKit, ANumberCountsInGrowingSteps) {
    const auto number = shown(create<MUIActiveNumber>());
    const auto countTo = [&](int target, int steps) {
        std::string seen;
        number->setNmb(target);
        // The display changes every fourth frame, so each round reads one step.
        for (; steps > 0; --steps) {
            play(4);
            seen += number->getString() + " ";
        }
        return seen;
    };
    EXPECT_EQ(countTo(0, 1), "0 ");
    // Steps grow by one, 1 + 2 + 3 + 4 + 5 = 15, and the next is shortened from 6 to 5 so as not
    // to pass 20. The long way down ends likewise on exactly -60.
    EXPECT_EQ(countTo(20, 7), "1 3 6 10 15 20 20 ");
    EXPECT_EQ(countTo(-60, 11), "19 17 14 10 5 -1 -8 -16 -27 -49 -60 ");
}

TEST_F(WidgetKit, ASliderFollowsTheFingerAndReportsEachValueOnce) {
    const auto slider = shown(MUISlider::getSimple());
    slider->setSize({400, 40});
    std::vector<double> heard;
    slider->addChangeListener(handler(&game, [&](double percent) { heard.push_back(percent); }));
    // 100 of a width of 400 is 25 percent.
    game.tapAt({100, 20});
    EXPECT_EQ(slider->getBall()->getPosition().x, 100);
    // The finger leaves the slider by far, so the value stops at 100. Further moves beyond the end
    // repeat it without a report, and the press at 25 adds none either.
    game.drag({100, 20}, {1300, 20}, 3 * FRAME_TIME);
    EXPECT_THAT(heard, ElementsAre(25, 100));
}

TEST_F(WidgetKit, AReelSpinsUntilItHasADigitAndStopsOnIt) {
    auto& frames = SpriteFrameCache::getInstance();
    for (int digit = 0; digit <= 9; ++digit) {
        // The reel looks up its digits as "reel0.png" to "reel9.png"; one picture stands for them
        // all, since the test looks at numbers alone.
        frames.addSpriteFrame("reel" + std::to_string(digit) + ".png", frames.get("checkbox_on.png"));
    }
    const auto reel = shown(create<VScrollNumber>("reel"));
    std::vector<int> stops;
    reel->addListener(handler(&game, [&] { stops.push_back(reel->getNumber()); }));
    reel->began();
    game.advance(10);
    // Without a digit to stop on, the reel has to go on spinning.
    EXPECT_TRUE(stops.empty());
    // The same digit twice must make the reel stop twice, and 0 is a digit like the others, not a
    // missing one.
    for (const int digit : {7, 7, 0}) {
        reel->setNumber(digit);
        game.advance(10);
    }
    EXPECT_THAT(stops, ElementsAre(7, 7, 0));
}

} // namespace
} // namespace ironshoal
