/// What the game hands out, and the numberings in which messages and tables say what kind of thing it is.
#pragma once

#include <cstdint>

namespace ironshoal {

/// The numbering of the screens' reward entries. The tables' own numberings are all turned into it at load.
enum class RewardKind { Experience = 1, Coin, Mecha, Item, Metal, Oil, Titanium, Uranium, Diamond, Energy, Equipment };

/// The numbering of lottery replies, and of the online, first-charge and gathering awards.
enum class AwardKind { Coin = 1, Item, Mecha };

struct Reward {
    RewardKind ptype = RewardKind::Item;
    /// For a mecha, an item or a piece of equipment; else 0.
    int sid = 0;
    std::int64_t count = 0;

    bool operator==(const Reward&) const = default;
};

/// So many of one item or one mecha; the column says which.
struct SidCount {
    int sid = 0;
    int count = 0;

    bool operator==(const SidCount&) const = default;
};

} // namespace ironshoal
