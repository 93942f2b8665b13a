/// Fills the registry with every scene and window: one function, in a file of its own, for each domain.
#pragma once

namespace ironshoal {

class Registry;

/// Start-up, login and the system menu.
void registerStartScreens(Registry& registry);
/// The main screen, the guides and the help.
void registerMainScreens(Registry& registry);
/// Buildings, production and research.
void registerBuildingScreens(Registry& registry);
/// The army and the campaign.
void registerArmyScreens(Registry& registry);
/// The fights, the arena and the rankings.
void registerFightScreens(Registry& registry);
/// Equipment and the universe lab.
void registerEquipmentScreens(Registry& registry);
/// The world map.
void registerWorldScreens(Registry& registry);
/// Mail, chat and the commander.
void registerSocialScreens(Registry& registry);
/// The alliance.
void registerAllianceScreens(Registry& registry);
/// Activities and daily awards.
void registerActivityScreens(Registry& registry);
/// Tasks, the bag, the shops and recharge.
void registerShopScreens(Registry& registry);

inline void registerScreens(Registry& registry) {
    registerStartScreens(registry);
    registerMainScreens(registry);
    registerBuildingScreens(registry);
    registerArmyScreens(registry);
    registerFightScreens(registry);
    registerEquipmentScreens(registry);
    registerWorldScreens(registry);
    registerSocialScreens(registry);
    registerAllianceScreens(registry);
    registerActivityScreens(registry);
    registerShopScreens(registry);
}

} // namespace ironshoal
