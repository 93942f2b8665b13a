#include "server/world/Atlas.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Output.h"
#include "server/core/Calendar.h"
#include "server/core/EntriesByKey.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"

#include <cmath>
#include <queue>
#include <tuple>

namespace ironshoal::server {
namespace {

enum DiceName : std::int64_t { HOMES = 'H', ISLANDS = 'I', GUARDS = 'G', SHIELDS = 'S' };

constexpr Cell CENTRE{MAP_SIDE / 2, MAP_SIDE / 2};
/// Most commanders live within so many cells of the centre, and newcomers well inside that.
constexpr int HOME_WATERS = 25;
constexpr int NEWCOMER_WATERS = 15;
constexpr double OUTLIER_CHANCE = 25;

constexpr double ISLAND_CHANCE = 36;
constexpr double RICH_CHANCE = 12;
constexpr double HELD_CHANCE = 5;
constexpr double SHIELD_CHANCE = 15;
constexpr int LOWEST_ISLAND = 2;
constexpr int HIGHEST_ISLAND = 51;
/// The power to which a throw for the level is raised in the home waters, so that most islands there are weak.
constexpr double HOME_WATERS_GENTLENESS = 2.5;
/// A garrison has this share of the mechas that a commander of its level fields.
constexpr double GARRISON_SHARE = 0.4;

constexpr int STOCK_PER_SQUARED_LEVEL = 400;

/// What has been taken from a rival, whose stores are full again each day.
struct Plundered {
    static constexpr auto KIND = "plundered";
    int day = 0;
    ResourceAmounts amounts;
    STORED_FIELDS(day, amounts)
};

Cell cellAround(Dice& dice, int radius) {
    return {CENTRE.x + dice.between(-radius, radius), CENTRE.y + dice.between(-radius, radius)};
}

/// Cells in the order in which an area lists them: row by row, each along its x.
struct RowOrder {
    bool operator()(Cell left, Cell right) const { return std::tie(left.y, left.x) < std::tie(right.y, right.x); }
};

template <class Value>
using ByRow = std::map<Cell, Value, RowOrder>;

/// Goes along one row of such a map from a cell, so that an area finds what it holds without a lookup for each cell.
template <class Value>
class RowWalk {
public:
    RowWalk(const ByRow<Value>& cells, Cell from) : next_(cells.lower_bound(from)), end_(cells.end()) {}

    /// Null when the cell holds nothing. The cells asked for go forward along the row.
    const Value* at(Cell cell) {
        while (next_ != end_ && RowOrder{}(next_->first, cell)) {
            ++next_;
        }
        return next_ != end_ && next_->first == cell ? &next_->second : nullptr;
    }

private:
    typename ByRow<Value>::const_iterator next_;
    typename ByRow<Value>::const_iterator end_;
};

struct RivalHomes {
    explicit RivalHomes(const Context& context) {
        Dice dice{context.seed(), HOMES};
        while (std::ssize(cells) < RIVAL_COUNT) {
            const Cell cell = cellAround(dice, dice.chance(OUTLIER_CHANCE) ? MAP_SIDE / 2 - 1 : HOME_WATERS);
            if (owners.emplace(cell, std::ssize(cells) + 1).second) {
                cells.push_back(cell);
            }
        }
    }

    /// In the order of their ids.
    std::vector<Cell> cells;
    ByRow<int> owners;
};

std::optional<int> residentOf(const Context& context, Cell cell) {
    const auto& owners = context.derived<RivalHomes>().owners;
    if (const auto rival = owners.find(cell); rival != owners.end()) {
        return rival->second;
    }
    const auto ids = context.store().idsWhere<&Home::cell>(cell);
    std::ranges::for_each(ids, [&](int id) { context.see(id); });
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

/// What the seed makes of a cell: for an island, its kind and level, and the dice left for its richness.
struct Thrown {
    IslandKind kind = IslandKind::Base;
    int level = 0;
};

std::optional<Thrown> throwIsland(Dice& dice, Cell cell) {
    if (!dice.chance(ISLAND_CHANCE)) {
        return std::nullopt;
    }
    const int sid = dice.between(static_cast<int>(IslandKind::Metal), static_cast<int>(IslandKind::Coin));
    const double height = std::pow(dice.fraction(), distance(cell, CENTRE) <= HOME_WATERS ? HOME_WATERS_GENTLENESS : 1);
    return Thrown{static_cast<IslandKind>(sid),
                  LOWEST_ISLAND + static_cast<int>(height * (HIGHEST_ISLAND - LOWEST_ISLAND + 1))};
}

/// The dice that make a cell an island or open sea, and then the island's richness.
Dice islandDice(std::int64_t seed, Cell cell) {
    return Dice{seed, ISLANDS, cell.x, cell.y};
}

std::optional<MapNode> islandAt(const Context& context, Cell cell) {
    Dice dice = islandDice(context.seed(), cell);
    const auto thrown = throwIsland(dice, cell);
    if (!thrown) {
        return std::nullopt;
    }
    return MapNode{.kind = thrown->kind,
                   .cell = cell,
                   .level = thrown->level,
                   .strength = dice.chance(RICH_CHANCE) ? 1 : 0,
                   .name = context.text(context.tables().island_config.at(static_cast<int>(thrown->kind)).name)};
}

/// The dice for an island's garrison, which begin with whether one of the computer's commanders holds it.
Dice guardDice(std::int64_t seed, Cell cell) {
    return Dice{seed, GUARDS, cell.x, cell.y};
}

bool isHeldByRival(Dice& guard) {
    return guard.chance(HELD_CHANCE);
}

/// The islands of each block of the map by kind, the weakest first, thrown when a search first reaches the block: a
/// search for the nearest island of a kind then looks at those islands, not at every cell on the way and its dice.
class IslandChart {
public:
    static constexpr int BLOCK = 20;
    static constexpr int BLOCKS = (MAP_SIDE + BLOCK - 1) / BLOCK;

    struct Charted {
        Cell cell;
        int level = 0;
        /// Then nobody's fleet makes it free.
        bool isHeldByRival = false;
    };

    explicit IslandChart(const Context& context) : seed_(context.seed()), blocks_(BLOCKS * BLOCKS) {}

    const std::vector<Charted>& islands(int blockX, int blockY, IslandKind kind) const {
        auto& block = blocks_[blockY * BLOCKS + blockX];
        if (!block) {
            block.emplace();
            for (int y = blockY * BLOCK; y < std::min((blockY + 1) * BLOCK, MAP_SIDE); ++y) {
                for (int x = blockX * BLOCK; x < std::min((blockX + 1) * BLOCK, MAP_SIDE); ++x) {
                    Dice dice = islandDice(seed_, {x, y});
                    if (const auto thrown = throwIsland(dice, {x, y})) {
                        Dice guard = guardDice(seed_, {x, y});
                        (*block)[static_cast<int>(thrown->kind)].push_back(
                            {{x, y}, thrown->level, isHeldByRival(guard)});
                    }
                }
            }
            for (auto& [each, list] : *block) {
                std::ranges::stable_sort(list, {}, &Charted::level);
            }
        }
        static const std::vector<Charted> none;
        const auto found = block->find(static_cast<int>(kind));
        return found != block->end() ? found->second : none;
    }

private:
    std::int64_t seed_;
    mutable std::vector<std::optional<std::map<int, std::vector<Charted>>>> blocks_;
};

bool isShielded(const Context& owner) {
    if (!owner.isHuman()) {
        return Dice{owner.seed(), SHIELDS, owner.id(), dayOf(owner.now())}.chance(SHIELD_CHANCE);
    }
    return hasBuff(owner, BUFF_PEACE_SHIELD);
}

/// The cells that a commander's fleets gather on, or are bound for and may gather on once they are there.
std::vector<Cell> gatheringCells(const Fleets& fleets) {
    std::vector<Cell> cells;
    for (const auto& [id, fleet] : fleets.byId) {
        if (fleet.leg != Leg::Returning) {
            cells.push_back(fleet.target);
        }
    }
    return cells;
}

/// Reads only the fleets bound for the island or on it, each as it is once its owner's due work is done.
std::optional<Guard> gathererAt(const Context& context, Cell cell) {
    for (const int owner : context.store().idsWhere<gatheringCells>(cell)) {
        context.see(owner);
        for (const auto& [id, fleet] : context.store().read<Fleets>(owner).byId) {
            if (fleet.leg == Leg::Gathering && fleet.target == cell) {
                return Guard{owner, fleet.stacks, id};
            }
        }
    }
    return std::nullopt;
}

/// A walk asks after every island that it passes, so the claims on it are found by a hash of the cell.
int claimKeyOf(Cell cell) {
    return cell.y * MAP_SIDE + cell.x;
}

/// A fleet's claim on the island that it is bound for or gathers on, beside its owner.
struct Claim {
    bool isGathering = false;
    Timestamp legEnd = 0;

    bool operator==(const Claim&) const = default;
};

/// The islands that people's fleets are bound for or gather on, as last committed, so that a walk in search of a
/// free one passes those that are held without reading their holders.
class ClaimedIslands : public EntriesByKey<ClaimedIslands, Fleets, std::unordered_map<int, KeyEntries<Claim>>> {
public:
    using EntriesByKey::EntriesByKey;

    /// One claim for each fleet that is not on its way home.
    static void entriesOf(const Context& world, int id, const auto& put) {
        if (const Fleets* fleets = world.store().find<Fleets>(id)) {
            for (const auto& [fleetId, fleet] : fleets->byId) {
                if (fleet.leg != Leg::Returning) {
                    put(claimKeyOf(fleet.target), Claim{fleet.leg == Leg::Gathering, fleet.legEnd()});
                }
            }
        }
    }

    /// Whether a fleet gathers on the island while no fleet there or bound for it is due to end its leg and this
    /// transaction has touched none of their owners (`touched` is what `Store::touchedIds` gives): then `guardOf` would
    /// find the island held. Any other island is asked of `guardOf` itself.
    bool isSurelyHeld(const Context& context, const std::set<int>& touched, Cell cell) const {
        const auto claims = byKey().find(claimKeyOf(cell));
        if (claims == byKey().end()) {
            return false;
        }
        bool isGathered = false;
        for (const auto& [owner, claim] : claims->second) {
            if (claim.legEnd <= context.now() || touched.contains(owner)) {
                return false;
            }
            isGathered = isGathered || claim.isGathering;
        }
        return isGathered;
    }
};

Guard garrisonOf(const Context& context, const MapNode& island) {
    Dice dice = guardDice(context.seed(), island.cell);
    if (isHeldByRival(dice)) {
        const auto gap = [&](const Rival& rival) { return std::abs(rival.level - island.level); };
        const Rival& holder = *std::ranges::min_element(rivals(context), {}, gap);
        return {holder.id, holder.army};
    }
    Formation stacks = armyAt(context.tables(), island.level, dice);
    for (Stack& stack : stacks) {
        stack.count = static_cast<int>(std::ceil(stack.count * GARRISON_SHARE));
    }
    return {.stacks = std::move(stacks)};
}

/// People's bases by cell, as an area lists them.
class ListedBases : public EntriesByKey<ListedBases, Home, ByRow<KeyEntries<MapNode>>> {
public:
    using EntriesByKey::EntriesByKey;

    static void entriesOf(const Context& world, int id, const auto& put) {
        if (world.store().find<Home>(id)) {
            MapNode base = baseOf(world, id);
            const Cell cell = base.cell;
            put(cell, std::move(base));
        }
    }

    /// Where two share a cell, the first by id, as a lookup in the store gives it. Null for a cell without one.
    const MapNode* at(Cell cell) const {
        const auto found = byKey().find(cell);
        return found != byKey().end() ? &firstEntry(found->second) : nullptr;
    }

    /// The same, for the cells of one row in turn.
    class Row {
    public:
        Row(const ListedBases& bases, Cell from) : walk_(bases.byKey(), from) {}

        const MapNode* at(Cell cell) {
            const auto* here = walk_.at(cell);
            return here ? &firstEntry(*here) : nullptr;
        }

    private:
        RowWalk<KeyEntries<MapNode>> walk_;
    };
};

ResourceAmounts takenToday(const Context& rival) {
    const auto& plundered = rival.peek<Plundered>();
    return plundered.day == dayOf(rival.now()) ? plundered.amounts : ResourceAmounts{};
}

} // namespace

std::optional<MapNode> nodeAt(const Context& context, Cell cell) {
    const auto resident = residentOf(context, cell);
    return resident ? baseOf(context, *resident) : islandAt(context, cell);
}

std::vector<MapNode> listedArea(const Context& context, Cell first, Cell end) {
    const auto& rivalHomes = context.derived<RivalHomes>().owners;
    const auto& bases = context.kept<ListedBases>();
    std::vector<MapNode> nodes;
    for (int y = first.y; y < end.y; ++y) {
        RowWalk rivals(rivalHomes, {first.x, y});
        ListedBases::Row people(bases, {first.x, y});
        for (int x = first.x; x < end.x; ++x) {
            const Cell cell{x, y};
            if (const int* rival = rivals.at(cell)) {
                nodes.push_back(baseOf(context, *rival));
            } else if (const MapNode* base = people.at(cell)) {
                context.see(base->commanderId);
                nodes.push_back(*base);
            } else if (auto island = islandAt(context, cell)) {
                nodes.push_back(std::move(*island));
            }
        }
    }
    return nodes;
}

void keepBasesListed(Rules& rules) {
    rules.onStart([](const Context& world) {
        world.derived<RivalHomes>();
        world.store().idsWhere<&Home::cell>(Cell{});
    });
    rules.keep<ListedBases>();
}

Cell homeOf(const Context& context, int commanderId) {
    return findRival(context, commanderId) ? context.derived<RivalHomes>().cells.at(commanderId - 1)
                                           : context.store().read<Home>(commanderId).cell;
}

MapNode baseOf(const Context& context, int commanderId) {
    const Context& owner = context.as(commanderId);
    const Rival* rival = findRival(context, commanderId);
    const Alliance* alliance = allianceOf(owner);
    return {.cell = homeOf(context, commanderId),
            .level = rival ? rival->level : owner.peek<Profile>().level,
            .name = rival ? rival->name : owner.peek<Profile>().name,
            .commanderId = commanderId,
            .isShielded = isShielded(owner),
            .allianceId = alliance ? alliance->id : 0};
}

namespace {

/// Walks the rings around the commander's home, the nearest first, to the first place that suits.
MapNode nearestOf(const Context& context, const std::function<std::optional<MapNode>(Cell)>& placeAt,
                  const std::function<bool(const MapNode&)>& suits) {
    const Cell home = context.peek<Home>().cell;
    for (int ring = 1; ring < MAP_SIDE; ++ring) {
        for (int down = -ring; down <= ring; ++down) {
            for (int across = -ring; across <= ring; across += std::abs(down) == ring ? 1 : 2 * ring) {
                const Cell cell{home.x + across, home.y + down};
                const bool isOnMap = std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < MAP_SIDE;
                if (const auto place = isOnMap ? placeAt(cell) : std::nullopt; place && suits(*place)) {
                    return *place;
                }
            }
        }
    }
    refuse(Result::NothingThere);
}

} // namespace

MapNode nearestPlace(const Context& context, const std::function<bool(const MapNode&)>& suits) {
    const auto& rivalHomes = context.derived<RivalHomes>().owners;
    const auto& listed = context.kept<ListedBases>();
    // The bases that this transaction has touched are looked up as they are now, where they were and where they are;
    // the others are as they were committed, which is as they are.
    const std::set<int> touched = context.store().touchedIds();
    std::set<Cell> touchedHomes;
    for (const int id : touched) {
        if (const Home* home = context.store().isTouched<Home>(id) ? context.store().find<Home>(id) : nullptr) {
            touchedHomes.insert(home->cell);
        }
    }
    const auto placeAt = [&](Cell cell) {
        const MapNode* base = listed.at(cell);
        if (rivalHomes.contains(cell) || touchedHomes.contains(cell) || (base && touched.contains(base->commanderId))) {
            return nodeAt(context, cell);
        }
        if (base) {
            context.see(base->commanderId);
            return std::optional(*base);
        }
        return islandAt(context, cell);
    };
    MapNode found = nearestOf(context, placeAt, suits);
    return found.kind == IslandKind::Base ? nodeAt(context, found.cell).value() : found;
}

MapNode nearestFreeIsland(const Context& context, IslandKind kind, int highestLevel, int leastDistance) {
    constexpr int BLOCK = IslandChart::BLOCK;
    const Cell home = context.peek<Home>().cell;
    const auto& chart = context.derived<IslandChart>();
    const auto& claimed = context.kept<ClaimedIslands>();
    const std::set<int> touched = context.store().touchedIds();
    // The order in which the rings around home reach a cell: by ring, then row, then along the row.
    using Order = std::tuple<int, int, int>;
    const auto orderOf = [&](Cell cell) {
        const int across = cell.x - home.x;
        const int down = cell.y - home.y;
        return Order{std::max(std::abs(across), std::abs(down)), down, across};
    };
    std::priority_queue<std::pair<Order, Cell>, std::vector<std::pair<Order, Cell>>, std::greater<>> found;
    const Cell homeBlock{home.x / BLOCK, home.y / BLOCK};
    for (int reach = 0; reach <= IslandChart::BLOCKS; ++reach) {
        for (int blockY = homeBlock.y - reach; blockY <= homeBlock.y + reach; ++blockY) {
            for (int blockX = homeBlock.x - reach; blockX <= homeBlock.x + reach;
                 blockX += std::abs(blockY - homeBlock.y) == reach ? 1 : std::max(1, 2 * reach)) {
                if (std::min(blockX, blockY) < 0 || std::max(blockX, blockY) >= IslandChart::BLOCKS) {
                    continue;
                }
                for (const auto& [cell, level, isHeldByRival] : chart.islands(blockX, blockY, kind)) {
                    if (level > highestLevel) {
                        break;
                    }
                    if (isHeldByRival) {
                        continue;
                    }
                    const Order order = orderOf(cell);
                    // No cell is nearer than its ring, which spares working out the distance of most.
                    const bool isFarEnough =
                        std::get<0>(order) >= leastDistance || distance(cell, home) >= leastDistance;
                    if (cell != home && isFarEnough && !claimed.isSurelyHeld(context, touched, cell)) {
                        found.emplace(order, cell);
                    }
                }
            }
        }
        // Blocks further off hold no cell on a ring nearer than this.
        const int nearestBeyond = reach * BLOCK + 1;
        for (; !found.empty() && (std::get<0>(found.top().first) < nearestBeyond || reach == IslandChart::BLOCKS);
             found.pop()) {
            auto island = islandAt(context, found.top().second);
            if (guardOf(context, *island).commanderId == 0 && !residentOf(context, island->cell)) {
                return std::move(*island);
            }
        }
    }
    refuse(Result::NothingThere);
}

void keepIslandsClaimed(Rules& rules) {
    rules.onStart([](const Context& world) {
        world.derived<IslandChart>();
        world.store().idsWhere<gatheringCells>(Cell{});
    });
    rules.keep<ClaimedIslands>();
}

Cell freeHomeCell(Context& context) {
    // The waters widen with every miss, so that there is room however many have come.
    for (int radius = NEWCOMER_WATERS;; radius = std::min(radius + 1, MAP_SIDE / 2 - 1)) {
        // Asks only whether anything stands there, without making the base or island that does.
        const Cell cell = cellAround(context.dice(), radius);
        if (Dice dice = islandDice(context.seed(), cell); !throwIsland(dice, cell) && !residentOf(context, cell)) {
            return cell;
        }
    }
}

Guard guardOf(const Context& context, const MapNode& place) {
    if (place.kind != IslandKind::Base) {
        const auto gatherer = gathererAt(context, place.cell);
        return gatherer ? *gatherer : garrisonOf(context, place);
    }
    if (const Rival* rival = findRival(context, place.commanderId)) {
        return {rival->id, rival->army};
    }
    const auto& army = context.as(place.commanderId).peek<Army>();
    return {place.commanderId, manned(army.defence, army.home)};
}

bool isFriendly(const Context& context, int commanderId) {
    const Alliance* alliance = allianceOf(context);
    return commanderId == context.id() || (alliance && alliance == allianceOf(context.as(commanderId)));
}

ResourceAmounts exposedStock(const Context& owner) {
    const Rival* rival = findRival(owner, owner.id());
    Dice dice{owner.seed(), owner.id(), dayOf(owner.now())};
    ResourceAmounts stock;
    for (const Resource resource : ALL_RESOURCES) {
        if (rival) {
            const int full = STOCK_PER_SQUARED_LEVEL * rival->level * rival->level;
            stock[resource] = dice.between(full / 2, full) - takenToday(owner)[resource];
        } else {
            const auto safe = static_cast<std::int64_t>(protectedAmount(owner));
            stock[resource] = std::max<std::int64_t>(0, owner.peek<Purse>().resources[resource] - safe);
        }
    }
    return stock;
}

void loseStock(Context& owner, const ResourceAmounts& loot) {
    if (owner.isHuman()) {
        pay(owner, {.resources = loot});
        return;
    }
    ResourceAmounts taken = takenToday(owner);
    for (const Resource resource : ALL_RESOURCES) {
        taken[resource] += loot[resource];
    }
    owner.state<Plundered>() = {dayOf(owner.now()), taken};
}

} // namespace ironshoal::server
