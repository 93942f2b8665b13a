/// Changes that a node goes through over time: `node->runAction(action::sequence({action::fadeIn(0.2), ...}))`.
#pragma once

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/Easing.h"

#include <optional>
#include <vector>

namespace ironshoal {

class Node;
struct Animation;

/// An action serves one node at a time, and can be run again once it has ended.
class Action {
public:
    /// The node, and the outermost action, which a step may see stopped under it.
    struct Run {
        Node& node;
        const Action& root;

        bool stopped() const { return root.stopped_; }
    };

    virtual ~Action() = default;

    virtual void start(Node& node) = 0;
    /// Plays `seconds` further. Once the action has ended, gives the part of them that it did not need.
    virtual std::optional<double> step(const Run& run, double seconds) = 0;

private:
    friend class Node;

    bool started_ = false;
    bool stopped_ = false;
};

namespace action {

Ref<Action> moveTo(double seconds, Vec2 position, Easing easing = ease::linear);
Ref<Action> moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
Ref<Action> scaleTo(double seconds, double scale, Easing easing = ease::linear);
Ref<Action> scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Ref<Action> scaleBy(double seconds, double factor, Easing easing = ease::linear);
/// Turns the shorter way round.
Ref<Action> rotateTo(double seconds, double degrees, Easing easing = ease::linear);
Ref<Action> rotateBy(double seconds, double degrees, Easing easing = ease::linear);
Ref<Action> fadeTo(double seconds, int opacity, Easing easing = ease::linear);
Ref<Action> fadeIn(double seconds, Easing easing = ease::linear);
Ref<Action> fadeOut(double seconds, Easing easing = ease::linear);
Ref<Action> tintTo(double seconds, Color tint);
Ref<Action> jumpBy(double seconds, Vec2 offset, double height, int jumps = 1, Easing easing = ease::linear);
Ref<Action> jumpTo(double seconds, Vec2 position, double height, int jumps = 1, Easing easing = ease::linear);
/// Ends as visible as it began.
Ref<Action> blink(double seconds, int times);
/// Trembles by up to `strength` units and ends where it began.
Ref<Action> shake(double seconds, double strength);
/// Hands the share of the way, from 0 to 1, to a function at every frame.
Ref<Action> tween(double seconds, Callback<void(double)> apply, Easing easing = ease::linear);

/// For sprites. The last frame stays, unless `restore` brings back the one from before.
Ref<Action> animate(Ref<const Animation> animation, bool restore = false);

Ref<Action> delay(double seconds);
Ref<Action> call(Callback<> call);
Ref<Action> place(Vec2 position);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

// Null actions among the parts are passed over.
Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> parallel(std::vector<Ref<Action>> actions);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);

} // namespace action
} // namespace ironshoal
