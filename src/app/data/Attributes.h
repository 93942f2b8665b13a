/// The names and icons of the fighting attributes.
#pragma once

#include "app/config/GameConstants.h"

#include <string>

namespace ironshoal {

/// Empty for an effect that is no fighting attribute.
std::string GetAttributeName(EffectType type);
/// Empty for attack too, which has no icon.
std::string GetAttributeIcon(EffectType type);

} // namespace ironshoal
