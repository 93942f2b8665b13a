/// The keys of the windows of buildings, production, research and buffs.
#pragma once

#include "base/Ref.h"
#include "framework/ScreenKey.h"

#include <optional>

namespace ironshoal {

// Names each window by a constant that pairs its path with the struct of arguments belonging to
// it, so both travel as one value. Windows that take nothing use a key with no argument type.
// Where a window has tabs, its struct lists them and holds an optional page, which keeps "no tab
// named" apart from every real tab.
class Building;

struct BaseStatusArguments {
    // The numbers follow the order: Capacity is 1, FightBuffs 2 and BuildStatus 3. A tab put in
    // between renumbers those after it.
    enum Tab { Capacity = 1, FightBuffs, BuildStatus };

    std::optional<Tab> page;
};

struct BuildMachineArguments {
    enum Tab { Info = 1, Produce, InProduction };

    int index = 0; ///< The camp's city slot, `BUILD_INDEX_7` or `BUILD_INDEX_8`.
    std::optional<Tab> page;
};

struct BuildRemouldArguments {
    enum Tab { Info = 1, Remould, InRemould };

    std::optional<Tab> page;
};

// Shares its tab names with BuildMachineArguments, but each enum lives in its own struct, so the
// two are different types.
struct BuildProduceArguments {
    enum Tab { Info = 1, Produce, InProduction };

    std::optional<Tab> page;
};

struct BuildTechnologyArguments {
    enum Tab { Info = 1, Research };

    std::optional<Tab> page;
};

struct BuildSourceArguments {
    // Holding a Ref lets Building stay an incomplete type here.
    Ref<Building> building;
};

struct BuildSourceChooseArguments {
    int index = 0; ///< An empty site of the production island.
};

namespace windows {

inline constexpr WindowKey<BaseStatusArguments> BaseStatusWindow{"src.uiscript.window.baseStatus.BaseStatusWindow"};
inline constexpr WindowKey<> BuffShowWindow{"src.uiscript.window.BuffShowWindow"};
inline constexpr WindowKey<> MISOWindow{"src.uiscript.window.MISOWindow"};
inline constexpr WindowKey<> BuildBaseWindow{"src.uiscript.window.build.center.BuildBaseWindow"};
inline constexpr WindowKey<BuildMachineArguments> BuildMachineWindow{
    "src.uiscript.window.build.machine.BuildMachineWindow"};
inline constexpr WindowKey<BuildRemouldArguments> BuildRemouldWindow{
    "src.uiscript.window.build.machine.BuildRemouldWindow"};
inline constexpr WindowKey<BuildProduceArguments> BuildProduceWindow{
    "src.uiscript.window.build.produce.BuildProduceWindow"};
inline constexpr WindowKey<BuildSourceArguments> BuildSourceWindow{
    "src.uiscript.window.build.source.BuildSourceWindow"};
inline constexpr WindowKey<BuildSourceChooseArguments> BuildSourceChooseWindow{
    "src.uiscript.window.build.source.BuildSourceChooseWindow"};
inline constexpr WindowKey<BuildTechnologyArguments> BuildTechnologyWindow{
    "src.uiscript.window.build.technology.BuildTechnologyWindow"};

} // namespace windows
} // namespace ironshoal
