/// The dialog that lists what a task, an activity or a used item has given.
#pragma once

#include "app/config/Reward.h"

#include <vector>

namespace ironshoal {

struct localAward;

namespace awardShowView {

/// The award's contents in the order in which the game lists them, without the amounts of 0.
std::vector<Reward> entriesOf(const localAward& award);

void show(const localAward& award);

} // namespace awardShowView
} // namespace ironshoal
