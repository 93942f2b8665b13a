/// A commander who plays sensibly, through the real rules, over many game days: how far the game lets one come.

#include "ServerFixture.h"
#include "server/army/Army.h"
#include "server/army/Campaign.h"
#include "server/army/Strength.h"
#include "server/buildings/Buildings.h"
#include "server/buildings/Research.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Energy.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/tasks/Tasks.h"

#include <fmt/format.h>

namespace ironshoal::server {
namespace {

// The type that opens a request on the build port. The enum is unscoped so that its values pass to
// body() as plain integers.
enum BuildRequest { BUILD = 1, UPGRADE = 2, ORDER_MECHAS = 7, ORDER_RESEARCH = 8 };

/// Where the commander stands at the end of a day.
struct Standing {
    // Counted from 1, so the standing of a day lies at index day - 1 in the list.
    int day = 0;
    int level = 0;
    int centre = 0;
    int battlesWon = 0;
    // The sum of all technology levels, not the number of technologies.
    int research = 0;
    // Only those at home are counted; damaged ones are left out.
    std::int64_t mechas = 0;
    ResourceAmounts stock;
};

/// The rows of a table in ascending order of the levels that they have reached.
template <class Row>
std::vector<const Row*> lowestFirst(const Table<Row>& table, const Tally& levels) {
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        rows.push_back(&row);
    }
    // The sort is stable, so rows on the same level keep their order in the table: levels 2, 0, 0
    // give the second row, the third, then the first. The pointers lead into the table, which must
    // outlive the list.
    std::ranges::stable_sort(rows, {}, [&](const Row* row) { return numberIn(levels, row->sid); });
    return rows;
}

// Plays one commander through ordinary requests, and reads the server's state only to decide what
// to ask for next. State is fetched again after requests that may change it, since a decision made
// on an old copy could repeat or miss a step.
class Pace : public ServerFixture {
protected:
    /// Looks in on the base so often in a sixteen-hour day, and sleeps through the rest.
    std::vector<Standing> play(int days, int hoursBetweenVisits) {
        // The interval must be above zero, or the inner loop would not end, and must divide the
        // sixteen waking hours, or the day would not come to 24 hours.
        std::vector<Standing> standings;
        for (int day = 1; day <= days; ++day) {
            for (int hour = 0; hour < WAKING_HOURS; hour += hoursBetweenVisits) {
                const bool isLast = hour + hoursBetweenVisits >= WAKING_HOURS;
                // The last visit has to plan for the night as well. With visits an hour apart it
                // falls at hour 15 and plans for 9 hours: the one that follows and the 8 of sleep.
                session(isLast ? 24 - hour : hoursBetweenVisits);
                advance(hoursBetweenVisits * HOUR);
            }
            // Taken before the night, so whatever finishes during sleep counts towards the next
            // day.
            standings.push_back(standing(day));
            advance((24 - WAKING_HOURS) * HOUR);
        }
        return standings;
    }

    Standing standing(int day) {
        const auto profile = stateOf<Profile>(ann);
        const auto buildings = stateOf<Buildings>(ann);
        return {day,
                profile.level,
                buildings.levelAt(BUILD_INDEX_0),
                static_cast<int>(stateOf<Campaign>(ann).stars.size()),
                sumOf(stateOf<Research>(ann).levels),
                sumOf(stateOf<Army>(ann).home),
                stateOf<Purse>(ann).resources};
    }

    // The order matters. Claims come first so that later steps can spend what they bring, skills
    // and enhancements come before the fights they should help, and production comes last because
    // it shares out what building and research leave.
    void session(int hoursToNextVisit) {
        claimTasks();
        train();
        fightCopies();
        enhance();
        fight();
        build();
        research();
        produce(hoursToNextVisit * HOUR);
    }

    void claimTasks() {
        // Goes over the main tasks until a whole pass claims nothing, so a task that becomes done
        // or appears through an earlier claim is still taken in this visit. A refused claim does
        // not count, which keeps the loop from running for ever.
        for (bool claimed = true; claimed;) {
            claimed = false;
            for (const Task& task : stateOf<Tasks>(ann).main) {
                if (task.state == TaskState::Done) {
                    claimed |= ann.resultOf(Port::Task, body(2).writeShort(task.sid)) == Result::Ok;
                }
            }
        }
        const auto daily = stateOf<Tasks>(ann).daily;
        for (std::size_t position = 0; position < daily.size(); ++position) {
            if (daily[position].state == TaskState::Done) {
                // A daily task is named by both its position and its sid, hence the loop over
                // positions.
                ann.ask(Port::DailyTask, body(1).writeByte(static_cast<int>(position)).writeShort(daily[position].sid));
            }
        }
        // Asks for every star award without checking whether it is due, and ignores refusals.
        for (int star = 0; star < std::ssize(tables.taskStarAward_config.rows()); ++star) {
            ann.ask(Port::DailyTask, body(2).writeByte(star));
        }
    }

    /// Spends the medals: leadership first, then the lowest skill.
    void train() {
        // Reads the bag afresh at each call, so the loops below see the medals they have just
        // spent.
        const auto medals = [&](int item) { return numberIn(stateOf<Bag>(ann).items, item); };
        // The condition does all the work: it raises leadership until the medals run out or the
        // server says no.
        while (medals(ITEM_LEADER_MEDAL) > 0 && ann.resultOf(Port::Player, body(3)) == Result::Ok) {
        }
        for (bool raised = true; raised;) {
            raised = false;
            const auto levels = stateOf<Skills>(ann).levels;
            const SkillRow* lowest = nullptr;
            for (const SkillRow& skill : tables.skill_config) {
                // The strict comparison leaves a tie with the skill that comes first in the table.
                if (!lowest || numberIn(levels, skill.sid) < numberIn(levels, lowest->sid)) {
                    lowest = &skill;
                }
            }
            // Asks only with more medals than the present level: a skill on level 3 waits for 4
            // medals. If the lowest skill has to wait, training ends, and the medals are not spent
            // on a higher one.
            if (lowest && medals(ITEM_SKILL_MEDAL) > numberIn(levels, lowest->sid)) {
                raised = ann.resultOf(Port::Skill, body(2).writeShort(lowest->sid)) == Result::Ok;
            }
        }
    }

    // Chosen inside the server from the mechas at home, so it must be worked out again for each
    // fight.
    Formation strongest() {
        return inspect(ann, [](const Context& it) { return strongestFormation(it, it.peek<Army>().home); });
    }

    /// Tries the universe lab's copies in turn, one for each wait that they impose.
    void fightCopies() {
        const int level = stateOf<Profile>(ann).level;
        for (const UniverseCopyRow& copy : tables.universecopies_config) {
            if (copy.limit <= level) {
                ByteBuffer request = body(2).writeShort(copy.sid);
                writeFormation(request, strongest());
                const Answer answer = ann.ask(Port::Campaign, request);
                // Only a wait that is still running ends the round; after any other answer, a
                // refusal included, the next copy is tried.
                if (answer.result == Result::NotYet) {
                    return;
                }
            }
        }
    }

    /// Spends the enhancement material on the lowest line that it can raise.
    void enhance() {
        for (bool raised = true; raised;) {
            raised = false;
            const auto levels = stateOf<Enhancements>(ann).levels;
            for (const MechaEnhanceRow* line : lowestFirst(tables.mechaEnhance_config, levels)) {
                const int level = numberIn(levels, line->sid);
                // The request names the level to be reached, not the present one.
                const ByteBuffer request = body(1).writeShort(line->sid).writeByte(level + 1);
                if (level < line->maxLevel && ann.resultOf(Port::Enhancement, request) == Result::Ok) {
                    raised = true;
                    // The raise has changed the order of the lines, so the levels are read and
                    // sorted again before the next attempt. When every line is at its maximum or
                    // refused, the outer loop ends.
                    break;
                }
            }
        }
    }

    /// Fights the next battle while there is energy, and stops at the first defeat until the next visit.
    void fight() {
        while (stateOf<Energy>(ann).points > 0) {
            // Damaged mechas are seen to before the formation is chosen, because it draws only on
            // those at home.
            if (!stateOf<Army>(ann).damaged.empty()) {
                ann.ask(Port::Army, body(1).writeByte(1));
            }
            const auto& battles = tables.battle_config.rows();
            const auto stars = stateOf<Campaign>(ann).stars;
            // The first battle in table order that has no stars yet; battles already won are not
            // fought again.
            const auto next =
                std::ranges::find_if(battles, [&](const BattleRow& row) { return !stars.contains(row.sid); });
            if (next == battles.end()) {
                return;
            }
            ByteBuffer request = body(1).writeShort(next->sid);
            writeFormation(request, strongest());
            Answer answer = ann.ask(Port::Campaign, request);
            if (answer.result != Result::Ok) {
                return;
            }
            // The campaign answer begins with a number that the fight request must hand back.
            ann.ask(Port::Fight, body(3).writeInt(answer.body.readInt()));
            // The stars are read again, and if the battle is still missing from them it was lost.
            // Stopping here saves the remaining energy for a stronger army.
            if (!stateOf<Campaign>(ann).stars.contains(next->sid)) {
                return;
            }
        }
    }

    /// Raises the base centre whenever it can, and otherwise the lowest building, putting up new ones as sites open.
    void build() {
        const auto buildings = stateOf<Buildings>(ann);
        const int centre = buildings.levelAt(BUILD_INDEX_0);
        std::vector<std::pair<int, ByteBuffer>> offers;
        for (const auto& [slot, building] : buildings.bySlot) {
            if (building.level > 0) {
                // The ranks put the centre first with -1, new buildings next with 0, and then the
                // others by level. A centre on 5, a mine on 2 and an open site are tried in the
                // order centre, site, mine.
                const int rank = building.kind == BUILD_BASECENTER ? -1 : building.level;
                offers.emplace_back(rank, body(UPGRADE).writeByte(slot));
            }
        }
        for (const CitySlot& slot : tables.citybuild_config.citySlots) {
            if (slot.openLevel <= centre && buildings.levelAt(slot.slot) == 0) {
                offers.emplace_back(0, body(BUILD).writeByte(slot.slot).writeShort(slot.sid));
            }
        }
        // Counts the buildings of each kind, so that new plots go to the kind there is least of.
        std::map<BuildingKind, int> mines;
        for (const auto& [slot, building] : buildings.bySlot) {
            ++mines[building.kind];
        }
        for (const ProductionPlot& plot : tables.citybuild_config.plots) {
            if (plot.openLevel <= centre && !buildings.bySlot.contains(plot.slot) && !plot.sids.empty()) {
                // Looking up a kind that has not been built yet enters it with a count of 0, so it
                // is preferred.
                const BuildingKind kind =
                    *std::ranges::min_element(plot.sids, {}, [&](BuildingKind each) { return mines[each]; });
                // Counted as soon as it is offered: with two empty plots that take the same two
                // unbuilt kinds, the second plot gets the other kind.
                ++mines[kind];
                offers.emplace_back(0, body(BUILD).writeByte(plot.slot).writeShort(kind));
            }
        }
        // Compares ranks alone, and equal ranks stay in the order in which they were offered.
        std::ranges::stable_sort(offers, {}, &std::pair<int, ByteBuffer>::first);
        for (const auto& [rank, request] : offers) {
            // Busy queues would turn down the remaining offers too. Any other refusal, such as for
            // want of resources, just moves on to the next offer.
            if (ann.resultOf(Port::Build, request) == Result::QueuesBusy) {
                return;
            }
        }
    }

    /// Queues the lowest technologies.
    void research() {
        const auto buildings = stateOf<Buildings>(ann);
        const auto technologies = lowestFirst(tables.technology_config, stateOf<Research>(ann).levels);
        for (const auto& [slot, building] : buildings.bySlot) {
            if (building.kind == BUILD_TECHNOLOGYCENTER && building.level > 0) {
                for (const TechnologyRow* row : technologies) {
                    const ByteBuffer request = body(ORDER_RESEARCH).writeShort(row->sid).writeByte(slot);
                    if (ann.resultOf(Port::Build, request) == Result::OrdersFull) {
                        // Leaves only this centre's loop, so another technology centre can still
                        // take orders. A technology refused for some other reason is passed over.
                        break;
                    }
                }
            }
        }
    }

    /// Keeps the camp busy with the newest kinds until the next visit, on a third of what is in store for each order.
    void produce(double untilNextVisit) {
        const auto buildings = stateOf<Buildings>(ann);
        for (const auto& [slot, building] : buildings.bySlot) {
            if (building.kind != BUILD_CAMP || building.level == 0) {
                continue;
            }
            std::vector<Unlock> open;
            for (const Unlock& unlock : tables.building_config.at(BUILD_CAMP).limitproduce) {
                if (unlock.level <= building.level) {
                    open.push_back(unlock);
                }
            }
            // Newest means the highest mecha level, and among equals the one that the camp unlocks
            // latest.
            std::ranges::sort(open, std::greater{}, [&](const Unlock& unlock) {
                return std::pair(tables.mecha_config.at(unlock.sid).level, unlock.level);
            });
            // Adds up the durations of the camp's orders from fresh state, so each new order
            // brings the loop below nearer to its end.
            const auto queued = [&] {
                double seconds = 0;
                const auto now = stateOf<Buildings>(ann);
                for (const Order& order : now.bySlot.at(slot).orders) {
                    seconds += order.duration;
                }
                return seconds;
            };
            // Orders until the queue lasts to the next visit, or until an order is refused or
            // nothing can be afforded.
            while (queued() < untilNextVisit && orderBest(slot, open)) {
            }
        }
    }

    bool orderBest(int slot, const std::vector<Unlock>& open) {
        const auto stock = stateOf<Purse>(ann).resources;
        for (const Unlock& unlock : open) {
            const ConsumeRow& cost = tables.consume_config.at(tables.mecha_config.at(unlock.sid).productConsumeSid);
            std::int64_t count = MOST_MECHAS;
            for (const Resource resource : ALL_RESOURCES) {
                // Resources that the mecha does not cost are skipped, which also avoids dividing
                // by zero.
                if (cost.cost[resource] > 0) {
                    // Whole-number division rounds down twice: 1000 in store at a cost of 40 gives
                    // 333, then 8 mechas. The scarcest resource sets the count, and at 0 the next
                    // kind is tried.
                    count = std::min(count, stock[resource] / 3 / cost.cost[resource]);
                }
            }
            if (count > 0) {
                const ByteBuffer request = body(ORDER_MECHAS)
                                               .writeShort(unlock.sid)
                                               .writeByte(static_cast<int>(count))
                                               .writeByte(slot)
                                               .writeByte(1);
                // The first kind that can be afforded decides the result. If the server refuses
                // it, older kinds are not tried and the caller stops.
                return ann.resultOf(Port::Build, request) == Result::Ok;
            }
        }
        return false;
    }

    static constexpr int WAKING_HOURS = 16;
    // Keeps the count of an order within the single byte that the request has for it.
    static constexpr int MOST_MECHAS = 100;
    // Enters while the fixture is being constructed, before the test body runs, so options set in
    // the body would come too late for this client.
    RawClient ann = enter();
};

// One line a day, in the order of the heading, to show the whole course when an expectation fails.
std::string tableOf(const std::vector<Standing>& standings) {
    std::string table = "day level centre battles research mechas metal oil titanium uranium coin\n";
    for (const Standing& it : standings) {
        table +=
            fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", it.day, it.level, it.centre, it.battlesWon, it.research,
                        it.mechas, it.stock.metail, it.stock.oil, it.stock.ti, it.stock.ura, it.stock.coin);
    }
    return table;
}

/// A commander who neither equips mechas nor goes out on the world map still gets to the end, with no level for free
/// and none that holds out for weeks.
TEST_F(Pace, ASensiblePlayerReachesTheTopWithoutAWall) {
    constexpr int DAYS = 100;
    // The days since the last rise must stay below this: after a rise on day 20, the next has to
    // come by day 33.
    constexpr int LONGEST_LEVEL_DAYS = 14;
    constexpr int MOST_AHEAD_OF_CENTRE = 6;
    struct Milestone {
        int day, fewestLevels, mostLevels;
    };
    // The bounds work both ways: too low a level means that progress is stuck, too high a level
    // that it comes for nothing.
    const std::vector<Milestone> milestones{{1, 8, 20}, {7, 18, 30}, {30, 38, 50}, {60, 54, 60}};

    const std::vector<Standing> standings = play(DAYS, 1);
    // Attaches the table to any failure below, so a missed milestone can be read in context.
    SCOPED_TRACE(tableOf(standings));
    for (const auto& [day, fewest, most] : milestones) {
        EXPECT_GE(standings.at(day - 1).level, fewest) << "on day " << day;
        EXPECT_LE(standings.at(day - 1).level, most) << "on day " << day;
    }
    int lastRise = 0;
    for (const Standing& it : standings) {
        // At the top there are no more rises to wait for, so both limits apply only below it.
        if (it.level < MAX_PLAER_LEVEL) {
            EXPECT_LE(it.level, it.centre + MOST_AHEAD_OF_CENTRE) << "on day " << it.day;
            EXPECT_LT(it.day - lastRise, LONGEST_LEVEL_DAYS) << "level " << it.level << " on day " << it.day;
        }
        // The day before lies at index day - 2, which does not exist on day 1. The update follows
        // the check above, so the day of a rise is itself still measured from the rise before.
        if (it.day > 1 && it.level > standings.at(it.day - 2).level) {
            lastRise = it.day;
        }
    }
    EXPECT_EQ(standings.back().level, MAX_PLAER_LEVEL);
    // Won battles are counted by their entries in the stars, so this asks for every battle in the
    // table.
    EXPECT_EQ(standings.back().battlesWon, std::ssize(tables.battle_config.rows()));
}

} // namespace
} // namespace ironshoal::server
