/*
 * Drives a simulated game through Driver and checks what a player would meet: windows that stack,
 * cover and close, the keyboard's lift, music, long presses and the choice of design size. Most
 * tests open sample windows by key, let game time pass with settle(), step() or advance(), then
 * read back texts, orders or the hooks that Plain records. The game, the window manager and the
 * running scene are shared through singletons, so the order of calls inside a test matters.
 */
#include "base/Resources.h"
#include "command/musicManager.h"
#include "engine/Director.h"
#include "engine/ListView.h"
#include "framework/ButtonExtend.h"
#include "framework/Command.h"
#include "framework/Flags.h"
#include "framework/Guidance.h"
#include "framework/IMETools.h"
#include "framework/ScreenMask.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/window/WindowManager.h"
#include "framework/window/propSecondMemu.h"
#include "support/Driver.h"
#include "support/SampleWindows.h"
#include "support/SceneQuery.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using namespace sample;
using testing::ElementsAre;

/// A field on the running scene that follows the keyboard as the screens' fields do.
Ref<TextField> addField(Vec2 position) {
    const auto field = display::getRunningScene()->add<TextField>();
    field->setName("field");
    field->setPosition(position);
    // The listener belongs to the field, so it captures a plain reference; a captured Ref would
    // make the field a counted owner of itself.
    field->addEventListenerTextField(
        handler(field.get(), [&input = *field](TextFieldEvent event) { IMETools::follow(input, event); }));
    return field;
}

// Members are initialised in declaration order: the Driver exists before the window manager is
// asked for, and registerWindows() runs after both.
struct Windows : testing::Test {
    Windows() { registerWindows(); }

    template <class Arguments>
    void open(WindowKey<Arguments> key, Arguments arguments = {}) {
        // Tests that must act before the opening has settled call display::showWindow() directly
        // instead.
        display::showWindow(key, arguments);
        game.settle();
    }

    static bool interfaceShows() { return display::getRunningScene()->sharedAs<SceneExtend>()->uiLayer().isVisible(); }

    Driver game;
    WindowManager& stack = WindowManager::getInstance();
};

TEST_F(Windows, ACoveredWindowIsDeafAndEntersAgainWhenUncovered) {
    open(PLAIN);
    const auto plain = game.find<Plain>("Plain");
    // Exchanging the record for an empty one leaves just the new hooks for the next check.
    EXPECT_EQ(std::exchange(plain->hooks, {}), "updata enter opened ");
    EXPECT_FALSE(interfaceShows());

    open(TWO_TABS);
    EXPECT_EQ(stack.getRunningWindow()->getZOrder(), 501);
    EXPECT_FALSE(plain->isVisible());
    // Sent while Plain is covered, so it must leave no trace; the "ping" recorded below comes from
    // the second one, after Plain is uncovered.
    sendEvent(PING);
    game.tap("btn_close");
    sendEvent(PING);
    EXPECT_EQ(std::exchange(plain->hooks, {}), "reshow enter ping ");

    game.tap("btn_close");
    sendEvent(PING);
    EXPECT_EQ(plain->hooks, "closing exit ");
    EXPECT_TRUE(interfaceShows());
}

TEST_F(Windows, OpeningAnOpenWindowBringsItToTheTop) {
    open(PLAIN);
    const auto plain = game.find<Plain>("Plain");
    open(TWO_TABS);
    open(THREE_TABS);
    plain->hooks.clear();
    // Plain lies under two windows here, so this call gives "reshow updata"; the next finds it
    // already on top and adds just "updata".
    open(PLAIN);
    open(PLAIN);
    EXPECT_EQ(plain->hooks, "reshow updata updata ");
    EXPECT_THAT(game.texts(), ElementsAre("Plain frame"));

    // This closes ThreeTabs, the window under the top one, so the visible texts stay the same and
    // closing Plain then uncovers TwoTabs.
    stack.getScendWindow()->executQuit();
    EXPECT_THAT(game.texts(), ElementsAre("Plain frame"));
    game.tap("btn_close");
    EXPECT_EQ(game.topWindow(), "TwoTabs");
}

TEST_F(Windows, TheOrderStaysBelowTheModalPanelsAndStartsOver) {
    // 60 turns make 120 openings of two windows, each raising the covered one. An order that
    // simply grew with each opening would climb by 120, so this catches a drift towards
    // MODAL_ORDER.
    for (int turn = 0; turn < 60; ++turn) {
        display::showWindow(PLAIN);
        display::showWindow(TWO_TABS);
        ASSERT_LT(stack.getRunningWindow()->getZOrder(), MODAL_ORDER);
        ASSERT_LT(stack.getScendWindow()->getZOrder(), stack.getRunningWindow()->getZOrder());
    }
    // Two taps empty the stack, as reopening never adds a second copy; the next window must start
    // from WINDOW_ORDER again.
    game.tap("btn_close");
    game.tap("btn_close");
    open(PLAIN);
    EXPECT_EQ(stack.getRunningWindow()->getZOrder(), WINDOW_ORDER);
}

TEST_F(Windows, TapsAreKeptOutOnlyWhileTheWindowThatAskedIsThere) {
    // Shown without settling, because the tap at 0.6 seconds has to fall while taps are still kept
    // out.
    display::showWindow(PLAIN);
    const auto close = stack.getRunningWindow()->backButton()->getWorldBox().center();
    game.advance(0.6);
    game.tapAt(close);
    EXPECT_EQ(game.topWindow(), "Plain");
    stack.clsoeAllWindow();
    game.step();
    EXPECT_FALSE(ScreenMask::isShown());

    open(TWO_TABS);
    // Asking an open window for another tab puts the mask up again; closing the window before the
    // turn ends must take the mask along.
    display::showWindow(TWO_TABS, {.tab = 2});
    EXPECT_TRUE(ScreenMask::isShown());
    stack.clsoeAllWindow();
    game.step();
    EXPECT_FALSE(ScreenMask::isShown());
    EXPECT_TRUE(interfaceShows());
}

TEST_F(Windows, PagesAreBuiltOnceAndGetTheirParamsOnce) {
    int guideSteps = 0;
    Guidance::getInstance().checkNext = handler(&game, [&] { ++guideSteps; });
    display::showWindow(THREE_TABS, {.tab = 2});
    EXPECT_TRUE(game.shows("new page 2"));
    game.tap("Tab 1");
    EXPECT_EQ(game.textOf("TextPage"), "new page 1");
    // Page 2 already exists, so it says "with 7" rather than "new page 2"; after turnPage() it
    // says "again", since the 7 is not handed over twice.
    open(THREE_TABS, {.tab = 2, .params = 7});
    EXPECT_EQ(game.textOf("TextPage"), "with 7");
    game.find<ThreeTabs>("ThreeTabs")->turnPage();
    EXPECT_EQ(game.textOf("TextPage"), "again");
    EXPECT_EQ(guideSteps, 2);

    // The second request arrives before the first turn has settled, and still just one page may
    // remain.
    display::showWindow(THREE_TABS, {.tab = 3});
    open(THREE_TABS, {.tab = 1});
    EXPECT_EQ(game.findAll("TextPage").size(), 1);
}

TEST_F(Windows, AChangeOfSceneTakesTheWindowsAndTheKeyboardWithIt) {
    addField({0, 100});
    game.tap("field");
    game.advance(0.3);
    // A field at 100 is lifted by 400 and, below, one at 300 by 200: both end at 500.
    EXPECT_FLOAT_EQ(display::getRunningScene()->getPosition().y, 400);
    display::showWindow(PLAIN);
    Flags::getInstance().IS_ENTER_LOGO = true;
    game.start();
    EXPECT_EQ(game.scene(), "LogoScene");
    EXPECT_EQ(game.topWindow(), "");
    EXPECT_FALSE(ScreenMask::isShown());

    const auto field = addField({0, 300});
    game.tap("field");
    game.advance(0.3);
    EXPECT_FLOAT_EQ(display::getRunningScene()->getPosition().y, 200);
    // A tap away from the field detaches it, and within 0.4 seconds the scene is back at its
    // origin.
    game.tapAt({600, 900});
    game.advance(0.4);
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(display::getRunningScene()->getPosition(), Vec2());
    game.type("field", "机甲 1");
    EXPECT_EQ(field->getString(), "机甲 1");
}

TEST(Keyboard, LiftsALowFieldClearOfAKeyboardOnTheScreenAndNothingForAnother) {
    // The field takes the input in both cases; only a keyboard on the screen moves the scene.
    for (const auto& [onScreen, lift] : {std::pair(true, 400.0F), std::pair(false, 0.0F)}) {
        Driver game;
        Director::getInstance().setKeyboardOnScreen(onScreen);
        const auto field = addField({0, 100});
        game.tap("field");
        game.advance(0.3);
        EXPECT_TRUE(field->isAttached());
        EXPECT_FLOAT_EQ(display::getRunningScene()->getPosition().y, lift);
        game.tapAt({600, 900});
        EXPECT_FALSE(field->isAttached());
    }
}

TEST_F(Windows, TheDriverScrollsToItsTargetAndCannotTapThroughAWindow) {
    const auto list = display::newListView();
    list->setSize({640, 300});
    display::getRunningScene()->addChild(list);
    std::vector<int> tapped;
    for (int row = 0; row < 20; ++row) {
        // The row is captured by value, since the loop variable is gone by the time a click
        // arrives.
        list->addItem<propSecondMemu>("row " + std::to_string(row))
            ->SECOND_CLICK.addEventListener(handler(&game, [&tapped, row] { tapped.push_back(row); }));
    }
    game.tap("row 17");
    game.tap("row 17");
    game.tapBeside("row 2", "propSecondMemu");
    // Three taps leave two entries: the repeated tap on row 17 counts once.
    EXPECT_THAT(tapped, ElementsAre(17, 2));
    open(PLAIN);
    EXPECT_THROW(game.tap("row 3"), std::runtime_error);

    EXPECT_THAT(query::overflowingTexts(), testing::IsEmpty());
    // One overlong text inside the window and one as its title make the two overflows; before them
    // there were none.
    stack.getRunningWindow()->enclose(create<Text>(std::string(100, 'm')));
    game.find<Plain>("Plain")->setTitle(std::string(300, 'm'));
    EXPECT_EQ(query::overflowingTexts().size(), 2);
}

TEST(Music, TheMainThemeComesBackOnceAndNotOverTheLoginMusic) {
    Driver game;
    const auto update = SystemManager::getInstance().getDownloadDir();
    ASSERT_TRUE(writeFile(update + "/a.wav", "") && writeFile(update + "/b.wav", ""));
    ASSERT_TRUE(writeFile(update + "/res/registry/zz.json", R"({"sounds": {
        "main": {"url": "a.wav", "loadtype": 0}, "login": {"url": "b.wav", "loadtype": 0}}})"));
    // The restart follows the writing, so that the game starts with the new registry entries in
    // place.
    game.restart();
    auto& music = musicManager::getInstance();
    music.playMain();
    music.playMain();
    // Takes away the sounds of the first plays, so the final list holds one return of the main
    // theme and the login music, with no main theme after it.
    game.takeSounds();
    game.advance(72);
    music.playLogin();
    game.advance(72);
    EXPECT_THAT(game.takeSounds(), ElementsAre("a.wav", "b.wav"));
}

TEST(Button, ALongPressRepeatsAndIsNoClick) {
    Driver game;
    const auto button = display::getRunningScene()->add<ButtonExtend>("ui_button_blue.png");
    button->setPosition({100, 100});
    std::string heard;
    button->BUTTON_CLICK.addEventListener(handler(&game, [&] { heard += 'c'; }));
    button->CLICK_SCHEDULE.addEventListener(handler(&game, [&] { heard += '.'; }));
    button->BUTTON_LONGCLICK.addEventListener(handler(&game, [&] { heard += 'L'; }));
    // A drag with equal ends is a press held in place: 0.9 seconds gives the click, 1.1 seconds
    // gives the repeats and then 'L'. The pattern must match the whole string, so a late repeat or
    // a second 'c' fails.
    game.drag({100, 100}, {100, 100}, 0.9);
    game.drag({100, 100}, {100, 100}, 1.1);
    game.advance(2);
    EXPECT_THAT(heard, testing::MatchesRegex("c\\.{4,7}L"));
}

TEST(Display, TheViewsShapeChoosesTheDesignSizeAndTheLayouts) {
    // Width over height is 0.75 and 0.625 for these two views; the 1080 by 1920 view below has
    // 0.5625 and gets the "_1136" login layout.
    EXPECT_EQ(designSizeFor({768, 1024}), SHORT_DESIGN);
    EXPECT_EQ(designSizeFor({500, 800}), SHORT_DESIGN);
    const Driver game({.view = {1080, 1920}});
    EXPECT_EQ(Command::getUIJSON("LoginScene"), "res/LoginScene_1136.json");
    EXPECT_EQ(Command::getUIJSON("MainScene"), "res/MainScene.json");
}

} // namespace
} // namespace ironshoal
