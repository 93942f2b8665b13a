/// Every commander by id and by name: the people's, and the computer's, who follow from the seed.
#pragma once

#include "server/army/Army.h"
#include "server/core/Context.h"

namespace ironshoal::server {

class Rules;

/// The computer's commanders have the ids from 1 to this, in falling order of level.
inline constexpr int RIVAL_COUNT = 300;

/// What others see of a commander.
struct Card {
    int id = 0;
    std::string name;
    std::string portrait;
    int level = 1;
    int rank = 0;
    int vipLevel = 0;
    /// The fight value.
    int power = 0;
    int attackGlory = 0;
    /// In the campaign.
    int stars = 0;
};

/// A computer-run commander. A domain may keep state for one (`context.as(id).state<T>()`); hooks never run for them.
struct Rival : Card {
    /// Fights with the plain values of the mecha table, and is worth `power`.
    Formation army;
};

const std::vector<Rival>& rivals(const Context& context);
/// Null for a person's id.
const Rival* findRival(const Context& context, int id);

/// A person's card costs working out their fight value.
std::optional<Card> findCard(const Context& context, int id);
/// Refuses an unknown id.
Card cardOf(const Context& context, int id);
std::vector<int> allCommanders(const Context& context);
/// Without regard to case.
std::optional<int> commanderNamed(const Context& context, std::string_view name);

/// The first of the stem followed by 1, 2 and so on, counting from `first`, that nobody is called: "Cadet20",
/// "Cadet21". Its cost does not grow with the names that it passes, which it finds through an index kept as names
/// change.
std::string firstFreeNumbered(const Context& context, std::string_view stem, int first);
/// Makes that index, and the store's index of folded names, as the server starts, and keeps it as names change.
void keepNamesNumbered(Rules& rules);

/// What a commander of the level might field: of the newest kinds that such a camp makes, one for each series.
Formation armyAt(const GameTables& tables, int level, Dice& dice);

/// A name that fits a commander; it may be taken.
std::string inventName(Dice& dice);

} // namespace ironshoal::server
