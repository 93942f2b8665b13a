/// The bag of the equipment that is not worn.
#pragma once

#include "app/data/player/Equip.h"

namespace ironshoal {

/// A piece that may be picked as a material for an enhancement.
struct EquipChoice {
    Ref<Equip> equip;
    bool select = false;
};

enum class BagChange { Add, Remove };

/// It sends no events. Every list of pieces has the best first.
class BundleEquip {
public:
    int getCapacity() const { return capacity_; }
    int getLeng() const { return static_cast<int>(equips_.size()); }
    Ref<Equip> getEquipById(int id) const;

    EquipList getAllEquips() const;
    /// The materials for enhancing `target`: every piece but itself, none selected.
    std::vector<EquipChoice> getEquips(const Equip& target) const;
    /// The pieces that fit a slot.
    EquipList getEquipsByPosition(int slot) const;
    bool checkHasEquip(int slot) const;
    /// For each open slot of a series, the best piece, if it beats what is worn there.
    std::vector<EquipPlacement> getBestEquip(int series) const;

    /// Adds the piece, or removes the one with its id.
    void modifiBundle(Ref<Equip> equip, BagChange change = BagChange::Add);

    void bytesRead(ByteBuffer& data);
    /// Reads new pieces, adds them and gives them: as many as the message says, or `count`.
    EquipList modifiBundleByData(ByteBuffer& data);
    EquipList addPieces(ByteBuffer& data, int count);

private:
    int capacity_ = 0;
    EquipList equips_;
};

} // namespace ironshoal
