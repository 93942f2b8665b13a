/// The scene in which the game is played: one of three maps under the bars, with every other screen a window over it.
#pragma once

#include "command/Jump.h"
#include "framework/SceneExtend.h"
#include "uiscript/view/main/OpenSystemPopwindow.h"

namespace ironshoal {

class LeftToolsView;
class SwitchButton;
class TopbarView;
class WorldView;

class MainScene : public SceneExtend, public MapSwitch, IEventListener {
public:
    /// Does nothing for the view that is shown.
    void turnMap(MainView view) override;

protected:
    void init() override;
    void onEnter() override;
    void onExit() override;

private:
    void addBars();
    void addWorldView();
    void addSwitch();
    void addTaskTip();
    void arrangeBars(MainView view);
    void centernButtonHandler(MainView view);
    void showCenterView(MainView view);

    Ref<TopbarView> topbar_;
    Ref<Node> bottombar_;
    Ref<LeftToolsView> leftTools_;
    Ref<Node> rightTools_;
    Ref<Node> taskTip_;
    SystemAnnouncer announcer_;
    Ref<WorldView> worldView_;
    Ref<SwitchButton> centernButton_;
    /// The city or the production island, each made anew when it is shown; null on the world map.
    Ref<Node> currentCenterView_;
};

} // namespace ironshoal
