/*
 * These scenarios play the world map from the player's side: scrolling, searching, bookmarks,
 * marches, raids and moving the base. An attack runs from tapping a cell through sendStrongest and
 * back to the map, and finishLeg then moves the clock to the fleet's arrival. What the screen
 * shows is compared with server state read through peekOnServer. Cells count from 0 in the code
 * and from 1 on the screen, so shown() or a + 1 stands wherever the two meet.
 */
#include "app/data/bundle/BundleList.h"
#include "app/data/map/fleet.h"
#include "app/data/player/island.h"
#include "command/windows/ArmyWindows.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "framework/GlobalEnum.h"
#include "framework/Language.h"
#include "server/social/Mail.h"
#include "server/world/Raids.h"
#include "support/SceneQuery.h"
#include "support/WorldPlay.h"
#include "uiscript/view/world/MarchLayers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ironshoal {
namespace {

using world::Place;

class WorldPlay : public testing::Test {
protected:
    // Opens the sample account in a view of the given size and enters the map before the test body
    // starts. The game member is ready by then, although it is declared last.
    explicit WorldPlay(Size view = SHORT_DESIGN) : game({.view = view, .sample = true}) { world::enter(game); }

    /// From the march panel back to the map.
    void sendStrongest() {
        game.tap("btn_maxfight");
        game.tap("btn_attick");
        // The confirmation does not come up for every march, so it is answered only when present.
        if (game.has("pop_confirm")) {
            game.tap("pop_confirm");
        }
        // A march can leave more than one window open. The half second lets one go before the next
        // is looked for.
        while (!game.topWindow().empty()) {
            game.tap("btn_close");
            game.advance(0.5);
        }
    }

    void attack(const Place& place) {
        world::tapCell(game, place.cell);
        game.tap("btn_attack");
        sendStrongest();
    }

    // Returns a copy, so call it again after time has moved. The tests that use it disband the
    // fleets first and rely on the fleet they then send having id 1.
    server::Fleet fleet() { return peekOnServer<server::Fleets>(game).byId.at(1); }

    // Skips exactly the time left on the current leg, then runs two more seconds so the client can
    // take in the arrival. Call it while a leg is under way.
    void finishLeg() {
        game.skip(fleet().legEnd() - Clock::getInstance().now());
        game.advance(2);
    }

    std::string centre() { return game.textOf("label_centre"); }
    // Joins the two fields with the same spacing as the plate, so fields(), centre() and shown()
    // can be compared as plain strings.
    std::string fields() {
        return game.find<TextField>("input_x")->getString() + "  ,  " + game.find<TextField>("input_y")->getString();
    }
    // Cell {1, 2} becomes "2  ,  3".
    static std::string shown(server::Cell cell) { return fmt::format("{}  ,  {}", cell.x + 1, cell.y + 1); }

    Driver game;
};

// Runs the scrolling tests once for each design height, since the height decides how much of the
// map is in view and where it stops.
class WorldScroll : public WorldPlay, public testing::WithParamInterface<Size> {
protected:
    WorldScroll() : WorldPlay(GetParam()) {}

    /// Where the corner of cell (0, 0) lies on the screen, as every cell that is loaded must agree.
    Vec2 mapOrigin() {
        std::optional<Vec2> origin;
        for (const auto& cell : game.findAll("MapCell")) {
            // Nodes whose names do not hold two numbers after cell_ are passed over.
            if (int x = 0, y = 0; std::sscanf(cell->getName().c_str(), "cell_%d_%d", &x, &y) == 2) {
                // Subtracting where the cell belongs on the map from where it lies on the screen
                // leaves the map's own offset. The y + 1 is there because the box's origin lies at
                // the edge shared with the next row.
                const Vec2 own = cell->getWorldBox().origin() - transDisplayPoint({x, y + 1});
                // The first cell is compared with itself and passes; each later one is compared
                // with the cell before it. A gap between two blocks would show up here as
                // differing origins.
                EXPECT_LT((own - origin.value_or(own)).length(), 0.1) << cell->getName();
                origin = own;
            }
        }
        // Throws if no cell was found, so an empty map cannot pass as a map without seams.
        return origin.value();
    }
};

INSTANTIATE_TEST_SUITE_P(BothHeights, WorldScroll, testing::Values(SHORT_DESIGN, TALL_DESIGN));

TEST_P(WorldScroll, TheMapFollowsTheFingerWithoutASeamAndThePlateFollowsTheMap) {
    world::search(game, {300, 200});
    const auto map = game.find<ScrollView>("WorldMapView");
    // With inertia the map would glide on after the finger lifts, and its shift could no longer be
    // compared with the stroke.
    map->setInertiaScrollEnabled(false);
    const Vec2 middle = map->getWorldBox().center();
    // Seven repeats in one direction carry the map far enough to load new cells, and the four
    // directions cover both axes and two diagonals.
    for (const Vec2 stroke : {Vec2(-290, 0), Vec2(0, 290), Vec2(270, -250), Vec2(190, 230)}) {
        for (int repeat = 0; repeat < 7; ++repeat) {
            const Vec2 before = mapOrigin();
            game.drag(middle - stroke * 0.5, middle + stroke * 0.5);
            game.settle();
            // The finger's first few units, and those that meet the container's end, move nothing.
            EXPECT_LT((mapOrigin() - before - stroke).length(), 45);
            // Runs the conversion backwards: the screen's middle less the map's origin is a point
            // on the map, and the cell under that point is the one the plate has to name.
            const Cell under = transDataPoint(middle - mapOrigin());
            EXPECT_EQ(centre(), shown({under.x, under.y}));
        }
    }
}

TEST_P(WorldScroll, TheMinimapStandsClearOfThePlateAndOfTheColumnsButtons) {
    constexpr float GAP = 6;
    game.tap("btn_info");
    // The box is grown first, so the others have to keep a distance of GAP and not merely avoid
    // overlapping.
    const Rect minimap = game.find("WorldView/minimap")->getWorldBox().grown(GAP);
    EXPECT_FALSE(minimap.intersects(game.find("WorldView/plate")->getWorldBox()));
    for (const auto* column : {"LeftToolsView", "RightToolsView"}) {
        for (const auto& node : query::shownBelow(game.find(column))) {
            // Nodes that take no touches may lie under the minimap; a button there could not be
            // pressed.
            EXPECT_FALSE(node->isTouchEnabled() && minimap.intersects(node->getWorldBox()))
                << node->getName() << " in " << column;
        }
    }
}

TEST_P(WorldScroll, SearchingStopsAtTheCornersAndTheMapEndsThere) {
    const Vec2 middle = UI_VSIZE().center();
    EXPECT_EQ(centre(), shown(peekOnServer<server::Home>(game).cell));
    world::search(game, {998, 998});
    // The map's end stops its centre short of the corner: the fields name the cell that the plate names.
    EXPECT_EQ(fields(), "599  ,  598");
    EXPECT_EQ(centre(), "599  ,  598");
    // Drags past the remaining distance, so the map comes to rest with its last cell, 599, flush
    // with the screen's right edge.
    game.drag(middle, middle + Vec2(-200, 200));
    game.advance(1);
    EXPECT_NEAR(game.find("cell_599_599")->getWorldBox().right(), UI_VSIZE().w, 0.1);

    // An emptied field falls back to 1. The search for 1 and 0 then stops at the near corner,
    // where the middle of the screen lies over cell {1, 2}, shown as 2 and 3.
    game.type("input_x", "");
    EXPECT_EQ(game.find<TextField>("input_x")->getString(), "1");
    game.type("input_y", "0");
    game.tap("button_search");
    EXPECT_EQ(centre(), "2  ,  3");
    EXPECT_EQ(fields(), "2  ,  3");

    // Three presses of SwitchButton must keep the centre and cost one further request for map
    // data, not three.
    const auto asked = game.server().sent({Port::MAP_DATA, 1}).size();
    for (int turn = 0; turn < 3; ++turn) {
        game.tap("SwitchButton");
    }
    EXPECT_EQ(centre(), "2  ,  3");
    EXPECT_EQ(game.server().sent({Port::MAP_DATA, 1}).size(), asked + 1);
    // Return in either field searches as the button does.
    game.type("input_x", "40");
    game.type("input_y", "50");
    game.pressReturn("input_y");
    EXPECT_EQ(centre(), "40  ,  50");

    // The map has been moved to 40 and 50, so it has to return to the player's own cell before
    // that cell can be tapped.
    game.tap("btn_position");
    game.tap(world::cellName(peekOnServer<server::Home>(game).cell));
    EXPECT_TRUE(game.has("CityView"));
}

TEST_F(WorldPlay, AnIconThatCrossesIntoAnotherBlockGoesOnFromWhereItWasHeading) {
    const auto scene = game.find("WorldView");
    const auto handover = scene->add<IconHandover>();
    const auto west = scene->add<ArmyAttackIconLayout>(handover);
    const auto east = scene->add<ArmyAttackIconLayout>(handover);
    // The second layout starts at x = 680, so the same spot has an x in it that is 680 less than
    // in the first.
    east->setPositionX(680);
    west->refreshAttackIcon({670, 100}, 7);
    game.settle();

    west->removeAttackIcon(7);
    east->refreshAttackIcon({10, 100}, 7);
    // The icon stood at 670 in west, which is 670 - 680 = -10 in east. It sets out from there
    // towards 10 and does not jump.
    EXPECT_EQ(east->getChild("attack_icon")->getPosition(), Vec2(-10, 100));
    game.settle();

    // Now the new block asks for the icon before the old one gives it up, the reverse of the first
    // crossing, and the handover has to work in either order. Here 10 in east is 10 + 680 = 690 in
    // west.
    west->refreshAttackIcon({660, 100}, 7);
    east->removeAttackIcon(7);
    EXPECT_EQ(west->getChild("attack_icon")->getPosition(), Vec2(690, 100));
    game.advance(1.1);
    EXPECT_EQ(west->getChild("attack_icon")->getPosition(), Vec2(660, 100));
}

TEST_F(WorldPlay, ABookmarkIsAddedRenamedVisitedAndSavedEvenAfterAFailure) {
    const Place island = world::freeIsland(game, 51);
    world::tapCell(game, island.cell);
    game.tap("btn_bookmark");
    game.tap("pop_confirm");
    game.tapAt({5, 300});
    game.settle();
    ASSERT_EQ(peekOnServer<server::Bookmarks>(game).all.back().cell, island.cell);
    // Counted with the new bookmark included and before the deletion, so a saved deletion shows as
    // count - 1.
    const auto count = peekOnServer<server::Bookmarks>(game).all.size();

    game.tap("btn_position");
    game.tap("btn_collect");
    game.tap("button_page_2");
    game.tap("btn_delete", 0);
    // Taken after the deletion, when the row numbers have already moved up. The bookmark just
    // added is the last row.
    const int last = static_cast<int>(game.findAll("FavoriteComponent").size()) - 1;
    game.tap("btn_rename", last);
    // Letters go in one by one, as from a keyboard, so the length limit acts on each. The name is
    // cut after "far t".
    for (const char letter : std::string("<p>##1 and then far too much")) {
        game.find<TextField>("input_name")->insertText({&letter, 1});
    }
    game.tapAt({5, 300});
    EXPECT_TRUE(game.shows("and then far t"));

    // The save that follows btn_goto is refused. The visit must go ahead all the same, with the
    // server's list unchanged.
    game.server().refuse({Port::FAVORITE_PORT, 2}, 3);
    game.tap("btn_goto", last);
    game.advance(1);
    EXPECT_EQ(centre(), shown(island.cell));
    EXPECT_EQ(peekOnServer<server::Bookmarks>(game).all.size(), count);

    // The first round sends the unsaved changes again and succeeds; the second has nothing to
    // save. With the refused attempt that makes two requests, not three.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("btn_collect");
        game.tap("btn_close");
        game.advance(1);
    }
    EXPECT_EQ(game.server().sent({Port::FAVORITE_PORT, 2}).size(), 2U);
    EXPECT_EQ(peekOnServer<server::Bookmarks>(game).all.size(), count - 1);
    EXPECT_EQ(peekOnServer<server::Bookmarks>(game).all.back().name, "<p>##1 and then far t");
}

TEST_F(WorldPlay, BookmarksComeInPagesOfEight) {
    arrangeOnServer(game, [](server::Context& context) {
        auto& all = context.state<server::Bookmarks>().all;
        // Fills the list up to 20, whatever the sample account already holds. The growing size
        // serves as x, so the added bookmarks lie on different cells.
        while (all.size() < 20) {
            all.push_back({"Reef", {static_cast<int>(all.size()), 0}});
        }
        pushBookmarks(context);
    });
    game.tap("btn_collect");
    const auto rows = [&] { return game.findAll("FavoriteComponent").size(); };
    game.tap("btn_delete");
    // One of the 20 was deleted, so the list grows from 8 to 16 to 19, and the loading item
    // disappears once all are shown.
    for (const std::size_t expected : {8, 16, 19}) {
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(game.has("ListLoadingItem"), expected < 19);
        // Being at the bottom is not enough: the next page is fetched by pulling the list on past
        // its end.
        game.find<ListView>("listview")->scrollToBottom();
        game.drag({200, 200}, {200, 400});
        game.advance(1);
    }
    game.tap("button_page_4");
    EXPECT_EQ(rows(), 1U);
    // Coming back starts again with one page of 8 and not with the 19 loaded before.
    game.tap("button_page_1");
    EXPECT_EQ(rows(), 8U);
}

TEST_F(WorldPlay, AFleetGathersOnAScoutedIslandAndReturnsWithItsCargo) {
    world::disbandFleets(game);
    // Picks an island the march can win and gather on undisturbed: uranium of level 10 to 18, more
    // than 2 away from home, and with no commander's fleet on it.
    const Place island = world::nearest(game, [](const server::Context& context, const Place& place) {
        return place.kind == IslandKind::Uranium && place.level >= 10 && place.level <= 18 &&
               distance(place.cell, homeOf(context, context.id())) > 2 && guardOf(context, place).commanderId == 0;
    });
    world::scout(game, island);
    EXPECT_TRUE(game.shows(fmt::format("({}, {})", island.cell.x + 1, island.cell.y + 1)));
    game.tap("btn_attack");
    sendStrongest();
    game.tap("btn_position");
    game.advance(1);
    EXPECT_TRUE(game.has("footprint"));
    // The route can run through several blocks of the map, yet the fleet must have a single icon.
    EXPECT_EQ(game.findAll("attack_icon").size(), 1U);

    finishLeg();
    EXPECT_FALSE(game.has("footprint") || game.has("attack_icon"));
    const auto gatherer = Player::getInstance().island().getFleetList().at(0);
    // On arrival the gathering becomes the fleet's current leg, so the client's total time has to
    // equal the duration of that leg.
    EXPECT_EQ(gatherer->getAllTime(), fleet().legDuration);

    game.skip(600);
    display::showWindow(windows::armyScene, {ArmyArguments::Fleets});
    game.tap("btn_recall");
    // Read after the recall, when gathering has ended and the cargo no longer grows.
    const auto cargo = fleet().cargo.ura;
    EXPECT_GT(cargo, 0);
    const auto before = peekOnServer<server::Purse>(game).resources.ura;
    game.tap("btn_speed");
    game.tap("pop_confirm");
    EXPECT_FALSE(Player::getInstance().island().isFleet());
    // At least, and not exactly, because uranium may also come in from elsewhere between the two
    // readings.
    EXPECT_GE(Player::getInstance().ura(), before + cargo);
}

TEST_F(WorldPlay, ABaseIsScoutedAndPlunderedButAShieldedOneIsLeftAlone) {
    world::disbandFleets(game);
    world::tapCell(game, world::nearest(game, [](const server::Context& context, const Place& place) {
                             return place.isShielded && place.commanderId != context.id();
                         }).cell);
    EXPECT_TRUE(game.shows("##10100"));
    EXPECT_TRUE(game.has("shield"));
    // The shield is dealt with in the client, so no request of this type reaches the server.
    EXPECT_TRUE(game.server().sent({Port::MAP_DATA, 3}).empty());

    const Place base = world::hostileBase(game, 12);
    world::scout(game, base);
    // Kept as text to compare with a second scouting after the plunder. The report has to be
    // closed before the map can be tapped again.
    const std::string scouted = game.textOf("label_oil");
    game.tap("btn_del");
    attack(base);
    finishLeg();
    EXPECT_EQ(peekOnServer<server::Mailbox>(game).reports.front().defender.name, base.name);
    EXPECT_GT(fleet().cargo.oil, 0);
    world::scout(game, base);
    EXPECT_NE(game.textOf("label_oil"), scouted);
}

TEST_F(WorldPlay, ARaidIsAnnouncedWithItsPlaceAndItsFleetUntilItStrikes) {
    arrangeOnServer(game, server::launchRaid);
    // A copy, because it is still needed after the strike, when the warning is no longer in force.
    const auto warning = peekOnServer<server::Warnings>(game).all.at(0);
    game.tap("main_notice_attick");
    game.advance(1);
    EXPECT_TRUE(game.shows(display::trans(2386, warning.attackerName)));
    EXPECT_EQ(game.textOf("label_place"), display::trans(2389, warning.target.x + 1, warning.target.y + 1));
    game.tap("btn_look");
    EXPECT_TRUE(game.has("TroopComponent"));

    game.skip(warning.arrival - Clock::getInstance().now());
    game.advance(1);
    EXPECT_FALSE(game.has("main_notice_attick"));
    EXPECT_EQ(peekOnServer<server::Mailbox>(game).reports.front().attacker.id, warning.attackerId);
}

TEST_F(WorldPlay, TheBaseMovesOnlyWithAllFleetsHomeAndPaysOneBeaconOrElseDiamonds) {
    constexpr int BEACON = 20;
    arrangeOnServer(game, [](server::Context& context) {
        // Takes away every beacon the sample account holds before granting 2, so the counts below
        // do not depend on the sample.
        pay(context, {.items = {{BEACON, server::numberIn(context.peek<server::Bag>().items, BEACON)}}});
        grant(context, {.items = {{BEACON, 2}}});
    });
    // Fleets are still out at this point, so the tap is answered with a message instead of an
    // offer to move.
    world::tapCell(game, world::openSea(game));
    EXPECT_TRUE(game.shows("##10093"));
    world::disbandFleets(game);

    const auto diamonds = peekOnServer<server::Purse>(game).diamonds;
    // Two moves use up the two beacons. The third finds none and costs the 60 diamonds checked at
    // the end.
    for (const int beaconsLeft : {1, 0, 0}) {
        // Looked up afresh for each move, because the base now occupies the cell found before.
        const server::Cell sea = world::openSea(game);
        world::tapCell(game, sea);
        game.tap("pop_confirm");
        EXPECT_EQ(peekOnServer<server::Home>(game).cell, sea);
        EXPECT_EQ(Player::getInstance().bundle().getPropCount(BEACON), beaconsLeft);
        EXPECT_EQ(game.textOf(world::cellName(sea) + "_name"), Player::getInstance().name());
    }
    EXPECT_EQ(peekOnServer<server::Purse>(game).diamonds, diamonds - 60);
}

} // namespace
} // namespace ironshoal
