/// The keys of the windows of the army, its equipment and the universe lab.
#pragma once

#include "base/Ref.h"
#include "framework/ScreenKey.h"

#include <optional>
#include <variant>

namespace ironshoal {

class Equip;
class MapNode;
struct DataCopy;
struct Report;
struct battleInfo;

struct ArmyArguments {
    enum Tab { Mechas = 1, Fleets, Repair };
    struct HomeDefence {};

    Tab page = Mechas;
    /// What the first tab is for: a march on a map node or a spied place, or else a formation for the home defence, a
    /// campaign battle or a universe copy.
    std::variant<HomeDefence, Ref<MapNode>, Ref<Report>, Ref<battleInfo>, Ref<DataCopy>> data;
};

struct UniverseLabArguments {
    enum Tab { Enhancement = 1, Copies };

    std::optional<Tab> page;
};

struct EquipmentArguments {
    std::optional<int> series; ///< 1 to 4.
};

struct EquipWearArguments {
    int position = 0; ///< The slot, counted over all series.
    Ref<Equip> equip; ///< A piece to put at the head of the list, or null.
};

struct EquipArguments {
    Ref<Equip> equip;
};

namespace windows {

inline constexpr WindowKey<ArmyArguments> armyScene{"src.uiscript.scene.army.armyScene"};
inline constexpr WindowKey<UniverseLabArguments> UniverseLabWindow{"src.uiscript.window.enhancement.UniverseLabWindow"};
inline constexpr WindowKey<EquipmentArguments> EquipmentWindow{"src.uiscript.window.equipment.EquipmentWindow"};
inline constexpr WindowKey<> EquipStorageWindow{"src.uiscript.window.equipment.EquipStorageWindow"};
inline constexpr WindowKey<EquipWearArguments> EquipWearWindow{"src.uiscript.window.equipment.EquipWearWindow"};
inline constexpr WindowKey<EquipArguments> EquipEnhancementWindow{
    "src.uiscript.window.equipment.EquipEnhancementWindow"};
inline constexpr WindowKey<EquipArguments> EquipLevelupWindow{"src.uiscript.window.equipment.EquipLevelupWindow"};
inline constexpr WindowKey<> EquipLotteryWindow{"src.uiscript.window.equipment.EquipLotteryWindow"};

} // namespace windows
} // namespace ironshoal
