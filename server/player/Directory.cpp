/*
 * Finds commanders by id and by name among two groups: the computer's rivals, made from the seed,
 * and people, whose profiles are in the store. Ids from 1 to `RIVAL_COUNT` are rivals, so
 * `findCard` tries them first and asks the store for the rest. Names are compared in folded form,
 * with people looked up before rivals. `firstFreeNumbered` skips taken numbers through the
 * `NumberedNames` index and confirms its choice with `commanderNamed`; `keepNamesNumbered` has to
 * register that index first.
 */
#include "server/player/Directory.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/army/Campaign.h"
#include "server/army/Strength.h"
#include "server/core/EntriesByKey.h"
#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/player/Profile.h"

#include <variant>

namespace ironshoal::server {
namespace {

// With 24 halves on each side there are 576 names for 300 rivals. The loop in `Rivals` ends only
// if there are enough distinct ones. Changing a list renames the rivals of existing worlds.
constexpr std::array FIRST_HALVES{"Iron",  "Storm", "Salt",  "Tide",   "Ember", "Frost", "Night", "Coral",
                                  "Steel", "Ash",   "Gale",  "Rust",   "Dawn",  "Slate", "Brine", "Flint",
                                  "Amber", "Grey",  "Swift", "Cobalt", "Dusk",  "Red",   "Deep",  "North"};
constexpr std::array SECOND_HALVES{"hawk", "fang",  "wake",  "keel", "lance", "wolf",  "reef",   "guard",
                                   "fin",  "helm",  "spark", "gull", "forge", "drift", "anchor", "shark",
                                   "wing", "blade", "watch", "fox",  "bolt",  "crest", "runner", "heron"};

constexpr std::int64_t DIRECTORY_DICE = 'D';
constexpr int LEVELS_PER_RANK = 5;
constexpr int LEVELS_PER_VIP = 7;
constexpr int STARS_PER_LEVEL = 10;
constexpr int GLORY_PER_SQUARED_LEVEL = 3;
/// Beginners field fewer stacks: one more for every two levels.
constexpr int LEVELS_PER_STACK = 2;

/// Few at the top and many near the bottom, so that a commander of any level has neighbours in the rankings.
int levelAt(int place) {
    // Runs from 1 at the first place to 0 at the last, which gives the top level and level 1.
    // Between them the curve sags: a share of 0.5 yields 0.5 * 1.5 / 2, or 0.375 of the way up.
    const double share = static_cast<double>(RIVAL_COUNT - place) / (RIVAL_COUNT - 1);
    return 1 + static_cast<int>((MAX_PLAER_LEVEL - 1) * share * (share + 1) / 2);
}

// All rivals draw from one `Dice`, so another draw, or a new order of draws, changes this rival
// and those after it for the same seed.
Rival makeRival(const GameTables& tables, int id, Dice& dice) {
    // From half of the most up to the most: at level 20 the rank is drawn from 2 to 4.
    const auto upTo = [&](int most) { return dice.between(most / 2, most); };
    Rival rival;
    rival.id = id;
    rival.portrait = dice.pick(PORTRAITS);
    rival.level = levelAt(id);
    rival.rank = upTo(rival.level / LEVELS_PER_RANK);
    rival.vipLevel = dice.between(0, rival.level / LEVELS_PER_VIP);
    rival.attackGlory = upTo(rival.level * rival.level * GLORY_PER_SQUARED_LEVEL);
    rival.stars = upTo(rival.level * STARS_PER_LEVEL);
    rival.army = armyAt(tables, rival.level, dice);
    rival.power = plainPower(tables, rival.army);
    return rival;
}

struct Rivals {
    explicit Rivals(const Context& context) {
        Dice dice{context.seed(), DIRECTORY_DICE};
        all.reserve(RIVAL_COUNT);
        for (int id = 1; id <= RIVAL_COUNT; ++id) {
            Rival& rival = all.emplace_back(makeRival(context.tables(), id, dice));
            // Draws again while the folded name is taken, since `emplace` then inserts nothing.
            // Each name thus leads to one id.
            do {
                rival.name = inventName(dice);
            } while (!idsByName.emplace(folded(rival.name), id).second);
        }
    }

    std::vector<Rival> all;
    std::map<std::string, int> idsByName;
};

} // namespace

const std::vector<Rival>& rivals(const Context& context) {
    return context.derived<Rivals>().all;
}

const Rival* findRival(const Context& context, int id) {
    // Id 1 is at index 0. Any id outside the range gives null instead of letting `at` throw.
    return id >= 1 && id <= RIVAL_COUNT ? &rivals(context).at(id - 1) : nullptr;
}

std::optional<Card> findCard(const Context& context, int id) {
    if (const Rival* rival = findRival(context, id)) {
        // Copies only the `Card` part of the rival; the army is left out.
        return *rival;
    }
    // Checked before anything is worked out for the id, so an unknown one costs no more than this
    // lookup.
    const Profile* profile = context.store().find<Profile>(id);
    if (!profile) {
        return std::nullopt;
    }
    const Context& other = context.as(id);
    return Card{.id = id,
                .name = profile->name,
                .portrait = profile->portrait,
                .level = profile->level,
                .rank = profile->rank,
                .vipLevel = profile->vipLevel,
                .power = powerOf(other),
                .attackGlory = profile->attackGlory,
                .stars = sumOf(other.peek<Campaign>().stars)};
}

Card cardOf(const Context& context, int id) {
    const auto card = findCard(context, id);
    require(card.has_value(), Result::NoSuchCommander);
    return *card;
}

std::vector<int> allCommanders(const Context& context) {
    std::vector<int> ids(RIVAL_COUNT);
    std::iota(ids.begin(), ids.end(), 1);
    std::ranges::copy(context.store().ids<Profile>(), std::back_inserter(ids));
    return ids;
}

namespace {

// A named function, because it picks the store's index as a template argument. Lookup and start-up
// must name the same one.
std::string foldedName(const Profile& profile) {
    return folded(profile.name);
}

} // namespace

std::optional<int> commanderNamed(const Context& context, std::string_view name) {
    const std::string wanted = folded(name);
    // A person comes before a rival of the same name.
    if (const auto ids = context.store().idsWhere<foldedName>(wanted); !ids.empty()) {
        std::ranges::for_each(ids, [&](int id) { context.see(id); });
        return ids.front();
    }
    const auto& idsByName = context.derived<Rivals>().idsByName;
    const auto rival = idsByName.find(wanted);
    return rival != idsByName.end() ? std::optional(rival->second) : std::nullopt;
}

namespace {

/// People's names that end in a number, such as "Cadet7", by their folded stem and number, as last committed: so that
/// the first free number is found without a lookup of each name before it.
class NumberedNames
    : public EntriesByKey<NumberedNames, Profile, std::map<std::pair<std::string, int>, KeyEntries<std::monostate>>> {
public:
    using EntriesByKey::EntriesByKey;

    // Puts nothing for a name without a proper number. The key says it all, so the value is empty.
    static void entriesOf(const Context& world, int id, const auto& put) {
        if (const Profile* profile = world.store().find<Profile>(id)) {
            if (const auto key = split(profile->name)) {
                put(*key, std::monostate());
            }
        }
    }

    /// The committed holders of the numbers after one stem, asked for from a number on in ascending order.
    class Numbers {
    public:
        // Pairs sort by stem and then by number, so one stem's numbers lie side by side, and these
        // two bounds enclose those from `from` on. `stem_` must stay declared before the
        // iterators, which are initialised from it.
        Numbers(const NumberedNames& names, std::string_view stem, int from)
            : stem_(folded(stem)), next_(names.byKey().lower_bound({stem_, from})),
              end_(names.byKey().upper_bound({stem_, INT_MAX})) {}

        /// Null when nobody's name is the stem and the number.
        const KeyEntries<std::monostate>* at(int number) {
            // Only moves forward, so a whole search passes each entry once. A number lower than
            // one asked for before may wrongly seem free.
            while (next_ != end_ && next_->first.second < number) {
                ++next_;
            }
            return next_ != end_ && next_->first.second == number ? &next_->second : nullptr;
        }

    private:
        std::string stem_;
        ByKey::const_iterator next_;
        ByKey::const_iterator end_;
    };

private:
    /// The folded stem and the number, for a name whose number is written as `std::to_string` writes it.
    static std::optional<std::pair<std::string, int>> split(std::string_view name) {
        // Nine digits always fit an int, so `stoi` below cannot overflow.
        constexpr std::size_t MOST_DIGITS = 9;
        // For a name of digits only, `find_last_not_of` returns `npos`, and adding 1 wraps to 0:
        // the whole name is the number and the stem is empty.
        const std::size_t digits = name.size() - (name.find_last_not_of("0123456789") + 1);
        // "Cadet7" and "Cadet0" pass, but "Cadet07" does not, as `std::to_string` would never
        // write it.
        if (digits == 0 || digits > MOST_DIGITS || (digits > 1 && name[name.size() - digits] == '0')) {
            return std::nullopt;
        }
        const std::string_view number = name.substr(name.size() - digits);
        return std::pair(folded(name.substr(0, name.size() - digits)), std::stoi(std::string(number)));
    }
};

} // namespace

std::string firstFreeNumbered(const Context& context, std::string_view stem, int first) {
    NumberedNames::Numbers numbers(context.kept<NumberedNames>(), stem, first);
    const std::set<int> touched = context.store().touchedIds();
    // A committed holder whom this transaction has not touched still has the name, and is passed unread.
    const auto stillHolds = [&](const auto& holder) { return !touched.contains(holder.first); };
    // With "Cadet20" and "Cadet21" held by untouched people, a search from 20 passes both and
    // looks up only "Cadet22". The numbers rise, as `Numbers::at` needs.
    for (int number = first;; ++number) {
        if (const auto* holders = numbers.at(number); holders && std::ranges::any_of(*holders, stillHolds)) {
            continue;
        }
        // The index knows only committed names, so the full lookup has the last word, also on
        // holders whom this transaction has touched.
        if (std::string name = std::string(stem) + std::to_string(number); !commanderNamed(context, name)) {
            return name;
        }
    }
}

void keepNamesNumbered(Rules& rules) {
    // The result is not used. The lookup is made so that the store builds its index now and not at
    // the first search.
    rules.onStart([](const Context& world) { world.store().idsWhere<foldedName>(std::string()); });
    rules.keep<NumberedNames>();
}

Formation armyAt(const GameTables& tables, int level, Dice& dice) {
    std::vector<int> kinds;
    for (const Unlock& unlock : tables.building_config.at(BUILD_CAMP).limitproduce) {
        if (unlock.level <= level) {
            kinds.push_back(unlock.sid);
        }
    }
    // Takes the end of the list as the newest, so it relies on the table's order. The `min` keeps
    // `last` within the span when few kinds are unlocked.
    const auto newest = std::span(kinds).last(std::min<std::size_t>(kinds.size(), SERIES_COUNT));
    const int full = troopsByLevel(level) + troopsByLeadership(level / 2);
    Formation army;
    // Level 1 fields one stack and level 4 three, up to `FORMATION_SLOTS`.
    for (int slot = 0; slot < std::min(FORMATION_SLOTS, 1 + level / LEVELS_PER_STACK); ++slot) {
        // A stack has from three quarters of `full` up to all of it: 75 to 100 for 100. Braces
        // evaluate from left to right, so the kind is drawn before the number.
        army.push_back({dice.pick(newest), dice.between(full - full / 4, full), slot});
    }
    return army;
}

std::string inventName(Dice& dice) {
    // Drawn in a statement of its own, because the operands of `+` have no fixed order and the
    // same seed must give the same name.
    const std::string first = dice.pick(FIRST_HALVES);
    return first + dice.pick(SECOND_HALVES);
}

} // namespace ironshoal::server
