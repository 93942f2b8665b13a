/*
 * Drives the overlays that lie above a scene as a player would, by taps, drags and passing time:
 * dialogs, the busy overlay, toasts, a result view and the debug console. `Driver` supplies the
 * running game in each test and must exist before an overlay is shown. Fixtures collect callbacks
 * in `heard` or `timeouts`, while other checks look up nodes by name or by the text on screen.
 * Time moves on only through the driver, so delays are tested exactly at their edges.
 */
#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/Guidance.h"
#include "framework/SceneChild.h"
#include "framework/debug/DebugUI.h"
#include "framework/mComponent/LabelArea.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/mComponent/Overlays.h"
#include "framework/mComponent/ScrollScreenMsg.h"
#include "framework/mComponent/baseShowView.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A point close to the bottom edge, clear of a dialog's panel.
constexpr Vec2 OUTSIDE{320, 20};

struct Dialog : testing::Test {
    /// Notes its name, and how it was closed, in `heard`.
    Ref<MUIAlter> show(const std::string& name, PopOptions options = {}) {
        // Overwrites a callback passed in by the caller; a test that needs its own must call
        // `MUIAlter::show` directly.
        options.callback =
            handler(&game, [=, this](PopFlag flag) { heard.push_back(name + (flag == FLAG_OK ? " ok" : " no")); });
        const auto dialog = MUIAlter::show(std::move(options));
        game.advance(0.25);
        return dialog;
    }

    Driver game;
    std::vector<std::string> heard;
};

TEST_F(Dialog, OnlyTheConfirmButtonConfirms) {
    show("confirm", {.flag = PopButtons::Both});
    // A tap on the panel itself does nothing here, so the first entry comes from the button. With
    // `mask` set, the same tap closes the dialog.
    game.tapAt(UI_VSIZE().center());
    game.tap("##1037");
    show("cancel", {.flag = PopButtons::Both});
    game.tap("##1038");
    show("outside");
    game.tapAt(OUTSIDE);
    show("mask", {.mask = true});
    game.tapAt(UI_VSIZE().center());
    show("masked button", {.mask = true});
    game.tap("pop_confirm");
    EXPECT_THAT(heard, ElementsAre("confirm ok", "cancel no", "outside no", "mask no", "masked button ok"));
    EXPECT_FALSE(game.has("MUIAlter"));
}

TEST_F(Dialog, OneWhoseButtonsAllActShowsACloseMarkThatCancels) {
    // The mark appears where no plain way to cancel is left. A lone confirm button earns it only
    // with text 2226, and with Both the cancel button already serves.
    const std::vector<std::pair<PopOptions, bool>> cases{
        {{.flag = PopButtons::None}, true},
        {{.flag = PopButtons::Confirm, .confirmtext = 2226}, true},
        {{.flag = PopButtons::Confirm}, false},
        {{.flag = PopButtons::Tick}, false},
        {{.flag = PopButtons::Both, .confirmtext = 2226}, false},
    };
    for (const auto& [options, marked] : cases) {
        show("dialog", options);
        EXPECT_EQ(game.has("pop_close"), marked);
        if (marked) {
            game.tap("pop_close");
        } else {
            game.tapAt(OUTSIDE);
        }
        EXPECT_FALSE(game.has("MUIAlter"));
    }
    EXPECT_THAT(heard, ElementsAre("dialog no", "dialog no", "dialog no", "dialog no", "dialog no"));
}

TEST_F(Dialog, TheCheckBoxIsReportedOnConfirmationAlone) {
    std::vector<bool> states;
    // Three rounds: confirm untouched gives false, a tap on the caption ticks the box and gives
    // true, and a ticked box followed by cancel reports nothing, hence two states.
    for (const auto& taps : {std::vector{"pop_confirm"}, {"##1400", "pop_confirm"}, {"pop_checkbox", "pop_cancel"}}) {
        show("", {.flag = PopButtons::Both, .noprop = true, .onConfirm = handler(&game, [&](bool ticked) {
                                                                states.push_back(ticked);
                                                            })});
        for (const char* target : taps) {
            game.tap(target);
        }
    }
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Dialog, AnUrgentOneStaysOnTop) {
    show("first");
    show("urgent", {.priority = 0});
    // Opened after "urgent" but placed beneath it, while a later dialog of priority 0 goes above
    // an earlier one.
    show("second");
    show("more urgent", {.priority = 0});
    // One tap more than there are dialogs, so the last one must find nothing to close.
    for (int taps = 0; taps < 5; ++taps) {
        game.tapAt(OUTSIDE);
    }
    EXPECT_THAT(heard, ElementsAre("more urgent no", "urgent no", "second no", "first no"));
}

TEST_F(Dialog, ACallbackMayOpenAnother) {
    // The callback opens a dialog while the first is still being closed; hiding must remove the
    // first and leave the new one alone.
    MUIAlter::show({.info = "first", .callback = handler(&game, [] { MUIAlter::show({.info = "second"}); })});
    MUIAlter::hide();
    game.step();
    EXPECT_FALSE(game.shows("first"));
    EXPECT_TRUE(game.shows("second"));
}

TEST_F(Dialog, RemovingAllOrLeavingTheSceneCallsNobody) {
    show("a");
    show("b");
    MUIAlter::hideAll();
    EXPECT_FALSE(game.has("MUIAlter"));
    show("c");
    Director::getInstance().replaceScene(create<Scene>());
    game.step();
    MUIAlter::hide();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Dialog, GrowsWithItsTextUpToALimit) {
    // Each line is 40 high.
    for (const auto& [lines, boxHeight] : {std::pair{1, 180}, {10, 406}, {20, 656}}) {
        std::string text = "line";
        for (int line = 1; line < lines; ++line) {
            text += "\nline";
        }
        const auto dialog = show("", {.info = text, .size = 25, .leader = 10});
        EXPECT_FLOAT_EQ(dialog->getChild("panel/content")->getSize().h, boxHeight);
        EXPECT_FLOAT_EQ(dialog->getChild("panel")->getSize().h, boxHeight + 150);
    }
}

TEST_F(Dialog, WideContentScrollsToItsEndEvenUnderTheMask) {
    const auto wide = create<Layout>(Size(900, 100));
    show("wide", {.info = wide, .infoflag = PopContent::Scrolling, .mask = true});
    // The content is 900 wide on a screen of 640, so it starts with its left edge at 0 and can
    // travel 260. The drag asks for 550 and must stop at the end.
    EXPECT_FLOAT_EQ(wide->getWorldBox().x, 0);
    const float y = wide->getWorldBox().center().y;
    game.drag({600, y}, {50, y});
    game.advance(2);
    EXPECT_FLOAT_EQ(wide->getWorldBox().right(), 640);
    // With `mask` a tap on the content would cancel, so the drag must not count as one.
    EXPECT_THAT(heard, IsEmpty());
}

struct BusyOverlay : testing::Test {
    BusyOverlay() {
        // `Overlays` is shared by the whole program. Its present listeners are dropped so that a
        // timeout reaches the counter and nothing else.
        Overlays::getInstance().requestTimedOut.removeAllEventListeners();
        Overlays::getInstance().requestTimedOut.addEventListener(handler(&game, [this] { ++timeouts; }));
    }

    Driver game;
    int timeouts = 0;
};

TEST_F(BusyOverlay, BlocksAtOnceShowsLaterAndGivesUpOnce) {
    MUILoading::show({}, LoadingWait::Request, LoadingStart::Delayed);
    const auto overlay = game.find<Layout>("MUILoading");
    // Touches are caught from the first moment, although for 0.45 seconds the overlay has no
    // children and a clear background.
    EXPECT_EQ(Director::getInstance().getTouches().nodeAt(OUTSIDE), overlay);
    game.advance(0.45);
    EXPECT_THAT(overlay->getChildren(), IsEmpty());
    EXPECT_EQ(overlay->getBackGroundColor().a, 0);

    // A second call while the overlay is up changes neither text nor limit. The request still ends
    // between 18.45 and 18.55 seconds after the first call, counted as one timeout.
    MUILoading::show("ignored", LoadingWait::Long);
    game.advance(18);
    EXPECT_EQ(overlay->getBackGroundColor().a, 200);
    EXPECT_EQ(timeouts, 0);
    game.advance(0.1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(MUILoading::isUp());
}

TEST_F(BusyOverlay, HidingEndsTheWaitAndTheLongOneEndsInAToast) {
    MUILoading::show();
    // Without this the request's limit would fall inside the minute that follows and raise
    // `timeouts`.
    MUILoading::hide();
    MUILoading::show("paying", LoadingWait::Long);
    game.advance(59.9);
    EXPECT_TRUE(game.shows("paying"));
    game.advance(0.5);
    EXPECT_TRUE(game.shows("##2368"));
    EXPECT_FALSE(MUILoading::isUp());
    EXPECT_EQ(timeouts, 0);
}

TEST(Toast, TheThirdPushesTheFirstOutAndTheSecondUp) {
    Driver game;
    for (const char* text : {"one", "two", "three\nlines\nhigh"}) {
        ScrollScreenMsg::show(text);
    }
    game.advance(0.5);
    const auto toasts = findSceneChildren<ScrollScreenMsg>();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_FALSE(game.shows("one"));
    EXPECT_EQ(toasts[0]->getSize().h, 88);
    EXPECT_EQ(toasts[1]->getPosition(), UI_VSIZE().center());
    // The older toast moves up by the height of the newer one, three lines here, and not by its
    // own 88.
    EXPECT_FLOAT_EQ(toasts[0]->getPosition().y, UI_VSIZE().h / 2 + toasts[1]->getSize().h);
    // Toasts let touches through to whatever lies below.
    EXPECT_EQ(Director::getInstance().getTouches().nodeAt(UI_VSIZE().center()), nullptr);

    game.advance(1.2);
    EXPECT_FALSE(game.has("ScrollScreenMsg"));
}

struct SampleView : baseShowView {
    // `btn_go` is set here because the base class leaves its content to `init`.
    void init() override { btn_go = add<Text>("go"); }
    void onClosedByTap() override { closedByTap = true; }

    bool closedByTap = false;
};

TEST(ResultView, ClosesOnATapOnlyIfAskedToAndLaunchesTheWaitingGuideStep) {
    Driver game;
    std::vector<int> launched;
    Guidance::getInstance().launchStepAt = handler(&game, [&](int step, Node&) { launched.push_back(step); });
    const auto lasting = create<SampleView>();
    lasting->show();
    game.advance(0.25);

    // Set after the first view has settled, so that the step can be launched by the second view
    // alone.
    Guidance::getInstance().check = handler(&game, [](int step) { return step == 1206; });
    const auto passing = create<SampleView>();
    passing->show(baseShowView::Closing::OnTap);
    // The launch waits until the view has been up for a moment; it does not happen inside `show`.
    EXPECT_THAT(launched, IsEmpty());
    game.advance(0.25);
    EXPECT_THAT(launched, ElementsAre(1206));

    game.tapAt(OUTSIDE);
    // The second tap falls on the view shown without `OnTap`, which has to stay.
    game.tapAt(OUTSIDE);
    EXPECT_TRUE(passing->closedByTap);
    EXPECT_THAT(findSceneChildren<baseShowView>(), ElementsAre(lasting));
}

struct Console : testing::Test {
    // The log is filled before the console opens, so the first view is built from entries already
    // stored.
    Console() {
        for (int entry = 1; entry <= 100; ++entry) {
            log("entry " + std::to_string(entry));
        }
        DebugUI::show();
        game.step();
    }

    static void log(const std::string& message, LogLevel level = DEBUG_NOR) {
        DebugCache::getInstance().pushlog(message, level);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> shown;
        for (const auto& item : game.find<ListView>("lines")->getItems()) {
            const std::string line = item->sharedAs<LabelElement>()->getPlainText();
            // Cuts off the time stamp: the message starts two characters after the "]:" that ends
            // it.
            shown.push_back(line.substr(line.find("]:") + 2));
        }
        return shown;
    }

    Driver game;
};

TEST_F(Console, SlidesTwentyFiveLinesOverTheLog) {
    // Of 100 entries the last 25 are shown, 76 to 100.
    EXPECT_EQ(lines().front(), "entry 76");
    log("newest");
    EXPECT_EQ(lines().back(), "newest");

    for (int drags = 0; drags < 10; ++drags) {
        game.drag({320, 1100}, {320, 550});
    }
    game.advance(3);
    // While the reader is at the old end, a new entry must not move the lines; it appears after
    // scrolling back.
    log("unseen");
    ASSERT_EQ(lines().size(), 25);
    EXPECT_EQ(lines().front(), "entry 1");
    EXPECT_EQ(lines().back(), "entry 25");

    for (int drags = 0; drags < 10; ++drags) {
        game.drag({320, 550}, {320, 1100});
    }
    EXPECT_EQ(lines().back(), "unseen");
}

TEST_F(Console, FiltersClearsAndExits) {
    game.tap("error");
    // Hidden by the error filter but still stored, which is why it shows up once the warning
    // filter is chosen. A filter shows its own level, not the graver ones as well.
    log("a warning", DEBUG_WARN);
    log("an error", DEBUG_ERROR);
    EXPECT_THAT(lines(), ElementsAre("an error"));
    game.tap("warning");
    EXPECT_THAT(lines(), ElementsAre("a warning"));
    game.tap("clear");
    game.tap("all");
    log("afresh");
    EXPECT_THAT(lines(), ElementsAre("afresh"));
    game.tap("exit");
    EXPECT_FALSE(game.has("DebugUI"));
}

} // namespace
} // namespace ironshoal
