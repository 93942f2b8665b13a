/// Where every login starts, and where a failed one, a logout and a kick-out end.
#pragma once

#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class LoginScene : public TitleScene {
protected:
    void init() override;
};

} // namespace ironshoal
