/// The scene in which the game is played: one of three maps under the bars, with every other screen a window over it.
#pragma once

#include "command/Jump.h"
#include "framework/SceneExtend.h"

namespace ironshoal {

class SwitchButton;

class MainScene : public SceneExtend, public MapSwitch {
public:
    /// Does nothing for the view that is shown.
    void turnMap(MainView view) override;

protected:
    void init() override;
    void onEnter() override;

private:
    void addSwitch();
    void centernButtonHandler(MainView view);
    void showCenterView(MainView view);

    Ref<SwitchButton> centernButton_;
    /// The city or the production island, each made anew when it is shown; null on the world map.
    Ref<Node> currentCenterView_;
};

} // namespace ironshoal
