/// An army as it stands for a fight.
#pragma once

#include "app/config/GameConstants.h"
#include "base/Ref.h"

#include <array>

namespace ironshoal {

class ByteBuffer;
class macheInfo;

/// The stack in each slot, 0 to 5; null where the slot is empty.
using Formation = std::array<Ref<macheInfo>, FORMATION_SLOTS>;

/// Writes the number of stacks, then the mecha, the count and the slot of each.
void writeFormation(ByteBuffer& data, const Formation& formation);
/// Reads the same form. It leaves out stacks of an unknown mecha or outside the six slots.
Formation readFormation(ByteBuffer& data);

} // namespace ironshoal
