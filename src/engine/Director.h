/// Runs the scene: steps it frame by frame, hands it the input, and knows when it needs drawing.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

#include <limits>

namespace ironshoal {

class TextField;

class Director : public Service<Director> {
public:
    explicit Director(Size designSize) : designSize_(designSize) {}
    ~Director();

    /// A finger has come down on a button: the moment for its sound.
    Signal<> buttonPressed;

    Size getDesignSize() const { return designSize_; }

    /// Null before the first scene.
    const Ref<Scene>& getRunningScene() const { return scene_; }
    /// The first scene runs at once; a later one takes over at the end of the frame, rising from black over
    /// `fadeSeconds` if given.
    void replaceScene(Ref<Scene> scene, double fadeSeconds = 0);
    /// Ends the scene and lets go of every node. Call it while the services that nodes use are still there.
    void end();

    /// One frame: timers, background loads, actions, a waiting change of scene, layouts, and the removed nodes' end.
    void step();
    /// Runs the layouts that were requested.
    void settle();

    TouchDispatcher& getTouches() { return touches_; }
    /// The field that holds the keyboard, or null.
    Ref<TextField> getFocus() const { return focus_.lock(); }
    /// Whether the keyboard comes up on the screen, over the scene, as a phone's does; the screen tells.
    bool isKeyboardOnScreen() const { return keyboardOnScreen_; }
    void setKeyboardOnScreen(bool onScreen) { keyboardOnScreen_ = onScreen; }

    /// Slow motion is drawn at every few steps, the fastest pace among what changed; anything else at once.
    bool needsDrawing() const { return dirty_ || stepsSinceDrawn_ >= ambientSteps_; }
    void invalidate() { dirty_ = true; }
    /// Whether another scene has come since the last picture, which is then drawn whole.
    bool hasNewScene() const { return sceneChanged_; }
    void draw(Renderer& renderer);

private:
    friend class Node;
    friend class TextField;

    void stepActions();
    void switchScene();
    void dropScene();
    void releaseRemoved();

    Size designSize_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    TouchDispatcher touches_;
    Weak<TextField> focus_;
    std::vector<Weak<Node>> animated_;
    std::vector<Weak<Node>> awaitingLayout_;
    std::vector<Ref<Node>> removed_;
    bool dirty_ = true;
    /// The fastest pace of the ambient nodes below which something changed since the last picture; none at the most.
    int ambientSteps_ = std::numeric_limits<int>::max();
    int stepsSinceDrawn_ = 0;
    bool sceneChanged_ = true;
    bool keyboardOnScreen_ = true;
};

} // namespace ironshoal
