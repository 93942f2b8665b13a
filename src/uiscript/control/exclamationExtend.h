/// The red mark by which any button says that something behind it wants attention.
#pragma once

#include "base/Geometry.h"

#include <optional>

namespace ironshoal {

class Node;

namespace exclamationExtend {

/// The first showing puts the mark at `position`, or else into the widget's top right corner.
void showExclamation(Node& widget, bool shown, std::optional<Vec2> position = std::nullopt);
bool getExclamationStatus(const Node& widget);

} // namespace exclamationExtend
} // namespace ironshoal
