/*
 * Answers questions about experience, troop limits, chances, prices and waiting times from
 * constant arrays and a few short formulas. Nearly all lookups go through `entry`, which counts
 * from 1 and clamps a position to the ends of its array. Functions that must answer 0 or nothing
 * outside their range therefore test it before they call `entry`. There is no changing state, so
 * the functions may be called in any order.
 */
#include "app/config/Balance.h"

#include <algorithm>

namespace ironshoal {
namespace {

// Sixty entries, the first for level 1. From level 60 on the answer stays 189910750.
constexpr std::array LEVEL_EXPERIENCE{
    90,      450,      1296,     2844,     5310,     8910,     13860,    20376,    28674,     38970,
    51480,   66420,    84006,    104454,   127980,   193200,   230270,   271894,   318336,    369860,
    426730,  489210,   557564,   632056,   712950,   800510,   895000,   996684,   1105826,   1222690,
    1347540, 1480640,  1622254,  1772646,  1932080,  2100820,  2279130,  2467274,  2665516,   2874120,
    3093350, 3323470,  3564744,  3817436,  4081810,  4358130,  4646660,  4947664,  5261406,   5588150,
    8846482, 12468452, 16474916, 20887258, 25727390, 43041566, 62920923, 93331138, 132591761, 189910750};

// Seventy entries: level 1 gives 5, level 70 and above 543.
constexpr std::array LEVEL_TROOPS{5,   6,   7,   8,   10,  12,  14,  16,  18,  21,  24,  27,  30,  33,
                                  37,  41,  45,  49,  53,  58,  63,  68,  73,  78,  84,  90,  96,  102,
                                  108, 115, 122, 129, 136, 143, 151, 159, 167, 175, 183, 192, 201, 210,
                                  219, 228, 238, 248, 258, 268, 278, 289, 300, 311, 322, 333, 345, 357,
                                  369, 381, 393, 406, 419, 432, 445, 458, 472, 486, 500, 514, 528, 543};

// Also seventy entries, but `troopsByLeadership` does not extend them past either end.
constexpr std::array LEADERSHIP_TROOPS{2,   4,   6,   8,   10,  12,  14,  16,  18,  20,  23,  26,  29,  32,
                                       35,  38,  41,  44,  47,  50,  54,  58,  62,  66,  70,  74,  78,  82,
                                       86,  90,  95,  100, 105, 110, 115, 120, 125, 130, 135, 140, 146, 152,
                                       158, 164, 170, 176, 182, 188, 194, 200, 207, 214, 221, 228, 235, 242,
                                       249, 256, 263, 270, 277, 284, 291, 298, 305, 312, 319, 326, 333, 340};

constexpr std::array SCOUTING_COIN{20,    40,    92,    136,   192,   252,   324,   408,   504,   608,   724,   850,
                                   1000,  1150,  1320,  1510,  1710,  1930,  2160,  2420,  2690,  2980,  3280,  3610,
                                   3960,  4330,  4720,  5130,  5570,  6020,  6510,  7020,  7550,  8100,  8700,  9300,
                                   9900,  10600, 11300, 12000, 12800, 13600, 14400, 15200, 16100, 17000, 18000, 19000,
                                   20000, 21000, 22100, 23300, 24400, 25600, 26900, 28100, 29500, 30800, 32200, 33700};

// The index is the number of queues already owned. The first two cost nothing, and a player with
// two pays 15 for the third.
constexpr std::array BUILD_QUEUE_PRICES{0, 0, 15, 30, 60, 120, 300};

// Indexed by the slot's place within its series, not by the slot number itself. The levels do not
// rise with the index, so the order must not be sorted.
constexpr std::array<int, MACHE_EQUIP_CAPACITY> SLOT_LEVELS{25, 10, 15, 20, 0, 35, 0, 0, 0, 0};

constexpr std::array MATERIAL_EXP{50, 200, 700, 1200, 2500};

// Rows go by quality and columns by enhancement level, both from 1. The numbers are single steps,
// not running totals: the first row takes 650 + 2600 + 12998 + 19496 + 29244 = 64988 to reach
// level 5.
constexpr std::array<std::array<int, MAX_EQUIP_ENHANCEMENT>, EQUIP_QUALITY_ORANGE> ENHANCEMENT_EXP{{
    {650, 2600, 12998, 19496, 29244},
    {911, 3643, 18216, 27324, 40986},
    {1756, 7022, 35112, 52668, 79002},
    {3835, 15338, 76692, 115038, 172557},
    {18051, 72204, 361020, 541530, 812295},
}};

// Index 0 is the price of reaching level 1. The size is fixed by `MAX_EQUIP_LEVEL`: a surplus
// entry does not compile, but a missing one silently becomes 0, so raising the maximum means
// extending this list and `LEVEL_COIN`.
constexpr std::array<int, MAX_EQUIP_LEVEL> LEVEL_CORES{
    1,  1,  1,  1,  1,  4,  4,  4,  4,  8,  8,  8,  8,  8,   8,   8,   8,   8,   12,  12,
    16, 16, 16, 16, 20, 20, 24, 24, 24, 24, 32, 32, 32, 32,  40,  40,  40,  48,  48,  48,
    56, 56, 50, 60, 60, 72, 72, 72, 80, 84, 88, 92, 96, 100, 104, 108, 112, 114, 118, 120};

// One row for each quality and one column for each target level: quality 2 and level 3 meet at
// `LEVEL_COIN[1][2]`, which is 2668.
constexpr std::array<std::array<int, MAX_EQUIP_LEVEL>, EQUIP_QUALITY_ORANGE> LEVEL_COIN{{
    {350,    609,    1757,   3478,   5773,   8642,   12084,  16100,  20690,  25854,  31592,  37903,
     44788,  52247,  60279,  68885,  78065,  87819,  98147,  109048, 120523, 132572, 145194, 158390,
     172160, 186504, 201422, 216913, 232978, 249617, 266829, 284615, 302975, 321909, 341417, 361498,
     382153, 403382, 425184, 447560, 470510, 494034, 518132, 542803, 568048, 593867, 620259, 647225,
     674765, 702879, 731567, 760828, 790663, 821072, 852054, 883610, 915740, 948444, 981722, 1015573},
    {540,     947,     2668,    5250,    8693,    12996,   18160,   24184,   31069,   38815,   47421,   56888,
     67215,   78403,   90452,   103361,  117131,  131762,  147253,  163605,  180818,  198891,  217825,  237619,
     258274,  279790,  302166,  325403,  349500,  374458,  400277,  426956,  454496,  482897,  512158,  542280,
     573263,  605106,  637810,  671374,  705799,  741085,  777231,  814238,  852105,  890833,  930422,  970871,
     1012181, 1054352, 1097383, 1141275, 1186028, 1231641, 1278115, 1325449, 1373644, 1422700, 1472616, 1523393},
    {760,     1590,    4458,    8762,    14499,   21671,   30277,   40318,   51793,   64702,   79046,   94824,
     112037,  130683,  150765,  172280,  195230,  219615,  245433,  272687,  301374,  331496,  363052,  396043,
     430468,  466327,  503621,  542349,  582512,  624108,  667140,  711605,  757505,  804840,  853608,  903812,
     955449,  1008521, 1063027, 1118968, 1176343, 1235152, 1295396, 1357074, 1420187, 1484733, 1550715, 1618130,
     1686980, 1757265, 1828983, 1902137, 1976724, 2052746, 2130202, 2209093, 2289418, 2371177, 2454371, 2538999},
    {1340,    4664,    12697,   37118,   61216,   91338,   127484,  169654,  217849,  272069,  332313,   398581,
     470873,  549190,  633532,  723897,  820287,  922702,  1031140, 1145603, 1266091, 1392603, 1525139,  1663699,
     1808284, 1958894, 2115528, 2278186, 2446868, 2621575, 2802307, 2989062, 3181842, 3380647, 3585475,  3796328,
     4013206, 4236108, 4465034, 4699984, 4940959, 5187959, 5440983, 5700031, 5965103, 6236200, 6513322,  6796467,
     7085637, 7380832, 7682050, 7989293, 8302561, 8621853, 8947169, 9278509, 9615874, 9959264, 10308678, 10664116},
    {4760,     11138,    28350,    54169,    88594,    131625,   183263,   243506,   312356,   389813,
     475875,   570544,   673819,   785700,   906188,   1035281,  1172981,  1319288,  1474200,  1637719,
     1809844,  1990575,  2179913,  2377856,  2584406,  2799563,  3023325,  3255694,  3496669,  3746250,
     4004438,  4271231,  4546631,  4830638,  5123250,  5424469,  5734294,  6052725,  6379763,  6715406,
     7059656,  7412513,  7773975,  8144044,  8522719,  8910000,  9305888,  9710381,  10123481, 10545188,
     10975500, 11414419, 11861944, 12318075, 12782813, 13256156, 13738106, 14228663, 14727825, 15235594},
}};

/// The chances change every five levels.
constexpr int CHANCE_STEP = 5;
// Twelve steps of five levels; the first covers only target levels 1 to 4, because level 5 already
// divides to step 1.
constexpr std::array EQUIP_CHANCES{100, 90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 5};
constexpr std::array LEADERSHIP_CHANCES{100, 75, 50, 40, 30, 25, 20, 15, 10, 5};
/// Beyond those, the leadership's changes with every level.
constexpr std::array LAST_LEADERSHIP_CHANCES{4, 3, 2, 1};

// Shares its order with `LOTTERY_COOLDOWNS`; a change to one list must be made in the other as
// well.
constexpr std::array LOTTERY_DATE_KEYS{STATUS_LOW_LOTTERY_DATE, STATUS_MIDDLE_LOTTERY_DATE, STATUS_HIGHT_LOTTERY_DATE};
// Five hours, one day and four days, in seconds.
constexpr std::array LOTTERY_COOLDOWNS{18000, 86400, 345600};

/// The entry at a position counted from 1, or the nearest one.
template <class T, std::size_t Size>
const T& entry(const std::array<T, Size>& curve, int position) {
    // Clamping comes before the subtraction, so the index is never negative: in an array of 60,
    // position 0 reads index 0 and position 75 reads index 59. The reference points into a
    // constant array, which lets calls be nested for the two-dimensional tables.
    return curve[static_cast<std::size_t>(std::clamp(position, 1, static_cast<int>(Size)) - 1)];
}

// Guards the equipment curves, where `entry` alone would give level 0 the price of level 1 and
// level 61 that of level 60.
bool isEquipLevel(int level) {
    return level >= 1 && level <= MAX_EQUIP_LEVEL;
}

} // namespace

int levelExperience(int level) {
    return entry(LEVEL_EXPERIENCE, level);
}

int troopsByLevel(int level) {
    return entry(LEVEL_TROOPS, level);
}

// Without the range test, level 0 would be clamped to 2 troops and level 71 to 340.
int troopsByLeadership(int leaderLevel) {
    return leaderLevel >= 1 && leaderLevel <= std::ssize(LEADERSHIP_TROOPS) ? entry(LEADERSHIP_TROOPS, leaderLevel) : 0;
}

int LEADERUP_PRO(int leaderLevel) {
    // Ten chances of five levels each cover levels 0 to 49. Level 7 gives 7 / 5 + 1 = 2, the
    // second chance, 75. Level 50 starts the second list with 4, and from level 53 on the chance
    // stays 1.
    constexpr int STEPPED_LEVELS = CHANCE_STEP * LEADERSHIP_CHANCES.size();
    return leaderLevel < STEPPED_LEVELS ? entry(LEADERSHIP_CHANCES, leaderLevel / CHANCE_STEP + 1)
                                        : entry(LAST_LEADERSHIP_CHANCES, leaderLevel - STEPPED_LEVELS + 1);
}

int PEEK_COST(int level) {
    return entry(SCOUTING_COIN, level);
}

std::optional<int> buildQueuePrice(int owned) {
    // The limit has to be tested first, since `entry` would go on quoting the last price for any
    // larger number. The 1 is added because `entry` counts from 1: with 4 queues owned it reads
    // index 4, which is 60.
    return owned < MAX_BUILD_QUEUE ? std::optional(entry(BUILD_QUEUE_PRICES, owned + 1)) : std::nullopt;
}

double diamondWorth(double metal, double oil, double titanium, double uranium, double seconds) {
    constexpr double METAL = 0.000012416666666666666;
    constexpr double OIL = 0.000016555555555555556;
    constexpr double TITANIUM = 0.00002483333333333333;
    constexpr double URANIUM = 0.00004966666666666666;
    // `seconds` is a double, so part of a diamond is kept: 60 seconds count as 0.5. A million
    // metal and 600 seconds come to about 12.42 + 5 = 17.42.
    return METAL * metal + OIL * oil + TITANIUM * titanium + URANIUM * uranium + seconds / SECONDS_PER_DIAMOND;
}

double workshopSpeed(int level) {
    constexpr double UNBUILT = 0.95;
    constexpr double PER_LEVEL = 0.05;
    // Level 1 gives a speed of 1 and level 11 gives 1.5. A level of 0 or below gives 0.95, so the
    // result can be used as a divisor.
    return UNBUILT + PER_LEVEL * std::max(level, 0);
}

int equipSlotLevel(int slot) {
    // The remainder drops the series, so slots 3, 13, 23 and 33 all open at level 20.
    return entry(SLOT_LEVELS, slot % MACHE_EQUIP_CAPACITY + 1);
}

int equipLevelCoin(EquipQuality quality, int level) {
    return isEquipLevel(level) ? entry(entry(LEVEL_COIN, quality), level) : 0;
}

int equipLevelCores(int level) {
    return isEquipLevel(level) ? entry(LEVEL_CORES, level) : 0;
}

int equipLevelChance(int level) {
    // `level` is the one being reached: 4 gives 100 and 5 gives 90. Level 60 asks for position 13
    // of 12 and is clamped to the last chance, 5.
    return isEquipLevel(level) ? entry(EQUIP_CHANCES, level / CHANCE_STEP + 1) : 0;
}

int equipEnhancementExp(EquipQuality quality, int enhancement) {
    // No 0 outside the range here: enhancement 0 gets the figure of level 1 and 6 that of level 5,
    // so callers must stop at the top level themselves.
    return entry(entry(ENHANCEMENT_EXP, quality), enhancement);
}

int equipMaterialExp(EquipQuality quality) {
    return entry(MATERIAL_EXP, quality);
}

StatusKey lotteryDateKey(EquipLottery lottery) {
    // The enum's value serves as a position counted from 1, here and in `lotteryCooldown`.
    return entry(LOTTERY_DATE_KEYS, static_cast<int>(lottery));
}

int lotteryCooldown(EquipLottery lottery) {
    return entry(LOTTERY_COOLDOWNS, static_cast<int>(lottery));
}

} // namespace ironshoal
