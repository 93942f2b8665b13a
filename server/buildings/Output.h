/// What the base's own buildings yield and store. The yield is booked by the minute, before any other rule runs.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "server/core/Context.h"

namespace ironshoal::server {

double outputPerHour(const Context& context, Resource resource);
/// The output stops here.
double capacityOf(const Context& context, Resource resource);
/// How much of each resource the warehouses keep from raiders.
double protectedAmount(const Context& context);

} // namespace ironshoal::server
