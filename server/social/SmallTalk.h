/// What the computer's commanders say: their chatter, and their answers to those who write to them.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

enum class Medium { Letter, Chat };

/// The rival answers a little later, once for any number of messages meanwhile.
void awaitAnswer(Context& writer, int rivalId, Medium medium);

} // namespace ironshoal::server
