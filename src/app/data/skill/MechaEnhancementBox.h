/// The lines of the universe lab, at the levels that the player has bought.
#pragma once

#include "app/data/skill/Enhancement.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

class ByteBuffer;

class MechaEnhancementBox {
public:
    static constexpr EnhanceType ATTACK_ADD = EnhanceType::Attack;
    static constexpr EnhanceType BLOOD_ADD = EnhanceType::Life;

    MechaEnhancementBox();

    /// Null when there is no such line.
    Ref<Enhancement> getEnhancement(EnhanceType type, int mechaLevel) const;
    /// By rising mecha level.
    std::vector<Ref<Enhancement>> getUnits(EnhanceType type) const;
    double getAttackAdd(int series, int mechaLevel) const { return getAdd(ATTACK_ADD, series, mechaLevel); }
    double getBloodAdd(int series, int mechaLevel) const { return getAdd(BLOOD_ADD, series, mechaLevel); }

    /// Puts every line back to level 0. The records stay, so a page that outlives a login still shows the truth.
    void initialize();
    void bytesRead(ByteBuffer& data);

private:
    double getAdd(EnhanceType type, int series, int mechaLevel) const;

    std::vector<Ref<Enhancement>> units_;
};

} // namespace ironshoal
