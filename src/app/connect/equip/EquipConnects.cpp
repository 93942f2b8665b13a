/*
 * Writes the equipment requests and, once the server agrees, repeats the change in the worn box
 * and the bag. The requests keep the pieces and slots they were built with, because the replies do
 * not name them again. The draws instead read new pieces into the bag and then announce them.
 */
#include "app/connect/equip/EquipConnects.h"

#include "app/Presenter.h"
#include "app/config/Balance.h"
#include "app/data/Bounds.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

constexpr int TEXT_LEVEL_RAISED = 10133;
constexpr int TEXT_LEVEL_FAILED = 10134;

constexpr int SUPER_LOTTERY_PIECES = 10;

MacheEquipBox& worn() {
    return Player::getInstance().macheEquipBox();
}

// An empty slot gives 0, which then goes out as the id.
int wornId(int slot) {
    const auto equip = worn().getEquip(slot);
    return equip ? equip->id : 0;
}

// Names a piece by where it lies: a flag that is true for the bag, its id, and its slot. Piece 71
// worn in slot 3 goes out as false, 71, 3; lying in the bag it goes out as true, 71, 0, whatever
// position it still holds.
void writeReference(ByteBuffer& data, const Equip& equip) {
    data.writeBoolean(!equip.isWorn()).writeInt(equip.id).writeByte(equip.isWorn() ? equip.currentPosition : 0);
}

// A piece in the bag does not count towards the player's power, so only a worn one sends the
// event.
void announcePowerIfWorn(const Equip& equip) {
    if (equip.isWorn()) {
        sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
    }
}

/// Reads drawn pieces into the bag.
AwardList collect(ByteBuffer& reply, int count) {
    const EquipList drawn = Player::getInstance().bundleEquip().addPieces(reply, count);
    return {drawn.begin(), drawn.end()};
}

} // namespace

AttachMacheEquipConnect::AttachMacheEquipConnect(Ref<Equip> equip, int slot)
    : ValueConnect(EquipRequest::PUT_ON), placement_{std::move(equip), slot} {
    // `equip` has been moved from by now, so its id must be read through `placement_`. The id of
    // the piece now in the slot goes along as well.
    writeData().writeInt(placement_.equip->id).writeInt(wornId(slot)).writeByte(slot);
}

Ref<Equip> AttachMacheEquipConnect::readValue(ByteBuffer&) {
    return worn().attachEquip(placement_.equip, placement_.slot);
}

DetachMacheEquipConnect::DetachMacheEquipConnect(int slot) : ResultConnect(EquipRequest::TAKE_OFF), slot_(slot) {
    writeData().writeInt(wornId(slot)).writeByte(slot);
}

void DetachMacheEquipConnect::onSuccess(ByteBuffer&) {
    // A null piece empties the slot.
    worn().attachEquip(nullptr, slot_);
}

BatchAttachMacheEquipConnect::BatchAttachMacheEquipConnect(int series, std::vector<EquipPlacement> placements)
    : ResultConnect(EquipRequest::PUT_ON_SEVERAL), placements_(std::move(placements)) {
    // The count tells how many ids follow. The slots are not sent, but `placements_` keeps them
    // for booking the success.
    writeData().writeByte(series).writeByte(std::ssize(placements_));
    for (const EquipPlacement& placement : placements_) {
        writeData().writeInt(placement.equip->id);
    }
}

void BatchAttachMacheEquipConnect::onSuccess(ByteBuffer&) {
    worn().batchAttachEquip(placements_);
}

EquipLevelupConnect::EquipLevelupConnect(Ref<Equip> equip, LevelupAid aid)
    : ValueConnect(EquipRequest::LEVEL_UP), equip_(std::move(equip)), aid_(aid) {
    writeReference(writeData(), *equip_);
    writeData().writeByte(static_cast<int>(aid));
}

// The new level is in the reply only when the first byte is 1. After a failed attempt nothing more
// may be read, and the old level stands.
bool EquipLevelupConnect::readValue(ByteBuffer& reply) {
    const bool raised = reply.readByte() == 1;
    const int level = raised ? readLevel(reply) : equip_->level;
    // Cores are used up even if the level did not rise. They must be booked before `setLevel`, so
    // that the cost is asked for at the level the attempt started from.
    if (aid_ == LevelupAid::Cores) {
        Player::getInstance().bundle().operateProp(ITEM_EQUIP_CORE, -equip_->getCoreCost());
    }
    showToast(raised ? TEXT_LEVEL_RAISED : TEXT_LEVEL_FAILED);
    if (raised) {
        equip_->setLevel(level);
        announcePowerIfWorn(*equip_);
    }
    return raised;
}

EquipEnhcenmentConnect::EquipEnhcenmentConnect(Ref<Equip> equip, EquipList materials)
    : ResultConnect(EquipRequest::ENHANCE), equip_(std::move(equip)), materials_(std::move(materials)) {
    writeReference(writeData(), *equip_);
    writeData().writeShort(std::ssize(materials_));
    for (const auto& material : materials_) {
        writeData().writeInt(material->id);
    }
}

void EquipEnhcenmentConnect::onSuccess(ByteBuffer& reply) {
    // `bytesRead` overwrites the piece, so the old level is set aside to tell afterwards whether
    // the power event is due.
    const int before = equip_->enhancementLevel;
    reply.readUnsignedShort(); // The sid, which stays.
    equip_->bytesRead(reply);
    for (const auto& material : materials_) {
        Player::getInstance().bundleEquip().modifiBundle(material, BagChange::Remove);
    }
    if (equip_->enhancementLevel != before) {
        announcePowerIfWorn(*equip_);
    }
}

EquipFreeLotteryConnect::EquipFreeLotteryConnect(EquipLottery lottery)
    : ResultConnect(EquipRequest::FREE_DRAW), lottery_(lottery) {
    writeData().writeByte(static_cast<int>(lottery));
}

void EquipFreeLotteryConnect::onSuccess(ByteBuffer& reply) {
    AwardList drawn = collect(reply, 1);
    // The free draw is dated by the server's clock, under a key that belongs to this lottery.
    Player::getInstance().setStatus(lotteryDateKey(lottery_), ServerTimer::getInstance().time());
    worn().getCanLottert();
    announceAwards(std::move(drawn));
}

EquipLotteryConnect::EquipLotteryConnect(EquipLottery lottery) : ResultConnect(EquipRequest::PAID_DRAW) {
    writeData().writeByte(static_cast<int>(lottery));
}

void EquipLotteryConnect::onSuccess(ByteBuffer& reply) {
    announceAwards(collect(reply, 1));
}

EquipSuperLotteryConnect::EquipSuperLotteryConnect() : ResultConnect(EquipRequest::SUPER_DRAW) {}

void EquipSuperLotteryConnect::onSuccess(ByteBuffer& reply) {
    AwardList drawn = collect(reply, SUPER_LOTTERY_PIECES);
    // Only the first piece gets the mark, and an empty draw has no front to mark.
    if (!drawn.empty()) {
        drawn.front()->specily = true;
    }
    announceAwards(std::move(drawn));
}

} // namespace ironshoal
