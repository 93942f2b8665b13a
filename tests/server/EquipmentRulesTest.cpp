/*
 * Plays a client that asks for equipment changes and checks the result codes, what a request costs
 * and what it leaves behind. Each test enters a player, shapes the state through arrange, asks
 * over a port and reads the state back with stateOf.
 */
#include "ServerFixture.h"
#include "app/config/Balance.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"

namespace ironshoal::server {
namespace {

using EquipmentRules = ServerFixture;

ByteBuffer aboutSpare(int type, int id) {
    return body(type).writeBoolean(true).writeInt(id).writeByte(0);
}

TEST_F(EquipmentRules, RefusesWhatTheScreensWouldNeverAskAndLosesNoPiece) {
    auto ann = enter();
    arrange(ann, [](Context& context) { grant(context, {.equipment = {1, 1}}); });
    // The type 5 requests end in a count and then that many ids: first the piece itself, then id 2
    // twice.
    const std::tuple<Port, ByteBuffer, Result> cases[] = {
        {Port::Equipment, body(1).writeInt(1).writeInt(0).writeByte(1), Result::LevelTooLow},
        {Port::Equipment, body(2).writeInt(0).writeByte(1), Result::NotFound},
        {Port::Equipment, aboutSpare(5, 1).writeShort(1).writeInt(1), Result::NotFound},
        {Port::Equipment, aboutSpare(5, 1).writeShort(2).writeInt(2).writeInt(2), Result::NotFound},
        {Port::Equipment, aboutSpare(4, 1).writeByte(1), Result::NoItems},
        {Port::Equipment, body(7).writeByte(4), Result::NotFound},
        {Port::Equipment, body(8), Result::NoDiamonds},
        {Port::Enhancement, body(1).writeShort(1).writeByte(1), Result::LevelTooLow},
    };
    for (const auto& [port, request, result] : cases) {
        EXPECT_EQ(ann.resultOf(port, request), result);
    }
    // Two pieces were granted, so two left means that no refusal used one up.
    EXPECT_EQ(stateOf<Equipment>(ann).spare.size(), 2U);
}

TEST_F(EquipmentRules, AFailedLevelUpStillCosts) {
    auto ann = enter();
    arrange(ann, [](Context& context) {
        addPiece(context, 1).level = 55;
        context.state<Bag>().items[ITEM_EQUIP_CORE] = 10000;
    });
    Answer answer = ann.ask(Port::Equipment, aboutSpare(4, 1).writeByte(1));
    EXPECT_EQ(answer.result, Result::Ok);
    // The request itself was carried out, hence Ok; the failed attempt shows in this byte.
    ASSERT_EQ(answer.body.readByte(), 0);
    EXPECT_EQ(stateOf<Equipment>(ann).spare.front().level, 55);
    // The price is that of the level aimed at, 56, not of the 55 held.
    EXPECT_EQ(stateOf<Bag>(ann).items[ITEM_EQUIP_CORE], 10000 - equipLevelCores(56));
}

TEST_F(EquipmentRules, AFreeDrawWaitsForItsCooldownAndForRoomInTheBag) {
    auto ann = enter();
    const ByteBuffer draw = body(6).writeByte(1);
    EXPECT_EQ(ann.resultOf(Port::Equipment, draw), Result::Ok);
    advance(17000);
    EXPECT_EQ(ann.resultOf(Port::Equipment, draw), Result::NotYet);
    advance(1000);
    // Together with the piece from the first draw this fills the bag exactly.
    arrange(ann, [](Context& context) { grant(context, {.equipment = std::vector(EQUIPMENT_BAG_CAPACITY - 1, 1)}); });
    EXPECT_EQ(ann.resultOf(Port::Equipment, draw), Result::EquipmentBagFull);
    arrange(ann, [](Context& context) { context.state<Equipment>().spare.pop_back(); });
    // 17000 was too early and 18000 is enough; the refusal for a full bag did not start the
    // cooldown again.
    EXPECT_EQ(ann.resultOf(Port::Equipment, draw), Result::Ok);
}

} // namespace
} // namespace ironshoal::server
