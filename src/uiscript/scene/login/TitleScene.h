/// The base of the scenes before the game: the title picture with the game's name over it.
#pragma once

#include "framework/SceneExtend.h"

namespace ironshoal {

class TitleScene : public SceneExtend {
public:
    static std::string backgroundImage();
    static std::string titleImage();

protected:
    void init() override;
    /// Lets the title picture go with the last of the scenes that show it.
    void onExit() override;
};

} // namespace ironshoal
