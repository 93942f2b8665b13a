/// The rows that describe the base: buildings and their places, costs, islands, technologies and buffs.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace ironshoal {

/// A mecha, a technology or an item that a building offers from one of its levels on.
struct Unlock {
    int level = 0;
    int sid = 0;
};

struct BuildingRow {
    int sid = 0;
    BuildingKind ptype{};
    BuildingPlace type{};
    /// The cost row `consumeSid` + L raises level L to L + 1 and holds the yield of L + 1; 0 for no costs.
    int consumeSid = 0;
    int level = 0;
    int maxlevel = 0;
    std::vector<Unlock> limitproduce;
    /// 0 for the kinds that can be pulled down.
    int resetType = 0;
    std::string uiclass;
    std::string image;
    std::string effect;
    std::string sound;
    std::string icon;
    int name = 0;
    int desc = 0;
};

enum class ExtraCostKind { Item = 1, Mecha };

struct ExtraCost {
    ExtraCostKind type{};
    int sid = 0;
    int basecount = 0;
};

/// What one unit costs and, for a building's level, what it yields.
struct ConsumeRow {
    int sid = 0;
    ResourceAmounts cost;
    /// Seconds.
    int times = 0;
    std::int64_t capacity = 0;
    /// Per minute.
    int produce = 0;
    std::vector<ExtraCost> append;
};

struct CityPosition {
    int slot = 0;
    Vec2 position;
};

struct CitySlot {
    int slot = 0;
    BuildingKind sid{};
    /// The base centre's level that opens the slot.
    int openLevel = 0;
};

struct ProductionPlot {
    int slot = 0;
    std::vector<BuildingKind> sids;
    int openLevel = 0;
    Vec2 position;
};

/// Where buildings stand in the city and on the production island, and when each place opens.
struct CityPlan {
    /// The slots that the city shows, in drawing order.
    std::vector<CityPosition> indexposition;
    /// Both in ascending order of slot.
    std::vector<CitySlot> citySlots;
    std::vector<ProductionPlot> plots;

    const CitySlot* findCitySlot(int slot) const;
    const ProductionPlot* findPlot(int slot) const;
};

struct IslandRow {
    int sid = 0;
    std::string icon;
    /// 0 for a base, which bears its commander's name.
    int name = 0;
    std::vector<int> productlist;

    /// Each entry serves two levels, from level 2 on; a level without one yields 0.
    int outputPerMinute(int level) const;
};

struct TechnologyRow {
    int sid = 0;
    EffectType type{};
    int consumeSid = 0;
    int level = 0;
    std::string icon;
    int name = 0;
    int desc = 0;
};

struct BuffRow {
    int sid = 0;
    EffectType type{};
    int value = 0;
    /// The item that grants the buff.
    std::optional<int> propsid;
    /// Listed apart in the buff window.
    bool specily = false;
    std::string icon;
    int name = 0;
    int desc = 0;
};

struct SourceBuff {
    int buffsid = 0;
    /// A whole path.
    std::string icon;
    int name = 0;
    BuildingKind type{};
    /// The items that start or extend the buff.
    std::vector<int> propsid;
};

/// How the main screen groups buffs, each group in display order.
struct BuffGroups {
    std::vector<SourceBuff> sourcebuff;
    std::vector<int> fightbuff;
};

struct FarmStrengthRow {
    int sid = 0;
    double times = 1;
};

} // namespace ironshoal
