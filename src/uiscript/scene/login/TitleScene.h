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
};

} // namespace ironshoal
