/// The game's domains. Each adds its rules in a file of its own; docs/server.md says how.
#pragma once

namespace ironshoal::server {

// A declaration is enough for the references below and even for a function that returns `Rules` by
// value, but whoever calls `gameRules` must include `server/core/Rules.h` for the full type.
class Rules;

// Declaring a domain here adds nothing by itself: its rules join the game only through a call in
// `gameRules`, and that call fails to link unless the function is defined.
void addAccountRules(Rules& rules);
void addPlayerRules(Rules& rules);
void addEnergyRules(Rules& rules);
void addGiftRules(Rules& rules);
void addOperatorRules(Rules& rules);

void addBuildingRules(Rules& rules);
void addConstructionRules(Rules& rules);
void addOrderRules(Rules& rules);
void addOutputRules(Rules& rules);
void addBuffRules(Rules& rules);
void addChargeRankingRules(Rules& rules);

void addArmyRules(Rules& rules);
void addCampaignRules(Rules& rules);
void addSpoilsRules(Rules& rules);

void addArenaRules(Rules& rules);
void addRankingRules(Rules& rules);

void addEquipmentRules(Rules& rules);
void addLotteryRules(Rules& rules);
void addUniverseLabRules(Rules& rules);

void addWorldRules(Rules& rules);
void addBookmarkRules(Rules& rules);
void addMarchRules(Rules& rules);
void addRaidRules(Rules& rules);

void addMailRules(Rules& rules);
void addChatRules(Rules& rules);
void addFriendRules(Rules& rules);
// Grouped here with chat and friends, yet `gameRules` calls it after `addHonourRules`. The order
// of these declarations has no effect.
void addSmallTalkRules(Rules& rules);
void addTrainingRules(Rules& rules);

void addAllianceRules(Rules& rules);
void addContributionRules(Rules& rules);
void addRivalAllianceRules(Rules& rules);
void addHonourRules(Rules& rules);

void addShopRules(Rules& rules);
void addRechargeRules(Rules& rules);
void addDailyAwardRules(Rules& rules);

void addProgrammeRules(Rules& rules);
void addActivityRules(Rules& rules);

void addTaskRules(Rules& rules);
void addAchievementRules(Rules& rules);

/// All of them.
Rules gameRules();

} // namespace ironshoal::server
