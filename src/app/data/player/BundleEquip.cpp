/*
 * Holds the unworn pieces unsorted and hands out sorted copies of the list. Reading a whole bag
 * replaces it, while later pieces go through modifiBundle, which first drops a piece with the same
 * id. The order comes from Equip::ranksBefore, and getBestEquip also asks MacheEquipBox what is
 * worn and which slots are open.
 */
#include "app/data/player/BundleEquip.h"

#include "app/data/RecordList.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

#include <algorithm>

namespace ironshoal {
namespace {

EquipList readPieces(ByteBuffer& data, int count) {
    EquipList pieces;
    // This counts entries, not pieces: one that Equip::read turns into null is still consumed, so
    // the list can be shorter than count.
    for (; count > 0; --count) {
        if (auto piece = Equip::read(data)) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// Works on its own copy, so the bag's order stays as it is; equal pieces keep their order.
EquipList bestFirst(EquipList pieces) {
    std::ranges::stable_sort(pieces, [](const auto& a, const auto& b) { return a->ranksBefore(*b); });
    return pieces;
}

} // namespace

Ref<Equip> BundleEquip::getEquipById(int id) const {
    return findRecord(equips_, &Equip::id, id);
}

EquipList BundleEquip::getAllEquips() const {
    return bestFirst(equips_);
}

std::vector<EquipChoice> BundleEquip::getEquips(const Equip& target) const {
    std::vector<EquipChoice> choices;
    for (const auto& piece : getAllEquips()) {
        if (piece->id != target.id) {
            choices.push_back({piece});
        }
    }
    return choices;
}

EquipList BundleEquip::getEquipsByPosition(int slot) const {
    return bestFirst(filterRecords(equips_, [slot](const auto& piece) { return piece->row.position == slot; }));
}

bool BundleEquip::checkHasEquip(int slot) const {
    return std::ranges::any_of(equips_, [slot](const auto& piece) { return piece->row.position == slot; });
}

std::vector<EquipPlacement> BundleEquip::getBestEquip(int series) const {
    const MacheEquipBox& box = Player::getInstance().macheEquipBox();
    std::vector<EquipPlacement> placements;
    // Series count from 1: series 1 starts at slot 0, series 2 at MACHE_EQUIP_CAPACITY.
    for (int slot = (series - 1) * MACHE_EQUIP_CAPACITY; slot < series * MACHE_EQUIP_CAPACITY; ++slot) {
        const EquipList fitting = getEquipsByPosition(slot);
        const auto worn = box.getEquip(slot);
        // ranksBefore is strict, so a piece that merely equals the worn one is not proposed.
        if (!fitting.empty() && box.checkIsOpen(slot) && (!worn || fitting.front()->ranksBefore(*worn))) {
            placements.push_back({fitting.front(), slot});
        }
    }
    return placements;
}

// Taken by value, equip keeps the piece alive while the entry with its id is erased. Adding a
// known id thus replaces the old piece and puts the new one at the end.
void BundleEquip::modifiBundle(Ref<Equip> equip, BagChange change) {
    // Also before adding, since a push may have brought the piece already.
    std::erase_if(equips_, [&](const auto& piece) { return piece->id == equip->id; });
    if (change == BagChange::Add) {
        equips_.push_back(std::move(equip));
    }
}

void BundleEquip::bytesRead(ByteBuffer& data) {
    const int capacity = data.readShort();
    equips_ = readPieces(data, data.readShort());
    capacity_ = capacity;
}

EquipList BundleEquip::modifiBundleByData(ByteBuffer& data) {
    return addPieces(data, data.readByte());
}

EquipList BundleEquip::addPieces(ByteBuffer& data, int count) {
    EquipList added = readPieces(data, count);
    for (const auto& piece : added) {
        modifiBundle(piece);
    }
    return added;
}

} // namespace ironshoal
