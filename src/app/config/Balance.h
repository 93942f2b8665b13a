/// The few curves and prices of the game that stand in no table.
#pragma once

#include "app/config/GameConstants.h"
#include "app/config/StatusKeys.h"

#include <cstdint>
#include <optional>

namespace ironshoal {

/// What one percent is as a fraction.
inline constexpr double PERCENT = 0.01;

inline constexpr int MAX_GINGER = 20;
inline constexpr int GINGER_REFILL_SECONDS = 1800;
inline constexpr int GINGER_BASE_PRICE = 5;
inline constexpr int DEFAULT_BUILD_QUEUES = 2;
inline constexpr int SECONDS_PER_DIAMOND = 120;
inline constexpr double TECHNOLOGY_BONUS_PER_LEVEL = 0.05;
inline constexpr int MAX_EQUIP_LEVEL = 60;
inline constexpr int MAX_EQUIP_ENHANCEMENT = 5;

// A level beyond either end of a curve has the value of that end, unless its function says otherwise.

/// The experience that completes a player level.
int levelExperience(int level);
/// The player level's share of the mechas that a stack may hold.
int troopsByLevel(int level);
/// The leadership level's share of them; 0 for a level outside 1 to 70.
int troopsByLeadership(int leaderLevel);
/// The chance in percent of raising the leadership from a level, before the VIP bonus.
int LEADERUP_PRO(int leaderLevel);
/// The coin that scouting a place of a level costs.
int PEEK_COST(int level);

/// The diamonds that one more build queue costs; nothing when no more can be had.
std::optional<int> buildQueuePrice(int owned);
/// What resources and time are worth in diamonds, not yet rounded. Coin is not counted.
double diamondWorth(double metal, double oil, double titanium, double uranium, double seconds);
/// What a camp or the technology centre of a level divides the time of its orders by.
double workshopSpeed(int level);

/// The player level that opens an equipment slot.
int equipSlotLevel(int slot);
/// The coin, the cores and the chance in percent of bringing a piece to `level`; 0 for a level outside 1 to 60.
int equipLevelCoin(EquipQuality quality, int level);
int equipLevelCores(int level);
int equipLevelChance(int level);
/// The experience that takes a piece from the enhancement level below to `enhancement`, 1 to 5.
int equipEnhancementExp(EquipQuality quality, int enhancement);
/// The experience that an untouched piece gives as a material.
int equipMaterialExp(EquipQuality quality);

/// Where the time of a lottery's last free draw is kept, and the seconds until the next one.
StatusKey lotteryDateKey(EquipLottery lottery);
int lotteryCooldown(EquipLottery lottery);

} // namespace ironshoal
