/// The requests that wear, improve and draw equipment. Each books its own success in the two boxes.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/player/Equip.h"

namespace ironshoal {

/// The value is the piece that was taken off, if any.
class AttachMacheEquipConnect : public ValueConnect<Ref<Equip>> {
public:
    AttachMacheEquipConnect(Ref<Equip> equip, int slot);

private:
    Ref<Equip> readValue(ByteBuffer& reply) override;

    EquipPlacement placement_;
};

class DetachMacheEquipConnect : public ResultConnect {
public:
    explicit DetachMacheEquipConnect(int slot);

private:
    void onSuccess(ByteBuffer& reply) override;

    int slot_;
};

/// Takes what `BundleEquip::getBestEquip` gives.
class BatchAttachMacheEquipConnect : public ResultConnect {
public:
    BatchAttachMacheEquipConnect(int series, std::vector<EquipPlacement> placements);

private:
    void onSuccess(ByteBuffer& reply) override;

    std::vector<EquipPlacement> placements_;
};

enum class LevelupAid { None, Cores };

/// The value is whether the attempt, which is paid for either way, raised the level.
class EquipLevelupConnect : public ValueConnect<bool> {
public:
    explicit EquipLevelupConnect(Ref<Equip> equip, LevelupAid aid = LevelupAid::None);

private:
    bool readValue(ByteBuffer& reply) override;

    Ref<Equip> equip_;
    LevelupAid aid_;
};

class EquipEnhcenmentConnect : public ResultConnect {
public:
    EquipEnhcenmentConnect(Ref<Equip> equip, EquipList materials);

private:
    void onSuccess(ByteBuffer& reply) override;

    Ref<Equip> equip_;
    EquipList materials_;
};

// The draws show what was drawn themselves.

class EquipFreeLotteryConnect : public ResultConnect {
public:
    explicit EquipFreeLotteryConnect(EquipLottery lottery);

private:
    void onSuccess(ByteBuffer& reply) override;

    EquipLottery lottery_;
};

struct EquipLotteryConnect : ResultConnect {
    explicit EquipLotteryConnect(EquipLottery lottery);
    void onSuccess(ByteBuffer& reply) override;
};

/// Ten pieces at once.
struct EquipSuperLotteryConnect : ResultConnect {
    EquipSuperLotteryConnect();
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
