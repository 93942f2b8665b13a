/// Army slots that are only to look at: one, and the six of a formation.
#pragma once

#include "app/data/player/Formation.h"
#include "engine/Layout.h"

namespace ironshoal {

/// 290 by 127.
class TroopComponent : public Layout {
public:
    /// Null gives an empty slot.
    explicit TroopComponent(Ref<macheInfo> stack = nullptr) : stack_(std::move(stack)) {}

protected:
    void init() override;

private:
    Ref<macheInfo> stack_;
};

/// The column in which slots 0 to 2 stand. The player's own front row faces right, and an enemy's left.
enum class FrontRow { Right, Left };

/// Two columns of three slots, 590 by 397.
Ref<Layout> newTroopGrid(const Formation& formation, FrontRow front = FrontRow::Right);

} // namespace ironshoal
