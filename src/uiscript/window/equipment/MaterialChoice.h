/// The pieces that may be fed to one piece, and which of them the player has chosen.
#pragma once

#include "app/data/player/BundleEquip.h"

namespace ironshoal {

/// The last piece that is accepted may overshoot the need; after it every other is refused, which gives false.
class MaterialChoice {
public:
    MaterialChoice() = default;
    MaterialChoice(std::vector<EquipChoice> candidates, int need) : baseData_(std::move(candidates)), maxExp_(need) {}

    const std::vector<EquipChoice>& baseData() const { return baseData_; }
    /// In the order of choosing.
    const EquipList& selectData() const { return selectData_; }
    std::int64_t currentExp() const { return currentExp_; }
    bool isEnough() const { return currentExp_ >= maxExp_; }

    bool choose(const Equip& piece);
    void unchoose(const Equip& piece);
    /// In the order of the list; without a quality, any piece.
    bool chooseAll(std::optional<EquipQuality> quality);
    void unchooseAll(std::optional<EquipQuality> quality);

private:
    void select(EquipChoice& candidate, bool chosen);
    void select(const Equip& piece, bool chosen);

    std::vector<EquipChoice> baseData_;
    EquipList selectData_;
    std::int64_t currentExp_ = 0;
    int maxExp_ = 0;
};

} // namespace ironshoal
