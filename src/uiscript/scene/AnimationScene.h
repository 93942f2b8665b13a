/// The story that a new commander sees first, which ends in the guide's fight.
#pragma once

#include "framework/SceneExtend.h"

namespace ironshoal {

class AnimationScene : public SceneExtend {
protected:
    void init() override;

private:
    void typeFirstLine();
    void raiseSecondLine();
    void closePanels();
    void tellStory();
    void startFight();

    Ref<Action> fightTimer_;
};

} // namespace ironshoal
