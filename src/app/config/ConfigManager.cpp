/*
 * Answers lookups from the shared tables, handing out pointers or references into them, except for
 * the recharge packs, which are copied.
 */
#include "app/config/ConfigManager.h"

#include "app/config/GameTables.h"

namespace ironshoal::ConfigManager {

const CampaignRow* getCampaignById(int chapter) {
    return gameTables().campaign_config.findOrLog(chapter, "campaign is eroor sid:");
}

const std::vector<CampaignRow>& getcampaigns() {
    return gameTables().campaign_config.rows();
}

// Copies the rows back to front, so the largest pack comes first only if the table lists the packs
// from small to large.
std::vector<RechargeRow> getRecharges() {
    const std::vector<RechargeRow>& packs = gameTables().recharge_config.rows();
    return {packs.rbegin(), packs.rend()};
}

const TeamContributionRow* getTeamContribution(int tier) {
    return gameTables().teamContribution_config.findOrLog(tier, "contribution is eroor sid:");
}

const FarmStrengthRow* getframStrength(int strength) {
    return gameTables().farmStrength_config.findOrLog(strength, "getframStrength is eroor sid:");
}

const FunguideRow* getFunguide(int step) {
    return gameTables().funguide_config.findOrLog(step, "getFunguide is eroor sid:");
}

// A rank is no sid, so the brackets are scanned in table order and the first that covers it wins.
// A miss is not logged.
const PvpAwardRow* getPvpAward(int rank) {
    const Table<PvpAwardRow>& brackets = gameTables().pvpaward_config;
    const auto bracket = std::ranges::find_if(brackets, [rank](const PvpAwardRow& row) { return row.covers(rank); });
    return bracket != brackets.end() ? &*bracket : nullptr;
}

} // namespace ironshoal::ConfigManager
