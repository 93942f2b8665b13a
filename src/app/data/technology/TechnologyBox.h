/// What the player has researched.
#pragma once

#include "app/config/GameConstants.h"
#include "app/data/technology/Technology.h"
#include "base/Ref.h"

#include <map>

namespace ironshoal {

class ByteBuffer;

class TechnologyBox {
public:
    /// The held record, or a new one at level 0 that the box does not keep; null for a sid without a row.
    Ref<Technology> getTechnology(int sid) const;
    int getTechnologyLevelByType(EffectType type) const;
    /// As a fraction.
    double getTechnologyValueByType(EffectType type) const;

    /// All researches, and one.
    void bytesRead(ByteBuffer& data);
    void byteRead(ByteBuffer& data);

private:
    void setLevel(int sid, int level);

    std::map<int, Ref<Technology>> technologies_;
};

} // namespace ironshoal
