/*
 * Holds the worn pieces, one per slot, and swaps them with the bag. Both attach methods go through
 * exchange, which updates the slot, the bag and the currentPosition of the pieces, and they send
 * the events afterwards. The lottery part works apart from this and tells when the earliest of
 * three cooldowns has ended.
 */
#include "app/data/player/MacheEquipBox.h"

#include "app/config/Balance.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/Player.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

void announceExchange() {
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
    sendEvent(COMMAND_MACHE_EQUIP_UPDATA);
}

} // namespace

Ref<Equip> MacheEquipBox::getEquip(int slot) const {
    return slot >= 0 && slot < EQUIP_SLOT_COUNT ? worn_[slot] : nullptr;
}

EquipList MacheEquipBox::getEquips(int series) const {
    EquipList pieces;
    for (int place = 0; place < MACHE_EQUIP_CAPACITY; ++place) {
        // An empty slot stays in the list as null, so an index in the list is the place within the
        // series.
        pieces.push_back(getEquip((series - 1) * MACHE_EQUIP_CAPACITY + place));
    }
    return pieces;
}

double MacheEquipBox::getAttributeValue(int series, EffectType attribute) const {
    double sum = 0;
    for (const auto& piece : getEquips(series)) {
        sum += piece ? piece->getAttributeValue(attribute) : 0;
    }
    return sum;
}

int MacheEquipBox::getLimitLevel(int slot) const {
    return equipSlotLevel(slot);
}

bool MacheEquipBox::checkIsOpen(int slot) const {
    return Player::getInstance().level() >= getLimitLevel(slot);
}

Ref<Equip> MacheEquipBox::attachEquip(Ref<Equip> equip, int slot) {
    auto takenOff = exchange(std::move(equip), slot);
    announceExchange();
    return takenOff;
}

EquipList MacheEquipBox::batchAttachEquip(std::span<const EquipPlacement> placements) {
    EquipList takenOff;
    for (const auto& [equip, slot] : placements) {
        if (auto piece = exchange(equip, slot)) {
            takenOff.push_back(std::move(piece));
        }
    }
    // Sent once, after all the swaps, so that listeners do not see a half-changed set.
    announceExchange();
    return takenOff;
}

// Gives the moment at which the draw opens, not the seconds left: a date of 1000 and a cooldown of
// 600 give 1600.
Timestamp MacheEquipBox::getLotteryCD(EquipLottery lottery) const {
    return Timestamp{Player::getInstance().getStatus(lotteryDateKey(lottery))} + lotteryCooldown(lottery);
}

bool MacheEquipBox::getCanLottert() {
    const Timestamp soonest = std::min(
        {getLotteryCD(EquipLottery::Low), getLotteryCD(EquipLottery::Middle), getLotteryCD(EquipLottery::High)});
    const bool ready = soonest <= ServerTimer::getInstance().time();
    // Acts only when the answer changes. Turning false starts listening to the server date, and
    // turning true ends it, so after a draw this method has to be called for the wait to begin
    // again.
    if (std::exchange(lotteryReady_, ready) != ready) {
        if (ready) {
            removeEvent(COMMAND_SERVER_DATE);
        } else {
            addEvent(COMMAND_SERVER_DATE, handler(this, [this] { getCanLottert(); }));
        }
        sendEvent(COMMAND_MACHE_EQUIP_LOTTERY, ready, Delivery::NextFrame);
    }
    return ready;
}

void MacheEquipBox::bytesRead(ByteBuffer& data) {
    Slots worn;
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        worn[slot] = Equip::read(data);
        if (worn[slot]) {
            worn[slot]->setCurrentPosition(slot);
        }
    }
    worn_ = std::move(worn);
    sendEvent(COMMAND_MACHE_EQUIP_UPDATA);
}

// The old piece enters the bag before the new one leaves it, so if both are the same piece, it
// ends up worn and out of the bag. A null equip just clears the slot. No other slot is touched, so
// the new piece must not be worn elsewhere.
Ref<Equip> MacheEquipBox::exchange(Ref<Equip> equip, int slot) {
    BundleEquip& bag = Player::getInstance().bundleEquip();
    auto takenOff = std::exchange(worn_.at(slot), equip);
    if (takenOff) {
        takenOff->setCurrentPosition(Equip::IN_BAG);
        bag.modifiBundle(takenOff);
    }
    if (equip) {
        equip->setCurrentPosition(slot);
        bag.modifiBundle(equip, BagChange::Remove);
    }
    return takenOff;
}

} // namespace ironshoal
