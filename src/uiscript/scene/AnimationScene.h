/// The intro that a new commander sees first.
#pragma once

#include "framework/SceneExtend.h"

namespace ironshoal {

class AnimationScene : public SceneExtend {};

} // namespace ironshoal
