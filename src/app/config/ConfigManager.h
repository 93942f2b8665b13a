/// The getters that hand out rows. Those that make the player's records join this namespace beside their records.
#pragma once

#include <vector>

namespace ironshoal {

struct CampaignRow;
struct FarmStrengthRow;
struct FunguideRow;
struct PvpAwardRow;
struct RechargeRow;
struct TeamContributionRow;

/// A getter by sid logs a miss as an error and gives null.
namespace ConfigManager {

const CampaignRow* getCampaignById(int chapter);
const std::vector<CampaignRow>& getcampaigns();
/// The largest pack first.
std::vector<RechargeRow> getRecharges();
const TeamContributionRow* getTeamContribution(int tier);
const FarmStrengthRow* getframStrength(int strength);
const FunguideRow* getFunguide(int step);
/// The arena's award bracket of a rank; null for a rank below 1.
const PvpAwardRow* getPvpAward(int rank);

} // namespace ConfigManager

} // namespace ironshoal
