/*
 * Files the activity windows in the registry, each class under the windows constant of the same
 * name, which is the kind of key that display::showWindow takes.
 */
#include "uiscript/screens/Screens.h"

#include "framework/Registry.h"
#include "uiscript/window/activity/ActivityEntranceWindow.h"
#include "uiscript/window/activity/BonusWindows.h"
#include "uiscript/window/activity/CollectActivityWindow.h"
#include "uiscript/window/activity/LadderWindows.h"
#include "uiscript/window/activity/SignWindows.h"
#include "uiscript/window/activity/TopUpWindows.h"
#include "uiscript/window/activity/TradeWindows.h"

namespace ironshoal {

// Called by registerScreens among the other domains. The template argument chooses the class and
// the function argument the key. The two are written out separately, so a new line has to name the
// same window in both; a wrong pair would file one window under the key of another.
void registerActivityScreens(Registry& registry) {
    registry.addWindow<ActivityEntranceWindow>(windows::ActivityEntranceWindow);
    registry.addWindow<NoticeWindow>(windows::NoticeWindow);
    registry.addWindow<DailySignActivityWindow>(windows::DailySignActivityWindow);
    // Class and key share this spelling, so a rename has to reach both.
    registry.addWindow<BattleDoubleExpWidnow>(windows::BattleDoubleExpWidnow);
    registry.addWindow<DiscountsActivityWindow>(windows::DiscountsActivityWindow);
    registry.addWindow<AllianceDonateActivityWindow>(windows::AllianceDonateActivityWindow);
    registry.addWindow<AdvancingGrowthWindow>(windows::AdvancingGrowthWindow);
    registry.addWindow<NormalSignActivityWindow>(windows::NormalSignActivityWindow);
    registry.addWindow<VipSignActivityWindow>(windows::VipSignActivityWindow);
    registry.addWindow<GrowActivityWindow>(windows::GrowActivityWindow);
    registry.addWindow<DiamondGrowActivityWindow>(windows::DiamondGrowActivityWindow);
    registry.addWindow<BattleActivityWindow>(windows::BattleActivityWindow);
    registry.addWindow<AccumulatedRechargeActivityWindow>(windows::AccumulatedRechargeActivityWindow);
    registry.addWindow<AllianceChargeActivityWindow>(windows::AllianceChargeActivityWindow);
    registry.addWindow<CollectActivityWindow>(windows::CollectActivityWindow);
    registry.addWindow<DiamondLuckWindow>(windows::DiamondLuckWindow);
    registry.addWindow<MapPropActvityWindow>(windows::MapPropActvityWindow);
}

} // namespace ironshoal
