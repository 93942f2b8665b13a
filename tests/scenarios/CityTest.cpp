/*
 * Drives the city and field maps by taps, drags and the wheel, and checks where the camera stops,
 * what is drawn over the buildings and which window a tap opens. Plain windows are registered in
 * place of four real ones and put their kind and slot in the title, so a test can read where a tap
 * led. Changes to buildings and troops are made on the server and pushed, and the map has to
 * follow them while it is shown. The last tests check effects against time and compare whole
 * pictures pixel by pixel.
 */
#include "app/data/building/Building.h"
#include "app/data/player/Player.h"
#include "command/Jump.h"
#include "command/windows/BuildWindows.h"
#include "command/windows/SocialWindows.h"
#include "engine/Director.h"
#include "framework/Registry.h"
#include "framework/ScreenMask.h"
#include "framework/display.h"
#include "framework/mComponent/MUIProgressBar.h"
#include "framework/window/baseEmptyWindow.h"
#include "server/army/Army.h"
#include "server/buildings/Buildings.h"
#include "support/ArmyStage.h"
#include "support/Driver.h"
#include "support/SceneQuery.h"
#include "uiscript/view/city/BuildButton.h"
#include "uiscript/view/city/IslandView.h"
#include "uiscript/view/main/BottombarView.h"
#include "uiscript/view/main/TopbarView.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

// Climbs from the node through its parents until it meets the ancestor or runs out of them. A node
// counts as within itself, and null is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->getParent(), ancestor));
}

/// Stands in for a building's window, and shows the slot that it was opened for.
struct SlotWindow : baseEmptyWindow {
    void windowUpdata(const BuildSourceArguments& arguments) { say("source", arguments.building->index); }
    void windowUpdata(const BuildMachineArguments& arguments) { say("camp", arguments.index); }
    void windowUpdata(const BuildSourceChooseArguments& arguments) { say("choose", arguments.index); }
    void windowUpdata(const TeamJoinArguments&) { setTitle("join"); }

    void say(const std::string& window, int slot) { setTitle(window + " " + std::to_string(slot)); }
};

class City : public testing::Test {
protected:
    City() {
        auto& registry = Registry::getInstance();
        registry.addWindow<SlotWindow>(windows::BuildSourceWindow);
        registry.addWindow<SlotWindow>(windows::BuildMachineWindow);
        registry.addWindow<SlotWindow>(windows::BuildSourceChooseWindow);
        registry.addWindow<SlotWindow>(windows::teamJoinWindow);
        game.login();
    }

    /// Changes the building in a slot on the server, which pushes it.
    void change(int slot, const std::function<void(server::Building&, Timestamp now)>& edit) {
        arrangeOnServer(game, [&](server::Context& context) {
            edit(context.state<server::Buildings>().bySlot[slot], context.now());
            server::pushBuilding(context, slot);
        });
    }

    void raiseCentreTo(int level) {
        change(BUILD_INDEX_0, [level](server::Building& centre, Timestamp) { centre.level = level; });
    }

    // Looks up the map that is shown now, so it has to be called again after a switch. It is meant
    // for the city and the fields, not for the third stop of the switch.
    Ref<IslandView> map() const { return game.find<IslandView>(game.has("CityView") ? "CityView" : "ProductionView"); }

    // Scrolls the target to the middle of the screen first, since it may lie outside the view or
    // under a bar, where a tap would miss it.
    void tapOnMap(std::string_view target) {
        map()->expressScroll(UI_VSIZE().center(), game.find(target)->getWorldBox().center());
        game.tap(target);
    }

    /// The title of the window that a tap opens, which is then closed.
    std::string windowOf(std::string_view target) {
        tapOnMap(target);
        const std::string title = game.textOf("SlotWindow/label_title");
        game.tap("SlotWindow/btn_close");
        return title;
    }

    /// Every shown caption stands whole on the screen and over its building, and a finger anywhere on it would find the
    /// map: neither a bar nor a column, the clock or a button is in front of any part of it.
    void expectCaptionsInTheOpen() const {
        const auto island = map();
        const Size screen = UI_VSIZE();
        for (const auto& node : query::shownBelow(island)) {
            if (!dynamic_cast<const BuildButton*>(node.get())) {
                continue;
            }
            const Rect home = node->getWorldBox();
            // The two captions are found by the building's name and a suffix, so building_8 is
            // looked up as building_8_name and building_8_lock. A building without a shown caption
            // passes.
            for (const std::string role : {"_name", "_lock"}) {
                for (const auto& caption : game.findAll(node->getName() + role)) {
                    const Rect box = caption->getWorldBox();
                    SCOPED_TRACE(caption->getName());
                    EXPECT_TRUE(role == "_name" || game.has(node->getName() + "_name")) << "a lock without its name";
                    EXPECT_GE(box.x, -0.5F);
                    EXPECT_LE(box.right(), screen.w + 0.5F);
                    // The overlap in width must be at least a quarter of the caption. A caption
                    // from 100 to 180 over a building from 150 to 300 shares 30 with it, and needs
                    // 19.5.
                    EXPECT_GE(std::min(box.right(), home.right()) - std::max(box.x, home.x), box.w / 4 - 0.5F);
                    // Fifteen points, from near one edge to near the other, stand for the whole
                    // caption.
                    for (const double across : {0.02, 0.25, 0.5, 0.75, 0.98}) {
                        for (const double up : {0.1, 0.5, 0.9}) {
                            const auto hit =
                                Director::getInstance().getTouches().nodeAt(box.origin() + box.size().at({across, up}));
                            // Hitting nothing is accepted, as is the map or anything in it. The
                            // name is read just when the check fails, and then there is a hit to
                            // name.
                            EXPECT_TRUE(!hit || isWithin(hit.get(), *island)) << "under " << hit->getName();
                        }
                    }
                }
            }
        }
    }

    void expectCaptionsInTheOpenWhereverTheMapIsDragged(std::string_view map) {
        expectCaptionsInTheOpen();
        // The drags add up: each begins where the one before left the map. They are long, so as to
        // push the map towards its limits on different sides.
        for (const Vec2 drag : {Vec2(-900, 0), Vec2(1800, -300), Vec2(-450, 700), Vec2(300, -900)}) {
            game.drag({320, 500}, Vec2(320, 500) + drag);
            game.advance(0.5);
            SCOPED_TRACE(fmt::format("{} after a drag of {}, {}", map, drag.x, drag.y));
            expectCaptionsInTheOpen();
        }
    }

    // Positive notches bring the map closer and negative ones move it away. The wheel turns a
    // little above the middle of the screen.
    void zoom(float notches) { Director::getInstance().getTouches().wheel(UI_VSIZE().center() + Vec2(0, 60), notches); }

    Driver game;
};

TEST_F(City, TheSwitchCyclesAndEachMapKeepsItsOwnCamera) {
    zoom(3);
    // Moves the camera away from where it starts. Otherwise a map that forgot its camera would
    // look the same on return.
    game.drag({400, 600}, {300, 660});
    const Rect centre = game.find("building_0")->getWorldBox();
    const auto city = map();
    Command::returnToMap(MainView::City);
    // Returning to the map that is already shown must keep the view itself, not make a new one.
    EXPECT_EQ(map(), city);

    game.tap("SwitchButton");
    EXPECT_EQ(game.textOf("SwitchButton"), display::trans(1007));
    EXPECT_FALSE(game.has("CityView"));
    EXPECT_DOUBLE_EQ(map()->getCurrentScale(), UI_VSIZE().h / 1536);
    tapOnMap("citybutton");
    // The building is at the same place and size on the screen, so both the scroll and the scale
    // have outlasted the visit to the fields.
    EXPECT_EQ(game.find("building_0")->getWorldBox(), centre);

    // From the city, one tap leads to the fields and a second to a place that is neither map; the
    // third closes the circle.
    game.tap("SwitchButton");
    game.tap("SwitchButton");
    EXPECT_FALSE(game.has("CityView") || game.has("ProductionView"));
    game.tap("SwitchButton");
    EXPECT_TRUE(game.has("CityView"));
}

TEST_F(City, TheMapStopsAtItsLimitsAndNamesNeedACloseView) {
    // Measured anew on each call, since each drag and zoom moves the picture.
    const auto picture = [&] { return game.find("CityView/DynamicImage")->getWorldBox(); };
    EXPECT_TRUE(game.has("building_0_name"));
    zoom(1);
    EXPECT_FALSE(game.has("building_0_name"));
    zoom(50);
    EXPECT_DOUBLE_EQ(map()->getCurrentScale(), 1.2);
    // So close, the centre must be brought into view for its name to show.
    map()->expressScroll(UI_VSIZE().center(), game.find("building_0")->getWorldBox().center());
    EXPECT_TRUE(game.has("building_0_name"));

    // Far more than the map can move, so it stops at its limit: the left edge at the screen's, the
    // lower edge at 117. The opposite drag stops at the right edge and 110 below the top, which is
    // 1026 on a screen 1136 high.
    game.drag({320, 600}, {3320, 3600});
    EXPECT_NEAR(picture().x, 0, 0.01);
    EXPECT_NEAR(picture().y, 117, 0.01);
    game.drag({320, 600}, {-3320, -3600});
    EXPECT_NEAR(picture().right(), UI_VSIZE().w, 0.01);
    EXPECT_NEAR(picture().top(), UI_VSIZE().h - 110, 0.01);
    zoom(-50);
    // Farthest out, the picture is exactly as high as the screen, so no gap opens above or below
    // it.
    EXPECT_NEAR(picture().h, UI_VSIZE().h, 0.01);
    // The drags and the wheel must not have been taken for a tap on a building.
    EXPECT_EQ(game.topWindow(), "");
}

TEST_F(City, CaptionsStandWholeOverTheirBuildingsWhereverTheMapIsDragged) {
    game.tap("btn_dismiss");
    // Unfolded, the right column covers most of its edge.
    game.tap("btn_toggle_tools");
    game.advance(1);
    expectCaptionsInTheOpenWhereverTheMapIsDragged("city");
    game.tap("SwitchButton");
    expectCaptionsInTheOpenWhereverTheMapIsDragged("fields");
}

TEST_F(City, LockedBuildingsAreNamedOverTheirLocks) {
    game.tap("btn_dismiss");
    // At the lowest level of the centre, locks are shown as well, and both captions have to fit.
    raiseCentreTo(1);
    game.advance(1);
    expectCaptionsInTheOpenWhereverTheMapIsDragged("city");
}

TEST_F(City, ABuildingOpensItsWindowOnceTheCentreAllowsIt) {
    game.tap("btn_dismiss");
    EXPECT_EQ(game.textOf("building_8_lock"), display::trans(1217));
    EXPECT_FALSE(game.has("building_8_level"));
    // A locked building answers with a message instead of its window, and the message has to be
    // confirmed before the map can be used again.
    tapOnMap("building_8");
    EXPECT_EQ(game.topWindow(), "");
    game.tap("pop_confirm");

    // Level 12 is enough for building 8 but not for building 9, so both sides of the condition are
    // seen.
    raiseCentreTo(12);
    // What stands over the map, as the task tip, hides the captions and badges under it: each is looked at in the open.
    const auto lookAt = [&](std::string_view building) {
        map()->expressScroll(UI_VSIZE().center(), game.find(building)->getWorldBox().center());
        game.advance(1);
    };
    lookAt("building_0");
    EXPECT_EQ(game.textOf("building_0_level"), "12");
    lookAt("building_8");
    EXPECT_FALSE(game.has("building_8_lock"));
    EXPECT_TRUE(game.has("building_8_level") && game.has("building_8/glow"));
    lookAt("building_9");
    EXPECT_TRUE(game.has("building_9_lock"));
    EXPECT_FALSE(game.has("building_6_level"));
    EXPECT_EQ(windowOf("building_8"), "camp 8");
    EXPECT_EQ(windowOf("building_1"), "source 1");
    EXPECT_EQ(windowOf("building_6"), "join");
}

TEST_F(City, TheBarTheBubbleAndTheParkedMechasFollowTheServer) {
    change(BUILD_INDEX_7, [](server::Building& camp, Timestamp now) {
        // The work ends in 75 of its 100 seconds, so the bar starts at 25 percent and stands at 35
        // ten seconds later. The job in production is what brings up the bubble.
        camp = {BUILD_CAMP, 1, now + 75, 100, {{.sid = 10001, .duration = 500, .endTime = now + 500}}};
    });
    const auto bar = game.find<MUIProgressBar>("building_7_progress");
    EXPECT_NEAR(bar->getPercent(), 25, 1.5);
    game.advance(10);
    EXPECT_NEAR(bar->getPercent(), 35, 1.5);
    EXPECT_TRUE(game.has("building_7_product"));
    // With no end, no duration and no jobs, both the bar and the bubble have to go.
    change(BUILD_INDEX_7, [](server::Building& camp, Timestamp) { camp = {BUILD_CAMP, 2, 0, 0, {}}; });
    EXPECT_FALSE(game.has("building_7_progress") || game.has("building_7_product"));

    // Replaces the whole army at home, so a kind that is left out is gone.
    const auto park = [&](const server::Tally& mechas) {
        arrangeOnServer(game, [&](server::Context& context) {
            context.state<server::Army>().home = mechas;
            server::pushTroops(context);
        });
    };
    park({{10001, 5}, {10022, 3}});
    const auto parked = game.find("mecha_10022");
    park({{10022, 9}});
    EXPECT_FALSE(game.has("mecha_10001"));
    // The same node, not an equal one: a change in number must leave a mecha that is already
    // parked alone.
    EXPECT_EQ(game.find("mecha_10022"), parked);
}

TEST_F(City, TheTipLeadsToAFreeSiteOnceInARun) {
    game.tap("emptySiteTip");
    EXPECT_TRUE(game.has("ProductionView"));
    EXPECT_FALSE(game.has("emptySiteTip"));
    Command::returnToMap(MainView::City);
    // Neither returning to the city nor a change of the centre's level may bring the tip back.
    raiseCentreTo(2);
    EXPECT_FALSE(game.has("emptySiteTip"));
}

TEST_F(City, SitesOpenAreBuiltOnAndAreFreedAgain) {
    game.tap("SwitchButton");
    EXPECT_EQ(game.findAll("PlaceHolderButton").size(), 5U + 1);
    raiseCentreTo(2);
    EXPECT_EQ(windowOf("site_20"), "choose 20");

    change(20, [](server::Building& site, Timestamp now) { site = {BUILD_OIL, 1, now + 50, 100, {}}; });
    // The site stays under the new building but must not take its touches, or the tap would open
    // the choice of buildings instead.
    EXPECT_FALSE(game.find("site_20")->isTouchEnabled());
    EXPECT_TRUE(game.has("building_20_progress"));
    EXPECT_EQ(windowOf("building_20"), "source 20");

    // The field goes while it flashes from a tap, and takes its bar and the touch blocker with it.
    game.tapAt(game.find("building_20")->getWorldBox().center());
    ASSERT_TRUE(ScreenMask::isShown());
    game.server().server().act(Player::getInstance().id(), [](server::Context& context) {
        // Pushing the slot after its entry is erased tells the client that it is free.
        context.state<server::Buildings>().bySlot.erase(20);
        server::pushBuilding(context, 20);
    });
    game.advance(0.1);
    EXPECT_FALSE(game.has("building_20") || game.has("building_20_progress") || ScreenMask::isShown());
    // The site takes touches again and can be built on once more.
    EXPECT_EQ(windowOf("site_20"), "choose 20");
}

TEST_F(City, TheAmbientEffectsKeepToTheirTimelines) {
    const auto robot = game.findAll("PatrolRobo").at(0);
    const auto copter = game.find("CopterEffect");
    // Both nodes are kept from the start and followed. The two waits add up to 47.7 seconds, when
    // both must stand at exact points; at 25.7 the robot is allowed 10 either way.
    game.advance(25.7);
    EXPECT_NEAR(robot->getPosition().x, 1496, 10);
    EXPECT_EQ(copter->getPosition(), Vec2(1021, 1341));
    game.advance(22);
    EXPECT_EQ(robot->getPosition(), Vec2(1165, 680));
    EXPECT_EQ(copter->getPosition(), Vec2(-118, 1382));
}

// The map is not drawn under the solid parts of the bars, which must never show: not where a bar is hidden, fades or
// has moved, nor through the see-through part of a bar.
TEST_F(City, WhatTheBarsSpareNeverShows) {
    const auto top = game.find("TopbarView");
    const auto bottom = game.find("BottombarView");
    // The changes are not undone between the cases, so the later ones also have the top bar
    // hidden, and the last has the bottom bar both faded and lowered.
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"as they are", [] {}},
        {"top hidden", [&] { top->setVisible(false); }},
        {"bottom fading", [&] { bottom->setOpacity(128); }},
        {"bottom lowered", [&] { bottom->setPositionY(-60); }},
    };
    for (const auto& [name, change] : cases) {
        change();
        // The same scene is taken twice, with the spared areas left out and then with nothing
        // spared. The pictures must agree in each pixel.
        map()->setCovers(top, TopbarView::SOLID_DEPTH, bottom, BottombarView::SOLID_DEPTH);
        game.capture(); // A glyph first met in a picture comes from a texture of its own, a shade apart from the atlas.
        const Bitmap spared = game.capture();
        map()->setCovers(nullptr, 0, nullptr, 0);
        EXPECT_TRUE(spared.pixels == game.capture().pixels) << name;
    }
}

} // namespace
} // namespace ironshoal
