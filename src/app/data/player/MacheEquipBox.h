/// The equipment that the four series wear, and the wait for the free equipment lotteries.
#pragma once

#include "app/data/player/Equip.h"
#include "base/Clock.h"
#include "framework/api/IEventListener.h"

#include <array>
#include <span>

namespace ironshoal {

/// Slots are numbered 0 to 39, ten for each series, and an empty one holds null. Every change sends
/// `COMMAND_MACHE_EQUIP_UPDATA`.
class MacheEquipBox : public Owner, IEventListener {
public:
    using Slots = std::array<Ref<Equip>, EQUIP_SLOT_COUNT>;

    const Slots& getAllEquips() const { return worn_; }
    Ref<Equip> getEquip(int slot = 0) const;
    /// The ten slots of a series.
    EquipList getEquips(int series) const;
    /// What they add to an attribute together.
    double getAttributeValue(int series, EffectType attribute) const;

    /// The player level that opens a slot, and whether the player has it.
    int getLimitLevel(int slot) const;
    bool checkIsOpen(int slot) const;

    /// Moves a piece from the bag to the slot, or empties the slot for null. Gives the piece that went back to the bag.
    Ref<Equip> attachEquip(Ref<Equip> equip, int slot);
    EquipList batchAttachEquip(std::span<const EquipPlacement> placements);

    /// The server time from which a lottery is free again.
    Timestamp getLotteryCD(EquipLottery lottery) const;
    /// Whether any is free. From the first call on, `COMMAND_MACHE_EQUIP_LOTTERY` tells when the answer changes.
    bool getCanLottert();

    void bytesRead(ByteBuffer& data);

private:
    Ref<Equip> exchange(Ref<Equip> equip, int slot);

    Slots worn_;
    std::optional<bool> lotteryReady_;
};

} // namespace ironshoal
