/// What a commander has just done. One domain announces it and any other may hear it, neither knowing the other.
#pragma once

#include <cstdint>

namespace ironshoal::server {

/// Each with what its `subject` and `amount` are, where it has any.
enum class DeedKind {
    // The commander.
    ReachedLevel,  ///< The amount is the new level.
    SpentDiamonds, ///< The amount.
    Recharged,     ///< The pack; the diamonds.
    GainedMechas,  ///< The mecha; the count. In whatever way.
    BoughtEnergy,
    RaisedLeadership, ///< The amount is the new level.
    RaisedSkill,      ///< The skill; its new level.
    RaisedRank,       ///< The amount is the new rank.

    // The base.
    Yielded,        ///< The `Resource`; what the base's own buildings made of it.
    Built,          ///< The `BuildingKind`; the level that it has reached.
    Researched,     ///< The technology; its new level.
    Produced,       ///< The mecha; the count.
    Remoulded,      ///< The new mecha; the count.
    MadeItems,      ///< The item; the count.
    SpedUp,         ///< A construction, an order or a march.
    FinishedAtOnce, ///< A one-click build or order.

    // Fights.
    FoughtBattle, ///< The campaign battle, won or lost.
    WonBattle,    ///< The campaign battle; the stars.
    WonCopy,      ///< The universe copy.
    FoughtInArena,
    WonInArena,
    DestroyedMechas, ///< The amount, of the enemy's.
    Repaired,        ///< The mecha; the count.

    // The world.
    Scouted,
    Attacked,  ///< The `IslandKind`, won or lost.
    WonAttack, ///< The `IslandKind`; the place's level.
    WonDefence,
    Gathered,    ///< The `Resource`; what a fleet brought home from an island.
    Plundered,   ///< The `Resource`; what a fleet brought home from a base.
    GainedGlory, ///< The amount.

    // Other people.
    JoinedAlliance, ///< The alliance.
    Donated,        ///< The science; the points.
    SignedForAlliance,
    MadeFriend, ///< The other commander.
    Chatted,

    // Belongings.
    Bought,   ///< The shop; the price.
    UsedItem, ///< The item; the count.
    SignedIn,
    SearchedTreasure, ///< The amount is the number of draws.
    DrewEquipment,    ///< The lottery; the number of pieces.
    WoreEquipment,
    ImprovedEquipment,
    EnhancedMechas, ///< The enhancement line; its new level.
};

struct Deed {
    DeedKind kind{};
    int subject = 0;
    std::int64_t amount = 1;
};

} // namespace ironshoal::server
