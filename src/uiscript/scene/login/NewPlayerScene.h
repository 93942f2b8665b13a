/// Where an account without a commander makes one.
#pragma once

#include "uiscript/scene/login/TitleScene.h"

namespace ironshoal {

class NewPlayerScene : public TitleScene {};

} // namespace ironshoal
