/*
 * Assembles the whole game's rules by passing one `Rules` object through every domain's add
 * function in turn, then handing it back by value. The sequence of calls is the only thing decided
 * here; what a domain contributes is up to its own function.
 */
#include "server/Domains.h"

#include "server/core/Rules.h"

namespace ironshoal::server {

/// Hooks run in this order, so a domain comes after those whose share of a new commander it builds on.
Rules gameRules() {
    // Each call below takes this same object by reference, so contributions pile up in it.
    Rules rules;
    addAccountRules(rules);
    addPlayerRules(rules);
    addEnergyRules(rules);
    addGiftRules(rules);
    addOperatorRules(rules);

    addBuildingRules(rules);
    addConstructionRules(rules);
    addOrderRules(rules);
    addOutputRules(rules);
    addBuffRules(rules);
    addChargeRankingRules(rules);

    addArmyRules(rules);
    addCampaignRules(rules);
    addSpoilsRules(rules);

    addArenaRules(rules);
    addRankingRules(rules);

    addEquipmentRules(rules);
    addLotteryRules(rules);
    addUniverseLabRules(rules);

    addWorldRules(rules);
    addBookmarkRules(rules);
    addMarchRules(rules);
    addRaidRules(rules);

    addMailRules(rules);
    addChatRules(rules);
    addFriendRules(rules);
    addTrainingRules(rules);

    addAllianceRules(rules);
    addContributionRules(rules);
    addRivalAllianceRules(rules);
    addHonourRules(rules);

    addSmallTalkRules(rules);
    addShopRules(rules);
    addRechargeRules(rules);
    addDailyAwardRules(rules);

    addProgrammeRules(rules);
    addActivityRules(rules);

    // Near the end, so the hooks of tasks and achievements run after those of all the domains
    // above.
    addTaskRules(rules);
    addAchievementRules(rules);
    return rules;
}

} // namespace ironshoal::server
