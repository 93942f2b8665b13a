/// The two views of the function guide: one that points at a control, and one in which the adjutant speaks.
#pragma once

#include "base/Ref.h"

namespace ironshoal {

class Node;
struct FunguideRow;

/// A `funguideRadarView` for a hint with a point, otherwise a `funguideSecretaryView`.
Ref<Node> makeFunguideView(const FunguideRow& hint);

} // namespace ironshoal
