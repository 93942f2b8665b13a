/// The mecha stacks of a recorded fight, and the two sides that they stand on.
#pragma once

#include "app/config/GameConstants.h"
#include "base/Ref.h"

#include <array>
#include <cstdint>

namespace ironshoal {

class ByteBuffer;
class fighterMacheInfo;

class Fighter {
public:
    /// The stack's look, with the stats that it fought with and the count that it began with.
    Ref<fighterMacheInfo> mechaInfo;

    void bytesRead(ByteBuffer& data);

    /// Unique within the fight; the log's actions name their fighter by it.
    int getId() const { return id_; }
    int getType() const { return type_; }
    /// The life of one unit.
    int getELife() const { return eLife_; }
    /// The life of the whole stack at the start.
    int getMaxLife() const { return maxLife_; }
    int getAttack() const { return attack_; }
    int getHitRate() const { return hitRate_; }
    int getDodge() const { return dodge_; }
    int getErupt() const { return erupt_; }
    int getBlock() const { return block_; }

    std::int64_t getLife() const { return life_; }
    /// The units that are still standing.
    int getCount() const;
    /// Adds a change to the life; damage is negative.
    void hurt(int change) { life_ += change; }

private:
    int id_ = 0;
    int type_ = 0;
    int eLife_ = 0;
    int maxLife_ = 0;
    int attack_ = 0;
    int hitRate_ = 0;
    int dodge_ = 0;
    int erupt_ = 0;
    int block_ = 0;
    std::int64_t life_ = 0;
};

class FighterContainer {
public:
    /// By formation slot; null where a slot is empty.
    using Slots = std::array<Ref<Fighter>, FORMATION_SLOTS>;

    /// Passes over a fighter of an unknown mecha, and one beyond the last slot.
    void bytesRead(ByteBuffer& data);
    const Slots& getFighters() const { return fighters_; }

private:
    Slots fighters_;
};

} // namespace ironshoal
