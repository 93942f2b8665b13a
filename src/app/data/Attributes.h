/// The names and icons of the fighting attributes, and where icons lie.
#pragma once

#include "app/config/GameConstants.h"

#include <string>
#include <string_view>

namespace ironshoal {

/// Empty for an effect that is no fighting attribute.
std::string GetAttributeName(EffectType type);
/// Empty for attack too, which has no icon.
std::string GetAttributeIcon(EffectType type);

/// The path of a file that the `icon` column of a building, a buff, an item, a research or a skill names.
std::string iconPath(std::string_view file);

} // namespace ironshoal
