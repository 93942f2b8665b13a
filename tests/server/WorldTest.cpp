#include "ServerFixture.h"
#include "Wires.h"

#include "base/TempFolder.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/world/Assault.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace ironshoal::server {
namespace {

enum Request { AREA = 1, MOVE_BASE = 6, LOOK = 8, SEND = 1, SPEED_UP = 2, RECALL = 3 };

constexpr int HEAVY = 10005;
constexpr int HEAVY_LOAD = 18000;

/// The island nearest to home that suits and that no base stands on, found by walking every ring around home in turn:
/// what the index of claimed islands spares `nearestFreeIsland`.
MapNode nearestByRings(const Context& context, const std::function<bool(const MapNode&)>& suits) {
    const Cell home = context.peek<Home>().cell;
    for (int ring = 1; ring < MAP_SIDE; ++ring) {
        for (int down = -ring; down <= ring; ++down) {
            for (int across = -ring; across <= ring; across += std::abs(down) == ring ? 1 : 2 * ring) {
                const Cell cell{home.x + across, home.y + down};
                if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= MAP_SIDE) {
                    continue;
                }
                if (const auto place = nodeAt(context, cell);
                    place && place->kind != IslandKind::Base && suits(*place)) {
                    return *place;
                }
            }
        }
    }
    throw std::runtime_error("no island suits");
}

class WorldRulesTest : public ServerFixture {
protected:
    RawClient armed(const std::string& name, int heavies) {
        RawClient client = enter(name);
        arrange(client, [&](Context& context) {
            context.state<Profile>().leadership = 20;
            grant(context, {.diamonds = 100, .mechas = {{HEAVY, heavies}}});
        });
        return client;
    }

    MapNode weakIsland(const RawClient& client) {
        return inspect(client, [](const Context& context) {
            return nearestPlace(context, [&](const MapNode& place) {
                return place.kind == IslandKind::Metal && place.level == 2 && place.strength == 0 &&
                       guardOf(context, place).commanderId == 0;
            });
        });
    }

    Result send(RawClient& client, Cell target, int heavies) {
        ByteBuffer request = body(SEND);
        writeFormation(writeCell(request, target), {{HEAVY, heavies, 0}});
        return client.resultOf(Port::March, request);
    }

    Result move(RawClient& client, Cell cell) {
        ByteBuffer request = body(MOVE_BASE);
        return client.resultOf(Port::Map, writeCell(request, cell).writeByte(1));
    }

    /// The reply to an area request.
    Bytes area(RawClient& client, Cell first, Cell end) {
        ByteBuffer request = body(AREA);
        return client.ask(Port::Map, writeCell(writeCell(request, first), end)).body.bytes();
    }

    /// The same reply as a lookup of every cell in the store gives it, for the area that the index lists.
    Bytes areaByLookingEverywhere(const RawClient& client, Cell first, Cell end) {
        return inspect(client, [&](const Context& context) {
            std::vector<MapNode> nodes;
            for (int y = first.y; y < end.y; ++y) {
                for (int x = first.x; x < end.x; ++x) {
                    if (auto node = nodeAt(context, {x, y})) {
                        nodes.push_back(std::move(*node));
                    }
                }
            }
            // As a reply, after the result code.
            ByteBuffer out = ByteBuffer().writeShort(static_cast<int>(Result::Ok));
            writeLongList(out, nodes,
                          [](ByteBuffer& out, const MapNode& node) { writeMapNode(out.writeBoolean(true), node); });
            return out.bytes();
        });
    }

    /// What `nearestPlace` finds, as a walk of the rings around home that looks up every cell finds it.
    static MapNode nearestByLookingEverywhere(const Context& context,
                                              const std::function<bool(const MapNode&)>& suits) {
        const Cell home = context.peek<Home>().cell;
        for (int ring = 1; ring < MAP_SIDE; ++ring) {
            for (int down = -ring; down <= ring; ++down) {
                for (int across = -ring; across <= ring; across += std::abs(down) == ring ? 1 : 2 * ring) {
                    const Cell cell{home.x + across, home.y + down};
                    const bool isOnMap = std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < MAP_SIDE;
                    if (const auto place = isOnMap ? nodeAt(context, cell) : std::nullopt; place && suits(*place)) {
                        return *place;
                    }
                }
            }
        }
        throw std::logic_error("no place suits");
    }

    Fleet fleetOf(const RawClient& client) { return stateOf<Fleets>(client).byId.at(1); }
    void finishLeg(const RawClient& client) { advance(fleetOf(client).legEnd() - clock.now()); }
    Report lastReport(const RawClient& client) { return stateOf<Mailbox>(client).reports.at(0); }
};

TEST_F(WorldRulesTest, AnAreaEndsBeforeItsUpperBoundsAndMayNotBeHuge) {
    RawClient ann = enter();
    const Cell home = stateOf<Home>(ann).cell;
    const auto area = [&](Cell first, Cell end) {
        ByteBuffer request = body(AREA);
        return ann.ask(Port::Map, writeCell(writeCell(request, first), end));
    };
    EXPECT_EQ(area(home, {home.x + 1, home.y + 1}).body.readShort(), 1);
    EXPECT_EQ(area({596, 594}, {600, 600}).result, Result::Ok);
    EXPECT_EQ(area({596, 594}, {604, 600}).result, Result::OffTheMap);
    EXPECT_EQ(area({0, 0}, {600, 600}).result, Result::Refused);
}

/// People's bases are listed from an index kept as they change, and must still agree with a lookup of every cell.
TEST_F(WorldRulesTest, AnAreaShowsEachBaseAsItIsAfterEachChange) {
    constexpr Cell FIRST{MAP_SIDE / 2 - 24, MAP_SIDE / 2 - 24};
    constexpr Cell END{MAP_SIDE / 2 + 24, MAP_SIDE / 2 + 24};
    RawClient ann = enter("Ann");
    RawClient bo = armed("Bo", 1);
    EXPECT_EQ(area(ann, FIRST, END), areaByLookingEverywhere(ann, FIRST, END));
    const Cell to = inspect(bo, freeHomeCell);
    ASSERT_EQ(move(bo, to), Result::Ok);
    EXPECT_EQ(area(ann, FIRST, END), areaByLookingEverywhere(ann, FIRST, END));
    const std::vector<std::function<void(Context&)>> changes{
        [](Context& context) { context.state<Profile>().level = 30; },
        [](Context& context) { context.state<Profile>().name = "Boreas"; },
        [](Context& context) { startBuff(context, BUFF_PEACE_SHIELD, HOUR); },
        [](Context& context) { foundAlliance(context, "Harbour", "", JoinMode::Open); },
        [to](Context& context) {
            context.state<Home>().cell = {to.x + 1, to.y};
        },
    };
    for (int step = 0; const auto& change : changes) {
        arrange(bo, change);
        EXPECT_EQ(area(ann, FIRST, END), areaByLookingEverywhere(ann, FIRST, END)) << "after change " << step++;
    }
    advance(HOUR);
    EXPECT_EQ(area(ann, FIRST, END), areaByLookingEverywhere(ann, FIRST, END)) << "the shield has ended";
}

/// With the least slice, an area at midnight waits for the due work of the bases that it shows, in turns of its own
/// while the new day comes in pieces, and then shows them as that work has left them.
TEST_F(WorldRulesTest, AnAreaAtMidnightWaitsForTheDueWorkOfItsBases) {
    constexpr Cell FIRST{MAP_SIDE / 2 - 24, MAP_SIDE / 2 - 24};
    constexpr Cell END{MAP_SIDE / 2 + 24, MAP_SIDE / 2 + 24};
    options.timedWorkSlice = std::chrono::microseconds(1);
    RawClient ann = enter("Ann");
    RawClient bo = enter("Bo");
    for (const char* name : {"Cy", "Di", "Ed", "Flo"}) {
        enter(name);
    }
    const Timestamp midnight = startOfDay(dayOf(clock.now()) + 1);
    arrange(bo, [&](Context& context) { startBuff(context, BUFF_PEACE_SHIELD, midnight + MINUTE - context.now()); });
    clock.advance(static_cast<double>(midnight + 2 * MINUTE - clock.now()));
    const Bytes shown = area(ann, FIRST, END);
    EXPECT_TRUE(stateOf<Buffs>(bo).running.empty());
    EXPECT_EQ(shown, areaByLookingEverywhere(ann, FIRST, END));
}

/// With the least slice, an area whose bases' shields end three a second, while a second passes between turns: it
/// waits only for those that had ended when it was first asked, however many end while it waits, since its session
/// keeps when that was from one attempt to the next. Were each attempt to wait for what was due at its own start, it
/// would chase the shields to the last of them.
TEST_F(WorldRulesTest, AnAreaThatWaitsDoesNotChaseWorkThatFallsDueWhileItWaits) {
    constexpr Cell FIRST{MAP_SIDE / 2 - 24, MAP_SIDE / 2 - 24};
    constexpr Cell END{MAP_SIDE / 2 + 24, MAP_SIDE / 2 + 24};
    constexpr int SHIELDED = 30;
    constexpr int EACH_SECOND = 3;
    options.timedWorkSlice = std::chrono::microseconds(1);
    RawClient ann = enter("Ann");
    for (int index = 0; index < SHIELDED; ++index) {
        RawClient other = enter(fmt::format("Shielded{}", index));
        arrange(other, [index](Context& context) { startBuff(context, BUFF_PEACE_SHIELD, 1 + index / EACH_SECOND); });
    }
    clock.advance(1);
    ByteBuffer request = body(AREA);
    writeCell(writeCell(request, FIRST), END);
    const SessionId session = dynamic_cast<MemoryWire&>(ann.wire()).session();
    server().feed(session, Frame{FrameKind::Request, static_cast<int>(Port::Map), 1, request.bytes()}.encode());
    FrameReader reader;
    const auto answered = [&] {
        reader.feed(server().take(session));
        for (auto frame = reader.next(); frame; frame = reader.next()) {
            if (frame->kind == FrameKind::Reply) {
                return true;
            }
        }
        return false;
    };
    server().takeTurn();
    int turns = 1;
    for (; !answered() && turns < 2 * SHIELDED; ++turns) {
        clock.advance(1);
        server().takeTurn();
    }
    EXPECT_GT(turns, 1) << "it had nothing to wait for";
    EXPECT_LE(turns, EACH_SECOND + 1) << "it waited for shields that ended while it waited";
}

/// An area is walked row by row: bases on its edges, just beyond them, at the ends of rows and two on one cell.
TEST_F(WorldRulesTest, AnAreaListsTheBasesOnItsEdgesAndTheFirstOfTwoOnOneCell) {
    // Far from the middle, where the computer's bases are.
    constexpr Cell FIRST{100, 100};
    constexpr Cell END{120, 110};
    constexpr Cell SHARED = FIRST;
    const std::vector<Cell> homes{SHARED,     SHARED,     {119, 109}, {120, 105}, {105, 99},
                                  {119, 103}, {100, 104}, {105, 110}, {99, 100},  {110, 105}};
    std::vector<RawClient> clients;
    for (const Cell home : homes) {
        clients.push_back(enter(fmt::format("Settler{}", clients.size())));
        arrange(clients.back(), [home](Context& context) { context.state<Home>().cell = home; });
    }
    RawClient& settler = clients.front();
    EXPECT_EQ(inspect(settler, [](const Context& context) { return nodeAt(context, SHARED)->commanderId; }),
              settler.id);
    const std::vector<std::pair<Cell, Cell>> areas{
        {FIRST, END}, {{100, 105}, {120, 106}}, {{119, 100}, {120, 110}}, {SHARED, {101, 101}}, {{99, 99}, {121, 111}},
    };
    const auto expectAgreement = [&](const char* when) {
        for (const auto& [from, to] : areas) {
            EXPECT_EQ(area(settler, from, to), areaByLookingEverywhere(settler, from, to))
                << when << ", from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    };
    expectAgreement("settled");
    // The other on the shared cell shows once the first has gone, and a base that moves along a row follows.
    arrange(settler, [](Context& context) { context.state<Home>().cell = {300, 100}; });
    arrange(clients.at(9), [](Context& context) { context.state<Home>().cell = {111, 105}; });
    expectAgreement("moved");
}

/// The nearest place finds each base where it is and as it is, after committed changes and those of the asking
/// transaction itself, which the index of bases does not hold yet.
TEST_F(WorldRulesTest, TheNearestPlaceSeesEachBaseAsItIsNow) {
    RawClient ann = enter("Ann");
    // Cells around home without a base, nearer than any of the computer's.
    const std::vector<Cell> free = inspect(ann, [](const Context& context) {
        const Cell home = context.peek<Home>().cell;
        std::vector<Cell> cells;
        for (int down = -2; down <= 2; ++down) {
            for (int across = -2; across <= 2; ++across) {
                const auto place = nodeAt(context, {home.x + across, home.y + down});
                if ((across != 0 || down != 0) && (!place || place->kind != IslandKind::Base)) {
                    cells.push_back({home.x + across, home.y + down});
                }
            }
        }
        return cells;
    });
    ASSERT_GE(free.size(), 5U);
    std::vector<RawClient> others;
    for (int count = 0; count < 3; ++count) {
        others.push_back(enter(fmt::format("Neighbour{}", count)));
        arrange(others.back(), [&](Context& context) { context.state<Home>().cell = free[count]; });
    }
    const auto levelIs = [](int level) {
        return [level](const MapNode& place) { return place.kind == IslandKind::Base && place.level == level; };
    };
    std::vector<std::function<bool(const MapNode&)>> wanted{
        [](const MapNode& place) { return place.kind == IslandKind::Base; }, levelIs(1), levelIs(60),
        [](const MapNode& place) { return place.kind == IslandKind::Metal; }};
    // The second is hidden while it shares the first's cell.
    for (const RawClient* other : {&others[0], &others[2]}) {
        wanted.push_back([id = other->id](const MapNode& place) { return place.commanderId == id; });
    }
    const auto expectAgreement = [&](const Context& context, const std::string& when) {
        for (int index = 0; const auto& suits : wanted) {
            ++index;
            const MapNode found = nearestPlace(context, suits);
            const MapNode expected = nearestByLookingEverywhere(context, suits);
            EXPECT_EQ(std::tie(found.cell, found.commanderId, found.level, found.name),
                      std::tie(expected.cell, expected.commanderId, expected.level, expected.name))
                << when << ", place " << index;
        }
    };
    arrange(ann, [&](const Context& context) { expectAgreement(context, "settled"); });
    arrange(others[0], [](Context& context) { context.state<Profile>().level = 60; });
    // The second moves onto the first's cell, where the first by id shows.
    arrange(others[1], [&](Context& context) { context.state<Home>().cell = free[0]; });
    arrange(ann, [&](const Context& context) { expectAgreement(context, "changed"); });
    arrange(ann, [&](Context& context) {
        context.as(others[0].id).state<Home>().cell = free[3];
        context.as(others[2].id).state<Profile>().level = 60;
        context.as(others[2].id).state<Home>().cell = free[4];
        expectAgreement(context, "changed by the asker");
    });
}

TEST_F(WorldRulesTest, AFleetLeftAloneGathersAFullLoadAndComesHome) {
    RawClient ann = armed("Ann", 10);
    const MapNode island = weakIsland(ann);
    EXPECT_EQ(send(ann, island.cell, 11), Result::NoMechas);
    ASSERT_EQ(send(ann, island.cell, 5), Result::Ok);
    EXPECT_EQ(send(ann, island.cell, 5), Result::FleetAlreadySent);
    EXPECT_EQ(ann.resultOf(Port::March, body(RECALL).writeByte(1)), Result::Refused);

    finishLeg(ann);
    EXPECT_EQ(lastReport(ann).kind, ReportKind::IslandBattle);
    EXPECT_EQ(ann.resultOf(Port::March, body(SPEED_UP).writeByte(1)), Result::Refused);
    finishLeg(ann);
    EXPECT_EQ(fleetOf(ann).cargo, ResourceAmounts{.metail = 5 * HEAVY_LOAD});

    const auto before = stateOf<Purse>(ann);
    const int price = (fleetOf(ann).legDuration + 119) / 120;
    ASSERT_EQ(ann.resultOf(Port::March, body(SPEED_UP).writeByte(1)), Result::Ok);
    EXPECT_EQ(stateOf<Purse>(ann).resources.metail, before.resources.metail + 5 * HEAVY_LOAD);
    EXPECT_EQ(stateOf<Purse>(ann).diamonds, before.diamonds - price);
    EXPECT_EQ(stateOf<Army>(ann).home.at(HEAVY), 10);
    EXPECT_TRUE(stateOf<Fleets>(ann).byId.empty());
}

TEST_F(WorldRulesTest, AnAttackOnAPersonWarnsThemEndsTheOwnShieldAndPlunders) {
    RawClient ann = armed("Ann", 10);
    RawClient bob = enter("Bob");
    arrange(ann, [](Context& context) { startBuff(context, BUFF_PEACE_SHIELD, HOUR); });
    arrange(bob, [](Context& context) { grant(context, {.resources = {.oil = 50'000'000}}); });
    const auto look = body(LOOK).writeInt(ann.id).writeByte(1);
    EXPECT_EQ(send(ann, stateOf<Home>(ann).cell, 10), Result::TargetFriendly);
    EXPECT_EQ(bob.resultOf(Port::Map, look), Result::NotFound);

    ASSERT_EQ(send(ann, stateOf<Home>(bob).cell, 10), Result::Ok);
    EXPECT_TRUE(stateOf<Buffs>(ann).running.empty());
    EXPECT_EQ(bob.resultOf(Port::Map, look), Result::Ok);

    const auto oil = stateOf<Purse>(bob).resources.oil;
    finishLeg(ann);
    const auto loot = lastReport(bob).loot.oil;
    EXPECT_NEAR(loot, 10 * HEAVY_LOAD, 1000);
    EXPECT_EQ(stateOf<Purse>(bob).resources.oil, oil - loot);
    EXPECT_EQ(fleetOf(ann).cargo.oil, loot);
    EXPECT_GT(stateOf<Profile>(ann).attackGlory, 0);
    EXPECT_TRUE(stateOf<Warnings>(bob).all.empty());
}

TEST_F(WorldRulesTest, AFleetTurnsBackFromABaseThatMovedOrRaisedAShield) {
    RawClient ann = armed("Ann", 10);
    RawClient bob = armed("Bob", 1);
    EXPECT_EQ(move(bob, stateOf<Home>(ann).cell), Result::PlaceTaken);
    ASSERT_EQ(send(ann, stateOf<Home>(bob).cell, 10), Result::Ok);
    EXPECT_EQ(move(ann, inspect(ann, freeHomeCell)), Result::FleetsAreOut);
    ASSERT_EQ(move(bob, inspect(bob, freeHomeCell)), Result::Ok);
    finishLeg(ann);
    EXPECT_EQ(lastReport(ann).kind, ReportKind::TargetGone);
    finishLeg(ann);

    ASSERT_EQ(send(ann, stateOf<Home>(bob).cell, 10), Result::Ok);
    arrange(bob, [](Context& context) { startBuff(context, BUFF_PEACE_SHIELD, DAY); });
    finishLeg(ann);
    EXPECT_EQ(lastReport(ann).kind, ReportKind::TargetProtected);
    EXPECT_EQ(fleetOf(ann).leg, Leg::Returning);
}

TEST_F(WorldRulesTest, OthersOnlineSeeAMovedBaseLeaveItsOldCell) {
    RawClient ann = enter("Ann");
    RawClient bob = armed("Bob", 1);
    const Cell from = stateOf<Home>(bob).cell;
    const Cell to = inspect(bob, freeHomeCell);
    ann.takePushes();
    ASSERT_EQ(move(bob, to), Result::Ok);

    // Each cell as Ann's map hears of it, by the owner that stands there.
    std::map<Cell, int> cells;
    for (const Frame& push : ann.takePushes()) {
        ByteBuffer content(push.body);
        if (push.port == static_cast<int>(Channel::State) &&
            content.readUnsignedByte() == static_cast<int>(Push::MapNode)) {
            ASSERT_EQ(content.readShort(), static_cast<int>(IslandKind::Base));
            const Cell cell{content.readShort(), content.readShort()};
            content.readByte();
            cells[cell] = content.readInt();
        }
    }
    EXPECT_EQ(cells, (std::map<Cell, int>{{from, 0}, {to, bob.id}}));
}

TEST_F(WorldRulesTest, AGatheringFleetThatIsBeatenIsLostAndItsIslandTaken) {
    RawClient ann = armed("Ann", 2);
    RawClient bob = armed("Bob", 10);
    const Cell island = weakIsland(ann).cell;
    ASSERT_EQ(send(ann, island, 2), Result::Ok);
    finishLeg(ann);
    ASSERT_EQ(send(bob, island, 10), Result::Ok);
    finishLeg(bob);
    EXPECT_TRUE(stateOf<Fleets>(ann).byId.empty());
    EXPECT_EQ(stateOf<Army>(ann).damaged.at(HEAVY), 2);
    EXPECT_EQ(fleetOf(bob).leg, Leg::Gathering);
}

/// The fleet's arrival is due but still to be done when another scouts the island: they find it gathering there.
TEST_F(WorldRulesTest, ScoutingAnIslandFindsAFleetWhoseArrivalIsStillToBeDone) {
    constexpr int SCOUT_ISLAND = 5;
    constexpr int COMMANDER = 2;
    options.timedWorkSlice = std::chrono::microseconds(1);
    RawClient ann = armed("Ann", 10);
    RawClient bob = enter("Bob");
    arrange(bob, [](Context& context) { grant(context, {.resources = {.coin = 1'000'000}}); });
    const Cell island = weakIsland(ann).cell;
    ASSERT_EQ(send(ann, island, 5), Result::Ok);
    // It arrives just after midnight, behind everyone's new day, of which each turn does one piece.
    const Timestamp midnight = startOfDay(dayOf(clock.now()) + 1);
    arrange(ann, [&](Context& context) {
        Fleet& fleet = context.state<Fleets>().byId.at(1);
        fleet.legDuration = static_cast<int>(midnight + MINUTE - fleet.legStart);
    });
    clock.advance(static_cast<double>(midnight + 2 * MINUTE - clock.now()));

    ByteBuffer scouting = body(SCOUT_ISLAND);
    auto [result, reply, pushes] = bob.ask(Port::Map, writeCell(scouting, island));
    ASSERT_EQ(result, Result::Ok);
    EXPECT_EQ(reply.readUnsignedByte(), COMMANDER);
    EXPECT_EQ(reply.readUTF(), "Ann");
}

/// Earlier sample bases hold the metal islands around the middle of the map, where newcomers live, and one of them is
/// only bound for every other one of those, which a fleet on its way does not hold. The next sample's fleets go where
/// the rule says on the world as they find it: the nearest metal island of level 12 at most and three cells or more
/// from home that nobody holds, and the nearest such oil island 120 cells or more away.
TEST_F(WorldRulesTest, ASampleOnAFilledWorldSendsItsFleetsToTheNearestFreeIslands) {
    RawClient holder = enterSample();
    const auto isFree = [](const Context& context, const MapNode& place, IslandKind kind, int leastDistance) {
        const int guard = guardOf(context, place).commanderId;
        return place.kind == kind && place.level <= 12 &&
               distance(place.cell, context.peek<Home>().cell) >= leastDistance &&
               (guard == 0 || guard == context.id());
    };
    std::vector<Cell> held;
    arrange(holder, [&](Context& context) {
        constexpr int MIDDLE = MAP_SIDE / 2;
        for (int y = MIDDLE - 25; y <= MIDDLE + 25; ++y) {
            for (int x = MIDDLE - 25; x <= MIDDLE + 25; ++x) {
                const auto place = nodeAt(context, {x, y});
                if (place && isFree(context, *place, IslandKind::Metal, 0) &&
                    guardOf(context, *place).commanderId == 0) {
                    held.push_back(place->cell);
                }
            }
        }
        auto& fleets = context.state<Fleets>().byId;
        for (const Cell cell : held) {
            fleets[std::ssize(fleets) + 1] = {.targetKind = IslandKind::Metal,
                                              .target = cell,
                                              .leg = Leg::Gathering,
                                              .legStart = context.now(),
                                              .legDuration = DAY,
                                              .stacks = {{HEAVY, 1, 0}}};
        }
    });
    ASSERT_GT(held.size(), 50U);
    enter("Sample1");
    enter("Sample2");
    std::set<Cell> boundFor;
    arrange(holder, [&](Context& context) {
        for (auto& [id, fleet] : context.state<Fleets>().byId) {
            if (id > 2 && id % 2 == 0) {
                fleet.leg = Leg::Outward;
                boundFor.insert(fleet.target);
            }
        }
    });

    const RawClient last = enter("Sample3");
    const auto [metal, oil] = inspect(last, [&](const Context& context) {
        const auto nearest = [&](IslandKind kind, int leastDistance) {
            return nearestByRings(context,
                                  [&](const MapNode& place) { return isFree(context, place, kind, leastDistance); })
                .cell;
        };
        return std::pair(nearest(IslandKind::Metal, 3), nearest(IslandKind::Oil, 120));
    });
    const auto& fleets = stateOf<Fleets>(last).byId;
    EXPECT_EQ(fleets.at(1).target, metal);
    EXPECT_EQ(fleets.at(1).leg, Leg::Gathering);
    EXPECT_EQ(fleets.at(2).target, oil);
    // The fixture bites: the nearest free island is one that the holder only goes to.
    EXPECT_TRUE(boundFor.contains(metal));
}

/// The indexes that the server keeps are made as it starts, so that no request makes one, and then kept as what a new
/// one made from the store would be, also when one owner has two fleets bound for one island, which the rules do not
/// send but a stored world may hold.
TEST_F(WorldRulesTest, TheKeptIndexesStayWhatTheStoreHoldsThroughARestart) {
    const TempFolder folder;
    options.database = folder.path() + "/db";
    RawClient holder = enterSample();
    RawClient other = enter("Cadet1");
    enter("Cadet3");
    const Cell island = inspect(
        holder, [](const Context& context) { return nearestFreeIsland(context, IslandKind::Metal, 12, 3).cell; });
    const auto boundFor = [&](Cell cell) {
        return Fleet{.targetKind = IslandKind::Metal,
                     .target = cell,
                     .leg = Leg::Outward,
                     .legStart = clock.now(),
                     .legDuration = HOUR,
                     .stacks = {{HEAVY, 1, 0}}};
    };
    arrange(holder, [&](Context& context) {
        auto& fleets = context.state<Fleets>().byId;
        fleets[10] = boundFor(island);
        fleets[11] = boundFor(island);
    });
    EXPECT_TRUE(server().keepsTrueIndexes());
    arrange(holder, [&](Context& context) { context.state<Fleets>().byId.at(11).leg = Leg::Returning; });
    EXPECT_TRUE(server().keepsTrueIndexes());

    // Sample commanders are given names of their own: these two are renamed.
    arrange(holder, [](Context& context) { context.state<Profile>().name = "Cadet1"; });
    arrange(other, [](Context& context) { context.state<Profile>().name = "cadet3"; });
    stopServer();
    EXPECT_TRUE(server().keepsTrueIndexes());
    holder = enter();
    const auto firstFree = [&](int first) {
        return inspect(holder, [&](const Context& context) { return firstFreeNumbered(context, "Cadet", first); });
    };
    EXPECT_EQ(firstFree(1), "Cadet2");
    EXPECT_EQ(firstFree(3), "Cadet4");
    // The first map area, rankings and list of alliances after the start, like the first free name, find every index
    // made.
    EXPECT_EQ(holder.resultOf(Port::Map, body(AREA).writeShort(280).writeShort(280).writeShort(320).writeShort(320)),
              Result::Ok);
    for (const int board : {1, 2, 3}) {
        EXPECT_EQ(holder.resultOf(Port::Ranking, body(board).writeByte(1).writeByte(10)), Result::Ok);
    }
    EXPECT_EQ(holder.resultOf(Port::Alliance, body(3).writeShort(0).writeByte(10)), Result::Ok);
    EXPECT_TRUE(server().keepsTrueIndexes());
    arrange(holder, [&](Context& context) { context.state<Fleets>().byId[11] = boundFor(island); });
    arrange(holder, [&](Context& context) { context.state<Fleets>().byId.erase(10); });
    arrange(holder, [&](Context& context) { context.state<Home>().cell.x += 1; });
    enter("Cadet2");
    EXPECT_TRUE(server().keepsTrueIndexes());
}

TEST_F(WorldRulesTest, RivalsRaidWithAWarningButSpareBeginners) {
    options.raids = true;
    RawClient ann = enter("Ann");
    RawClient bob = enter("Bob");
    arrange(bob, [](Context& context) { gainExperience(context, 100'000); });
    for (int minute = 0; minute <= 180 && stateOf<Warnings>(bob).all.empty(); ++minute) {
        advance(MINUTE);
    }
    const Warning warning = stateOf<Warnings>(bob).all.at(0);
    advance(warning.arrival - clock.now());
    EXPECT_EQ(lastReport(bob).attacker.id, warning.attackerId);
    EXPECT_TRUE(stateOf<Warnings>(bob).all.empty());
    advance(DAY);
    EXPECT_TRUE(stateOf<Mailbox>(ann).reports.empty());
}

} // namespace
} // namespace ironshoal::server
