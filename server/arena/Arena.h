/// The arena's ladder, on which the winner of a challenge takes the loser's place.
#pragma once

#include "server/army/Army.h"

namespace ironshoal::server {

/// One for the world. It is set up, with all the computer's commanders on it, when the first person enters.
struct Ladder {
    static constexpr auto KIND = "arenaLadder";
    /// From the first place down.
    std::vector<int> commanders;
    Timestamp nextRollover = 0;
    /// The places at the last rollover, and its time. Each person's part of it is their own timed work, so that a
    /// rollover of a long ladder comes in pieces.
    std::vector<int> standings;
    Timestamp lastRollover = 0;
    STORED_FIELDS(commanders, nextRollover, standings, lastRollover)

    /// From 1; 0 for a commander who has not entered.
    int rankOf(int id) const {
        const auto found = std::ranges::find(commanders, id);
        return found == commanders.end() ? 0 : static_cast<int>(found - commanders.begin()) + 1;
    }

    int holderOf(int rank) const { return commanders.at(rank - 1); }
};

struct ArenaEntry {
    static constexpr auto KIND = "arenaEntry";
    /// It both attacks and defends, as it was saved: the arena costs no mechas.
    Formation formation;
    /// At the last rollover.
    int yesterdayRank = 0;
    /// When the commander's own part of the next rollover is due.
    Timestamp nextRollover = 0;
    STORED_FIELDS(formation, yesterdayRank, nextRollover)
};

/// The commander's place in the honour ranking, from 1, among everyone as last committed and with their own glory as it
/// is now: after every other of more glory, or of as much and a lower id.
int honourPlaceOf(const Context& context);

} // namespace ironshoal::server
