/// The splash: the logo for two seconds, a fade, and then the start scene.
#pragma once

#include "framework/SceneExtend.h"

namespace ironshoal {

class LogoScene : public SceneExtend {
protected:
    void init() override;
};

} // namespace ironshoal
