/*
 * Checks the numbers the client works out about an army: the attributes and fight value of a
 * stack, the strongest line-up, prices of repairs and instant orders, skills, enhancements,
 * equipment and the free lottery. A test sets the state through a login record or a fed message,
 * then compares the results with figures written out by hand. The bonuses meet in the attributes
 * of macheInfo, and the fight value is worked out from those, so a change to one source shows up
 * in several places.
 */
#include "app/data/RecordGetters.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/map/fleet.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/island.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "app/data/skill/SkillBox.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

using ArmyTest = ModelFixture;

// Turns stacks held by pointer into plain pairs that compare by value. The order is kept, since it
// is part of what the line-up test checks.
std::vector<SidCount> stacksOf(const MechaList& army) {
    std::vector<SidCount> stacks;
    for (const auto& stack : army) {
        stacks.push_back({stack->sid, stack->count});
    }
    return stacks;
}

/// The stars of the first battles of a chapter, three each.
std::string threeStars(int chapter, int battles) {
    // The count is written before the loop uses battles up, so the chapter must have at least that
    // many rows. With fewer, the record would promise more entries than it holds.
    std::string record = fmt::format("{:04x}", battles);
    for (const BattleRow& row : gameTables().battle_config) {
        // Rows of other chapters do not use up the count, because battles is lowered only after
        // the chapter has matched.
        if (row.cid == chapter && battles-- > 0) {
            record += fmt::format("{:04x} 03", row.sid);
        }
    }
    return record;
}

TEST_F(ArmyTest, EverySourceOfBonusEntersTheAttributesAndTheFightValue) {
    login({.progress = "000003e8 0a 00000064 0014 00 01",
           .troops = "01 2711 000001f4",
           .stars = threeStars(10, 6),
           .research = "01 0001 04",
           .enhancements = "01 0001 03",
           .skills = "02 0005 07 0001 02",
           .worn = "0000 0003 00000021 0a 02 00000000 00000019 0a 00000096" + LoginRecord::emptySlots(38)});
    const macheInfo gunner(10001, 500);
    // The percentages are added together before they multiply the base, and the flat bonus comes
    // last: 6 * 1.875 + 1.5 = 12.75. Multiplying them one after another would give more.
    const double attack = 6 * (1 + 0.20 + 0.05 + 0.07 + 0.525 + 0.03) + 1.5;
    EXPECT_NEAR(gunner.getallAttick(), attack, 1e-9);
    EXPECT_NEAR(gunner.getallHeart(), 30 * 1.03, 1e-9);
    EXPECT_NEAR(gunner.getallPrecision(), 2 + 1.5, 1e-9);
    // Of the five percentages, just 0.05 and 0.03 reach this series: 9 * 0.08 + 3 = 3.72.
    EXPECT_NEAR(macheInfo(10011).getaddAttick(), 9 * (0.05 + 0.03) + 3, 1e-9) << "another series";

    const double stack = std::sqrt(attack * 10 * 30 * 1.03 * 1.085) * 27;
    EXPECT_NEAR(gunner.getExactFight(), stack, 1e-6);
    // Six full stacks are counted, and the product is cut to a whole number at the end, not stack
    // by stack.
    EXPECT_EQ(player.island().getFightCount(), static_cast<int>(6 * stack * 0.2));
}

TEST_F(ArmyTest, TheStrongestArmyWeighsWhatIsLeftOfAKindAgainstTheOthers) {
    island& home = player.island();
    EXPECT_EQ(home.getFightCount(), 0);
    // In decimal: 21 of 10001, 44 of 10002 and none of 10011. With 21 to a stack, 10002 fills two
    // and has 2 left. Those 2 weigh less than 21 of the weaker kind and so come last, and the
    // empty kind gives no stack.
    feed(home, &island::bytesReadTroop, "03 2711 00000015 2712 0000002c 271b 00000000");
    EXPECT_THAT(stacksOf(home.getMaxPowerroops()),
                ElementsAre(SidCount{10002, 21}, SidCount{10002, 21}, SidCount{10001, 21}, SidCount{10002, 2}));
    EXPECT_EQ(home.getMachaCountBySid(10002), 44);

    // The fleet brings 200 (00c8) of 10003, enough for six stacks of 21. They count in the real
    // maximum, while getMaxPowerroops still sees the four stacks at home.
    feed(home, &island::bytesUpdateFleetRead, "04 0001 0005 0006 'Bob' 03 01" + at(0) + "00000064 01 2713 00c8 00");
    EXPECT_THAT(stacksOf(home.getRealMaxPowerroops()),
                testing::AllOf(testing::SizeIs(6), testing::Each(SidCount{10003, 21})));
    EXPECT_EQ(home.getMaxPowerroops().size(), 4U);

    EventLog events(COMMAND_FLEET_UPDATA);
    // There is one fleet, so one of these two numbers names none and has to be passed over.
    home.deleteFleetBySid(5);
    home.deleteFleetBySid(4);
    EXPECT_TRUE(events.were(COMMAND_MECHA_COUNT_UPDATE));
    EXPECT_FALSE(home.isFleet());
}

TEST_F(ArmyTest, RepairsAreRoundedUpOnce) {
    island& home = player.island();
    int changes = 0;
    home.UPDATE_HURTMECHA.addEventListener(handler(this, [&] { ++changes; }));
    feed(home, &island::bytesReadhurtTroop, "02 2711 00000003 2713 00000009");
    // One update adds a kind, one clears a kind and one clears a kind that was not there. Each
    // still sends its event, which with the first read makes four.
    home.updateHurtMechaBySid(10002, 2);
    home.updateHurtMechaBySid(10003, 0);
    home.updateHurtMechaBySid(10004, 0);
    EXPECT_EQ(changes, 4);
    // What is left is 3 of 10001 at 5 each and 2 of 10002 at 80 each, 175 in all.
    EXPECT_EQ(home.getHurtsGold(), 3 * 5 + 2 * 80);
    // The fraction is rounded up over the total. Rounding each of the two kinds by itself would
    // give at least 2.
    EXPECT_EQ(home.getHurtsMoney(), 1);
}

TEST_F(ArmyTest, InstantOrdersArePricedInBulkOnlyAtLowLevels) {
    const macheInfo light(10002);
    EXPECT_EQ(light.getProductTime(BUILD_INDEX_7), 20);
    EXPECT_EQ(light.getOneClickDimaondConsume(BUILD_INDEX_7), 1);
    // A bulk order is priced as a whole: one costs 1, yet a hundred cost 19 and not 100.
    EXPECT_EQ(light.getOneClickDimaondConsume(BUILD_INDEX_7, 100), 19);
    EXPECT_EQ(light.getOneClickDiamondMaxCount(BUILD_INDEX_7), 509);

    macheInfo heavy(10003);
    // The level changes which price applies, so this is asked before setIsOpenAndLimitLevel is
    // called below.
    EXPECT_EQ(heavy.getOneClickDimaondConsume(BUILD_INDEX_7, 100), 1);
    EXPECT_EQ(heavy.getOneClickDiamondMaxCount(BUILD_INDEX_7), 100) << "its price rounds down to 0";

    heavy.setIsOpenAndLimitLevel(4);
    player.getBuildByIndex(BUILD_INDEX_8)->setLevel(4);
    EXPECT_FALSE(heavy.checkIsOpen(BUILD_INDEX_7));
    EXPECT_TRUE(heavy.checkIsOpen(BUILD_INDEX_9));
}

TEST_F(ArmyTest, AFighterShowsTheValuesOfItsFight) {
    const auto fighter = ConfigManager::getFighterMecha(10001);
    // The value 4 is below the base attack of 6, so the base shown drops to 4 and the bonus stays
    // at 0 instead of going negative. A heart of 45 is above its base of 30 and splits into 30 and
    // 15.
    fighter->setallAttick(4);
    fighter->setallHeart(45);
    EXPECT_THAT((std::array{fighter->attack, fighter->getaddAttick(), fighter->heart, fighter->getaddHeart()}),
                ElementsAre(4, 0, 30, 15));
    EXPECT_EQ(ConfigManager::getFighterMecha(1), nullptr);
}

TEST_F(ArmyTest, SkillsAndCampaignBonusesDescribeThemselves) {
    login({.bag = "0064 0001 0013 0000000b", .stars = threeStars(1, 11), .skills = "01 0001 0a"});
    // The skill is at level 10 (0a), and the tip ends with the values for the next level, 11.
    EXPECT_THAT(player.skillBox().getSkillBySid(1)->getTipsdesc(),
                testing::EndsWith(display::trans(10001, 11) + display::trans(10004, 11)));

    const battlebuff metal = ConfigManager::getBattleBuff().front();
    // Three stars in 11 battles of chapter 1 reach level 2. Each level is worth 5%, so level 3
    // reads as 15% and the player's present bonus is 0.1.
    EXPECT_EQ(metal.getQualifiedLevel(), 2);
    EXPECT_EQ(metal.getBuffStr(3), "Metal output +15%");
    EXPECT_DOUBLE_EQ(player.battlebuffBox().getBuff(ADD_METAL), 0.1);
    EXPECT_EQ(player.battlebuffBox().getBuff(ADD_HITRATE), 0);
}

TEST_F(ArmyTest, AnEnhancementWaitsForTheLineBelowAndEndsAtItsTop) {
    login({.bag = "0064 0001 002a 0000ffff", .enhancements = "02 0001 09 0002 0a"});
    const auto lines = player.mechaEnhancementBox().getUnits(MechaEnhancementBox::ATTACK_ADD);
    // True means held back: the second line waits for the first to reach level 10, and that one is
    // at 9.
    EXPECT_TRUE(lines[1]->checkLimit());
    EXPECT_EQ(lines[1]->getLimitTips(), display::trans(1314, lines[0]->getName(), 10));
    EXPECT_THAT(lines[1]->mechasids, ElementsAre(10002, 10012, 10022, 10032));
    EXPECT_TRUE(lines[0]->getCanUplevel());

    // One step lifts the first line to its top, which frees the second and leaves the first with
    // no cost at all rather than a cost of 0.
    lines[0]->setLevel(10);
    EXPECT_FALSE(lines[1]->checkLimit());
    EXPECT_EQ(lines[0]->getCost(), std::nullopt);
    EXPECT_FALSE(lines[0]->getCanUplevel());
}

TEST_F(ArmyTest, APieceKnowsItsCostsAndItsWorthAsAMaterial) {
    Equip piece(3);
    feed(piece, &Equip::bytesRead, "00000001 0a 02 00000064 00000019 0a 00000096");
    // The experience still missing to the top is the sum of three steps, 35012 + 52668 + 79002.
    EXPECT_THAT((std::array{piece.getCost(), piece.getCoreCost(), piece.getscuccedRate(), piece.getMaxexp(),
                            piece.getMaxlevelExp(), piece.getTransExp()}),
                ElementsAre(79046, 8, 80, 35112, 35012 + 52668 + 79002, 9667));
    // Stored values are hundredths: 0x96 is 150 and reads as 1.5%, and the extra growth 0x19 is 25
    // and reads as 0.25.
    EXPECT_THAT(piece.getDesc(), testing::AllOf(testing::HasSubstr("52.5"), testing::EndsWith(", Hit +1.5%")));
    EXPECT_EQ(piece.getGrowDesc(), display::trans(piece.row.gdesc, "1.35 (0.25 extra)", 18));

    // A piece at level 60 (3c) and grade 5 is finished: costs and success rate are 0, and its
    // growth uses the following text, which has no place for a next value.
    feed(piece, &Equip::bytesRead, "00000001 3c 05 00000064 00000000 00 00000000");
    EXPECT_THAT((std::array{piece.getCost(), piece.getCoreCost(), piece.getscuccedRate(), piece.getExps(),
                            piece.getMaxlevelExp()}),
                ElementsAre(0, 0, 0, 79002, 0));
    EXPECT_EQ(piece.getGrowDesc(), display::trans(piece.row.gdesc + 1, "1.1"));
}

TEST_F(ArmyTest, TheBestPiecesBeatWhatIsWornInSlotsThatAreOpen) {
    BundleEquip& bag = player.bundleEquip();
    feed(bag, &BundleEquip::modifiBundleByData,
         "03 0001 00000001 3c 05 00000000 00000000 00 00000000"
         "   0003 00000002 00 00 00000000 00000009 00 00000000"
         "   0003 00000003 00 00 00000000 00000001 0a 00000001");
    const EquipList ranked = bag.getAllEquips();
    // Piece 1 comes last in spite of its level 60, so the kind weighs more than the level. Of the
    // two pieces of kind 3, the one with an attribute beats the one with more growth.
    EXPECT_THAT((std::array{ranked[0]->id, ranked[1]->id, ranked[2]->id}), ElementsAre(3, 2, 1));
    EXPECT_EQ(bag.getEquips(*ranked[0]).size(), 2U);

    // At level 9 the slot is still closed and no piece is offered; level 10 (0a) opens it.
    feed(player, &Player::setLevel, "09 00000000");
    EXPECT_TRUE(bag.getBestEquip(1).empty());
    feed(player, &Player::setLevel, "0a 00000000");
    player.macheEquipBox().attachEquip(ranked[1], 1);
    // Returns the piece that had to make way, which also goes back into the bag. Asking again then
    // gives nothing, because the rest do not beat what is worn.
    EXPECT_THAT(player.macheEquipBox().batchAttachEquip(bag.getBestEquip(1)), ElementsAre(ranked[1]));
    EXPECT_THAT(bag.getAllEquips(), ElementsAre(ranked[1], ranked[2]));
    EXPECT_TRUE(bag.getBestEquip(1).empty());
}

TEST_F(ArmyTest, TheFreeLotteryTellsWhenItComesBack) {
    // With a wait of 18000 seconds, five hours, this draw is free again 3 seconds after the start.
    // The other two were used just now, so the change can come only from this one.
    player.setStatus(STATUS_LOW_LOTTERY_DATE, START - 18000 + 3);
    player.setStatus(STATUS_MIDDLE_LOTTERY_DATE, START);
    player.setStatus(STATUS_HIGHT_LOTTERY_DATE, START);
    EventLog events(COMMAND_MACHE_EQUIP_LOTTERY);
    EXPECT_FALSE(player.macheEquipBox().getCanLottert());
    advance(2);
    EXPECT_TRUE(events.were(COMMAND_MACHE_EQUIP_LOTTERY));
    // Together with the 2 seconds before, this makes 6, past the 3 that were left.
    advance(4);
    EXPECT_TRUE(events.were(COMMAND_MACHE_EQUIP_LOTTERY));
    EXPECT_TRUE(player.macheEquipBox().getCanLottert());
}

} // namespace
} // namespace ironshoal
