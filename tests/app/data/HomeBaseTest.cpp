/*
 * Covers the player's base: buildings and their queues, research, costs, the bag, awards and
 * buffs. A hex record is fed to the same read method that a server push or login uses, and the
 * test then checks the stored values, the events, the toasts and the requests. Time moves only
 * through advance, and at(n) writes a moment n seconds from the start, so a record can begin in
 * the past or the future. When something runs out, a request goes to the server, and its reply has
 * to be fed before the follow-up can be checked.
 */
#include "app/data/award/Award.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/island.h"
#include "app/data/technology/TechnologyBox.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

class HomeBaseTest : public ModelFixture {
protected:
    // A record is the sid, the slot, the level, the start and the duration; what follows depends
    // on the sid. In these tests 0006 and 0009 end with a one-byte list count, 0001 and 0007 with
    // four more bytes, and 0008 with nothing. A wrong tail would shift the records behind it.
    void pushBuilding(const std::string& record) { feed(box, &BuildingBox::byteReadBuild, record); }

    BuildingBox& box = player.island().getBuildBox();
    BuffBox& buffs = player.buffBox();
    BundleList& bag = player.bundle();
};

TEST_F(HomeBaseTest, EachKindOfReadAnnouncesItself) {
    EventLog events(COMMAND_BUILDINGBOX_UPDATE, COMMAND_BUILDING_UPDATE, COMMAND_BUILDING_ADD, COMMAND_BUILDING_REMOVE,
                    COMMAND_BUILD_CENTER_UPDATE);
    feed(box, &BuildingBox::bytesRead, "02 0007 00 05 00000000 00000000 00000000  0008 03 01 00000000 00000000");
    EXPECT_TRUE(events.were(COMMAND_BUILDINGBOX_UPDATE));
    EXPECT_EQ(box.getLevelByIndex(BUILD_INDEX_101), 1);

    // A slot that is already filled is an update, and slot 0 also announces the centre. Slot 0f
    // below is new and so counts as an addition.
    pushBuilding("0007 00 06 00000000 00000000 00000000");
    EXPECT_TRUE(events.were(COMMAND_BUILDING_UPDATE, COMMAND_BUILD_CENTER_UPDATE));
    pushBuilding("0001 0f 01 00000000 00000000 00000000");
    // Slot 10 holds no building, so deleting it announces nothing; the one removal comes from slot
    // 0f.
    feed(box, &BuildingBox::bytesReadDelete, "10");
    feed(box, &BuildingBox::bytesReadDelete, "0f");
    EXPECT_TRUE(events.were(COMMAND_BUILDING_ADD, COMMAND_BUILDING_REMOVE));

    const auto secondCamp = box.getBuildingByIndex(BUILD_INDEX_8);
    EXPECT_FALSE(secondCamp->checkOpenAndShowtips());
    EXPECT_EQ(screen.closeAlert(), Message::of(10007, secondCamp->getName(), 12));
}

TEST_F(HomeBaseTest, AConstructionAndTheHeadOfAQueueAreEachCompletedOnce) {
    // The construction starts at second 3 and takes 2. The queue holds five units as its running
    // head and one waiting order, whose start is 0.
    pushBuilding("0006 07 01" + at(3) + "00000002 02  2711 0005 0000000a" + at(5) + "2711 0001 00000002 00000000");
    const auto camp = box.getBuildingByIndex(BUILD_INDEX_7);
    // The remaining time is capped at the duration: counted from now to the end it would be 5. The
    // waiting order likewise reports its full 2 seconds.
    EXPECT_EQ(camp->getSurplustime(), 2) << "it has not begun";
    EXPECT_EQ(camp->getSpeedupCost(), 0);
    EXPECT_EQ(camp->getProductBox().getProductlist().at(1)->getSurplustime(), 2);
    advance(2);
    EXPECT_TRUE(sentFrames().empty());

    advance(10);
    // Completion requests are sent in the background and must not block the screen.
    EXPECT_EQ(screen.busy, std::nullopt);
    EXPECT_EQ(takeSent(), (Sent{Port::BUILD, hex("05 07")}));
    // The server's new record, with level 2 and an empty queue, arrives before the reply. The
    // toasts must still name the new level and the unit that was produced, although the queue no
    // longer holds it.
    pushBuilding("0006 07 02 00000000 00000000 00");
    reply(hex("0000"));
    EXPECT_EQ(takeSent(), (Sent{Port::BUILD, hex("0b 07")}));
    reply(hex("0000"));
    // Neither completion is requested a second time.
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_THAT(screen.toasts,
                ElementsAre(Message::of(1137, camp->getName(), 2), Message::of(1135, macheInfo(10001).getName())));
    EXPECT_EQ(localPush.find(LocalPushKind::Production, "6-7-1"), nullptr);
}

TEST_F(HomeBaseTest, NothingIsCompletedDuringAutomaticBuildingOrForAReplacedRecord) {
    // The start is one second before now and the duration 2, so this building is due at second 1.
    const std::string overdue = "0008 03 01" + at(-1) + "00000002";
    pushBuilding(overdue);
    // This handle keeps the first record in use while the login puts another in its slot. Both are
    // overdue, but only the current one may send a request.
    const auto stale = box.getBuildingByIndex(BUILD_INDEX_3);
    login({.status = "0001 0012 00000001", .buildings = "01" + overdue, .buffs = "01 0001 0016" + at(0) + "00000e10"});
    advance(2);
    EXPECT_TRUE(sentFrames().empty());

    // With the switch off, the one request that was held back goes out. Its refusal, 0007, stays
    // silent.
    player.setStatus(STATUS_AUTOBUILD_SWITCH, 0);
    advance(2);
    EXPECT_EQ(sentFrames().size(), 1U);
    reply(hex("0007"));
    EXPECT_TRUE(screen.toasts.empty());
}

TEST_F(HomeBaseTest, CostsTimesAndVerdictsOfBuildings) {
    const auto centre = box.getBuildingByIndex(BUILD_INDEX_0);
    centre->setLevel(4);
    feed(player.technologyBox(), &TechnologyBox::byteRead, "0010 05");
    // 72 / 1.25 is 57.6, and times are rounded up to whole seconds.
    EXPECT_EQ(centre->getTime(), 58) << "72 s at a speed of 1.25";
    EXPECT_EQ(centre->getOneClickDimaondConsume(), 1);
    EXPECT_EQ(centre->getCanBuild(), BuildVerdict::Allowed);

    Building field(BUILD_METAIL, 15);
    feed(player, &Player::setSource, "00000000 00000000 00000000 00000000");
    // The verdicts have an order. At level 0 the empty stores decide; at level 4, equal to the
    // centre's, the centre is named although the stores are still empty.
    EXPECT_EQ(field.getCanBuild(), BuildVerdict::ShortOfResources);
    field.setLevel(4);
    EXPECT_EQ(field.getCanBuild(), BuildVerdict::CentreTooLow);
    field.setLevel(60);
    EXPECT_EQ(field.getConsume().sid, 160);

    // No description may keep a '#', the mark of a place to be filled in, whatever row it comes
    // from.
    for (const BuildingRow& row : tables.building_config) {
        EXPECT_EQ(Building(row.sid).getDesc().find('#'), std::string::npos) << row.sid;
    }
}

TEST_F(HomeBaseTest, OutputAndCapacityAddTheCentreResearchAndBuffs) {
    login({.buildings = "05 0007 00 01 00000000 00000000 00000000  0008 03 02 00000000 00000000"
                        "0001 0f 02 00000000 00000000 00000000  0001 10 03" +
                        at(9) +
                        "00000009 00000000"
                        "0001 11 00" +
                        at(5) + "00000005 00000000",
           .research = "02 0009 02 0011 0a",
           .buffs = "01 0001 0009" + at(0) + "00000e10"});
    const SourceOutput metal = box.getSourceProduct(BUILD_METAIL);
    // The shares per minute are 6 from the centre, 12 from the field at level 2 and 24 from the
    // one at level 3; the field at level 0 yields nothing. That makes 2520 an hour.
    EXPECT_DOUBLE_EQ(metal.baseProduct, 60 * (6 + 12 + 24));
    // The bonuses are added before they are applied: 2520 * 1.6 is 4032, where multiplying them
    // one after the other would give 4158.
    EXPECT_DOUBLE_EQ(metal.totalProduct, metal.baseProduct * (1 + 0.1 + 0.5));
    // There is no oil field, so this is the centre's share alone, and the bonuses for metal do not
    // touch it.
    EXPECT_DOUBLE_EQ(box.getSourceProduct(BUILD_OIL).totalProduct, 60 * 6);
    EXPECT_DOUBLE_EQ(box.getSourceCapacity(BUILD_METAIL), (42000 + 25200 + 50400 + 126000) * 1.5);

    // Slots 16 and 17 are both being built. In the list below, 16 comes first because it is under
    // construction, the others follow by slot, and 17 is left out while its level is 0.
    EXPECT_EQ(box.getOnbuildLength(), 2);
    std::vector<int> slots;
    std::ranges::transform(box.getBuilds(), std::back_inserter(slots), &Building::index);
    EXPECT_THAT(slots, ElementsAre(16, 0, 3, 15));
}

TEST_F(HomeBaseTest, ResearchIsCappedAndSpedUpByTheCentre) {
    pushBuilding("0009 02 05 00000000 00000000 00");
    const auto research = box.getBuildingByIndex(BUILD_INDEX_2)->getProductList().technologies.at(0);
    EXPECT_TRUE(research->isopen);
    Technology first(tables.technology_config.at(1));
    first.setLevel(1);
    // 16 / 1.2 is 13.33, rounded up to 14.
    EXPECT_EQ(first.getTime(), 14) << "16 s at a speed of 1.2";
    EXPECT_EQ(first.getCanStudy(), StudyVerdict::Allowed);
    feed(player, &Player::setCoin, "00000000");
    EXPECT_EQ(first.getCanStudy(), StudyVerdict::ShortOfResources);
    first.setLevel(5);
    // Research at level 5 has caught up with its centre, and that is reported ahead of the missing
    // coins.
    EXPECT_EQ(first.getCanStudy(), StudyVerdict::CentreTooLow);
    first.setLevel(60);
    EXPECT_EQ(first.getConsume().sid, 1360);
}

TEST_F(HomeBaseTest, ACostRowIsLimitedByResourcesAndByWhatItUsesUp) {
    Consume refit(1221);
    player.island().updateMechaBySid(10001, 30);
    // The stores allow 19 by whole division, fewer than the 30 units held, so they set the limit.
    // With 4 units held, the units do.
    EXPECT_EQ(refit.getMaxProductCount(), 10000 / 520);
    EXPECT_EQ(refit.getMaxProductCount(10), 10);
    player.island().updateMechaBySid(10001, 4);
    refit.setCount(3);
    // The count set before scales the costs, as the 3 in the next check shows, but not this limit.
    // A cost row that needs nothing gives a fixed upper bound.
    EXPECT_EQ(refit.getMaxProductCount(), 4);
    EXPECT_EQ(refit.getAppend().at(0).cost, 3);
    EXPECT_EQ(Consume().getMaxProductCount(), 99999999);
}

TEST_F(HomeBaseTest, TheBagAnnouncesComingsAndGoingsAndEveryLuckyCoin) {
    EventLog events(COMMAND_BUNDLE_UPDATE, COMMAND_LUCKYCOIN_COUNT_CHANGE);
    feed(bag, &BundleList::addPropBytesRead, "0001 002a 00000002");
    advance();
    EXPECT_TRUE(events.were(COMMAND_BUNDLE_UPDATE));

    const auto held = bag.getProp(42);
    // A change of count is written into the entry already held and is not announced as a bag
    // update.
    feed(bag, &BundleList::modfifBytesRead, "002a 00000005");
    bag.operateProp(ITEM_LUCKY_COIN, 1);
    // No medal is held, so taking one away does nothing and announces nothing.
    bag.operateProp(ITEM_HONOUR_MEDAL, -1);
    advance();
    EXPECT_TRUE(events.were(COMMAND_LUCKYCOIN_COUNT_CHANGE));
    EXPECT_EQ(held->count, 5);
    EXPECT_EQ(bag.getPropCount(ITEM_LUCKY_COIN), 1);

    // Taking 6 from 5 stops at 0 and removes the entry; the old handle stays readable but is no
    // longer the bag's.
    bag.operateProp(42, -6);
    advance();
    EXPECT_TRUE(events.were(COMMAND_BUNDLE_UPDATE));
    EXPECT_EQ(held->count, 0);
    EXPECT_NE(bag.getProp(42), held);
}

TEST_F(HomeBaseTest, AwardsShowCoinAsAnItemAndSkipUnknownKinds) {
    Award award;
    // The entries are coins, an unknown kind 09 and units. The unknown one has the same length, so
    // it can be passed over. Coins get the sid of the coin item whatever sid was sent, here 0063.
    feed(award, &Award::mostBytesRead, "03  01 0063 01f4 00  09 0001 0001 00  03 2711 0002 01");
    ASSERT_EQ(award.getAwards().size(), 2U);
    EXPECT_EQ(award.getAwards()[0]->sid, ITEM_COIN);
    EXPECT_THAT(award.getAwards()[0]->getDesc(), testing::HasSubstr("500"));
    EXPECT_TRUE(award.getAwards()[1]->specily);
    EXPECT_EQ(propInfo(14).getLoaclAward()->ura, 10000);
    EXPECT_FALSE(propInfo(ITEM_HONOUR_MEDAL).getLoaclAward());
}

TEST_F(HomeBaseTest, AShieldMarksTheBaseUntilItsEndIsConfirmed) {
    const auto base = std::make_shared<MapNode>();
    // The node has to lie at the player's own position, 100 and 200, for the shield to mark it.
    model.mapData.updataTheMapNode({100, 200}, base);
    feed(buffs, &BuffBox::byteRead, "0005 0006" + at(0) + "00000001");
    const auto shield = buffs.getBuffBySid(BUFF_PEACE_SHIELD);
    feed(buffs, &BuffBox::byteRead, "0005 0006" + at(0) + "00000003");
    EXPECT_EQ(shield->getSurplustime(), 3) << "a renewal keeps the record";
    EXPECT_EQ(shield->getPrice(), 0) << "the shop has not arrived";
    EXPECT_TRUE(base->atpower);

    advance(6);
    // Six seconds are well past the end, yet the request goes out once. It names the buff by the
    // first number of its record, 0005.
    EXPECT_EQ(sentFrames().size(), 1U);
    EXPECT_EQ(takeSent(), (Sent{Port::BUFF_PORT, hex("01 0005")}));
    reply(hex("0000"));
    EXPECT_FALSE(buffs.ispeace());
    EXPECT_FALSE(base->atpower);
    EXPECT_TRUE(screen.toasts.empty());
}

TEST_F(HomeBaseTest, SpecialBuffsAddUpAndAreToldOf) {
    feed(buffs, &BuffBox::byteRead, "0001 0017" + at(0) + "00000100");
    feed(buffs, &BuffBox::byteRead, "0002 0008" + at(0) + "00000100");
    EXPECT_EQ(buffs.getBuffValueByType(ADD_HURT), 23);
    // The second removal finds the buff gone. The four pushes leave two toasts in all.
    feed(buffs, &BuffBox::buffRemoveBytesRead, "0001 0017");
    feed(buffs, &BuffBox::buffRemoveBytesRead, "0001 0017");
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(10120, 10121));
}

} // namespace
} // namespace ironshoal
