#include "command/fightMapManager.h"

#include "framework/GlobalEnum.h"

namespace ironshoal {
namespace {

constexpr BattlefieldPoints TALL_FIELD{
    .topbgPt1 = {-1093, -23},
    .topbgPt2 = {-2597, -773},
    .downbgPt1 = {-1400, -573},
    .downbgPt2 = {99, 176},
    .scale = 2.2,
    .tankLPostion = {{{121, 479}, {294, 371}, {485, 250}, {104, 278}, {281, 170}, {486, 108}}},
    .tankRPostion = {{{204, 775}, {362, 662}, {524, 564}, {228, 955}, {387, 847}, {550, 737}}},
};

constexpr BattlefieldPoints SHORT_FIELD{
    .topbgPt1 = {-1057, -132},
    .topbgPt2 = {-2408, -804},
    .downbgPt1 = {-1240, -559},
    .downbgPt2 = {110, 112},
    .scale = 2,
    // The left side stands high enough that the hulls of its back row, 160 high, are whole above the screen's foot.
    .tankLPostion = {{{108, 411}, {289, 320}, {474, 218}, {82, 242}, {282, 163}, {475, 82}}},
    .tankRPostion = {{{206, 663}, {370, 572}, {525, 481}, {232, 818}, {399, 732}, {554, 636}}},
};

} // namespace

fightMapManager::fightMapManager() : BattlefieldPoints(isTallDesign() ? TALL_FIELD : SHORT_FIELD) {}

} // namespace ironshoal
