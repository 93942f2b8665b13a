/// The occasional attack of a rival on a person's base.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

/// A rival of about the commander's level sets out for their base now, with a warning. Does nothing while one is
/// on its way already.
void launchRaid(Context& context);

} // namespace ironshoal::server
