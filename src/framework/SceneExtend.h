/// The base of the game's scenes.
#pragma once

#include "engine/Scene.h"

namespace ironshoal {

class SceneExtend : public Scene {
public:
    /// Where the scene puts its bars and views. It is hidden while a window is open.
    Node& uiLayer() const { return *uiLayer_; }

    /// Adds the button that opens the debug console, as the debug mode does for every new scene.
    void debuglog();

protected:
    void init() override;
    void onCleanup() override;

private:
    Ref<Node> uiLayer_;
};

} // namespace ironshoal
