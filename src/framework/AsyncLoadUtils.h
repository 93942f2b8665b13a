/// Loads images in the background behind the busy overlay.
#pragma once

#include "base/Callback.h"

#include <span>
#include <string>

namespace ironshoal::AsyncLoadUtils {

/// Serves sheets too, whose frames are known before their images are.
void loadImage(std::span<const std::string> paths, Callback<> done);

} // namespace ironshoal::AsyncLoadUtils
