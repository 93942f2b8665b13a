/// The vocabulary that the tables, the model and the screens share: effects, buildings, slots and the game's limits.
#pragma once

#include <array>
#include <cstddef>

namespace ironshoal {

/// What a buff, a research, a skill, a campaign bonus, a piece of equipment or an alliance science raises.
enum EffectType : int {
    NO_EFFECT = 0,
    ADD_MONEY = 1,
    ADD_METAL = 2,
    ADD_OIL = 3,
    ADD_TI = 4,
    ADD_URA = 5,
    REDUCE_HURT = 6,
    ADD_HURT = 7,
    ADD_SPEED = 8,
    NOT_FIGHT = 9, ///< The base cannot be attacked.
    ADD_HITRATE = 10,
    ADD_DODGE = 11,
    ADD_ERUPT = 12, ///< Critical hits.
    ADD_BLOCK = 13,
    ADD_LIFE = 14,
    ADD_ATTACK = 15,
    ADD_EXP = 16,
    ADD_HARRY = 17,
    ADD_BUILD = 18,
    ADD_MACHINE_2_ATTACK = 19,
    ADD_MACHINE_2_LIFE = 20,
    ADD_MACHINE_1_ATTACK = 21,
    ADD_MACHINE_1_LIFE = 22,
    ADD_MACHINE_3_ATTACK = 23,
    ADD_MACHINE_3_LIFE = 24,
    ADD_MACHINE_4_ATTACK = 25,
    ADD_MACHINE_4_LIFE = 26,
    ADD_CAPACITY = 27,
    VIP_MONTH = 29,
    ADD_AUTO_BUILD = 30,
    ADD_CRITICAL_DAMAGE = 31,
    ADD_REDUCE_CRITICAL_DAMAGE = 32,
    ADD_MACHINE_PRODUCT = 60,
    ADD_TEC_PRODUCT = 61,
};

/// A series is a mecha's attack type: 1 machine gun, 2 cannon, 3 laser, 4 missile.
inline constexpr int SERIES_COUNT = 4;

constexpr bool isSeries(int series) {
    return series >= 1 && series <= SERIES_COUNT;
}

/// The effect that raises the attack of one series only.
constexpr EffectType seriesAttackEffect(int series) {
    constexpr std::array EFFECTS{ADD_MACHINE_1_ATTACK, ADD_MACHINE_2_ATTACK, ADD_MACHINE_3_ATTACK,
                                 ADD_MACHINE_4_ATTACK};
    return isSeries(series) ? EFFECTS[static_cast<std::size_t>(series - 1)] : NO_EFFECT;
}

/// The effect that raises the life of one series only.
constexpr EffectType seriesLifeEffect(int series) {
    constexpr std::array EFFECTS{ADD_MACHINE_1_LIFE, ADD_MACHINE_2_LIFE, ADD_MACHINE_3_LIFE, ADD_MACHINE_4_LIFE};
    return isSeries(series) ? EFFECTS[static_cast<std::size_t>(series - 1)] : NO_EFFECT;
}

/// A building's `ptype`, which is also the sid of its row.
enum BuildingKind : int {
    BUILD_METAIL = 1,
    BUILD_OIL = 2,
    BUILD_TI = 3,
    BUILD_URA = 4,
    BUILD_COINFACTORY = 5,
    BUILD_CAMP = 6,
    BUILD_BASECENTER = 7,
    BUILD_WAREHOUSE = 8,
    BUILD_TECHNOLOGYCENTER = 9,
    BUILD_REMAKE_CAMP = 10,
    BUILD_PRODUCE = 11, ///< The item factory.
    BUILD_ALLAINEC = 100,
    BUILD_AWR = 101, ///< The hub of item production, the arena and the universe lab.
};

/// The effect that raises what a resource field or the coin factory yields.
constexpr EffectType outputEffect(BuildingKind kind) {
    constexpr std::array EFFECTS{ADD_METAL, ADD_OIL, ADD_TI, ADD_URA, ADD_MONEY};
    return kind >= BUILD_METAIL && kind <= BUILD_COINFACTORY ? EFFECTS[static_cast<std::size_t>(kind - 1)] : NO_EFFECT;
}

constexpr bool yieldsResources(BuildingKind kind) {
    return outputEffect(kind) != NO_EFFECT || kind == BUILD_BASECENTER;
}

constexpr bool hasProductionQueue(BuildingKind kind) {
    return kind == BUILD_CAMP || kind == BUILD_TECHNOLOGYCENTER || kind == BUILD_REMAKE_CAMP || kind == BUILD_PRODUCE;
}

/// Which of the two islands a building stands on.
enum BuildingPlace : int { BUILD_ON_PRODUCT = 1, BUILD_ON_CITY = 2 };

inline constexpr int BUILD_INDEX_0 = 0;     ///< The base centre.
inline constexpr int BUILD_INDEX_1 = 1;     ///< The coin factory.
inline constexpr int BUILD_INDEX_2 = 2;     ///< The technology centre.
inline constexpr int BUILD_INDEX_3 = 3;     ///< The first warehouse.
inline constexpr int BUILD_INDEX_4 = 4;     ///< The second warehouse.
inline constexpr int BUILD_INDEX_5 = 5;     ///< The item factory.
inline constexpr int BUILD_INDEX_6 = 6;     ///< The alliance building.
inline constexpr int BUILD_INDEX_7 = 7;     ///< The first mecha camp.
inline constexpr int BUILD_INDEX_8 = 8;     ///< The second mecha camp.
inline constexpr int BUILD_INDEX_9 = 9;     ///< The refit camp.
inline constexpr int BUILD_INDEX_101 = 101; ///< The hub.

/// The resources as costs list them. Building kinds and reward kinds number them otherwise.
enum class Resource { Coin = 1, Metal, Oil, Titanium, Uranium };

inline constexpr std::array ALL_RESOURCES{Resource::Coin, Resource::Metal, Resource::Oil, Resource::Titanium,
                                          Resource::Uranium};

enum EquipQuality : int {
    EQUIP_QUALITY_WHITE = 1,
    EQUIP_QUALITY_GREEN = 2,
    EQUIP_QUALITY_BLUE = 3,
    EQUIP_QUALITY_PURPLE = 4,
    EQUIP_QUALITY_ORANGE = 5,
};

/// The equipment slots of one series; the slots of all four are numbered through from 0.
inline constexpr int MACHE_EQUIP_CAPACITY = 10;
inline constexpr int EQUIP_SLOT_COUNT = SERIES_COUNT * MACHE_EQUIP_CAPACITY;

/// The three equipment lotteries.
enum class EquipLottery { Low = 1, Middle, High };

inline constexpr int ITEM_LEADER_MEDAL = 18;
inline constexpr int ITEM_SKILL_MEDAL = 19;
inline constexpr int ITEM_LUCKY_COIN = 41;
inline constexpr int ITEM_ENHANCEMENT_MATERIAL = 42;
inline constexpr int ITEM_HONOUR_MEDAL = 96;
inline constexpr int ITEM_EQUIP_CORE = 98;
inline constexpr int ITEM_COIN = 15000; ///< Coin, where a reward shows it as an item.

inline constexpr int BUFF_PEACE_SHIELD = 6;
inline constexpr int BUFF_AUTO_BUILD = 22;
inline constexpr int BUFF_VIP_MONTH = 100;
inline constexpr std::array SPECIAL_ATTACK_BUFFS{23, 24, 25};

inline constexpr int MAX_PLAER_LEVEL = 60;
inline constexpr int MAX_BUILD_QUEUE = 7;
inline constexpr int BATTLE_OPEN_SID = 14; ///< The first campaign that cannot be played yet.
inline constexpr int MAX_TEAMSCIENCE = 60;
inline constexpr int MAX_TECHNOLOGY_LEVEL = 60;
inline constexpr int FORMATION_SLOTS = 6;

} // namespace ironshoal
