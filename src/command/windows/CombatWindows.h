/// The keys of the windows of the campaign, fights, the world map, the arena and the rankings.
#pragma once

#include "base/Ref.h"
#include "framework/ScreenKey.h"

#include <optional>

namespace ironshoal {

class FightScene;
struct CampaignRow;
struct Report;

struct BattleArguments {
    const CampaignRow* campaign = nullptr; ///< The chapter, a row of the game's tables.
};

struct FightArguments {
    Ref<FightScene> record;
};

struct PeekReportArguments {
    Ref<Report> report;
};

struct PvpArguments {
    enum Tab { Challenge = 1, Ranking, Defence };

    std::optional<Tab> page;
};

struct RankArguments {
    enum Tab { FightValue = 1, Stars };

    std::optional<Tab> page;
};

namespace windows {

inline constexpr WindowKey<> campaignScene{"src.uiscript.scene.battle.campaignScene"};
inline constexpr WindowKey<BattleArguments> battleScene{"src.uiscript.scene.battle.battleScene"};
inline constexpr WindowKey<FightArguments> fightScene{"src.uiscript.scene.fight.fightScene"};
inline constexpr WindowKey<> FavoriteWindow{"src.uiscript.window.FavoriteWindow"};
inline constexpr WindowKey<PeekReportArguments> PeekReportWindow{"src.uiscript.window.PeekReportWindow"};
inline constexpr WindowKey<PvpArguments> PvpWindow{"src.uiscript.window.pvp.PvpWindow"};
inline constexpr WindowKey<> PvpMailWindow{"src.uiscript.window.pvp.PvpMailWindow"};
inline constexpr WindowKey<RankArguments> rankMainWindow{"src.uiscript.window.rank.rankMainWindow"};

} // namespace windows
} // namespace ironshoal
