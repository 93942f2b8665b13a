/*
 * Builds the actions that move, scale, turn, fade or otherwise change a node over time. Nearly
 * every factory makes a Timed from a function that reads the node at the start and returns a
 * Progress, which each step then calls with the eased share of the way. Sequence and Parallel
 * combine actions, and repeat and forever are sequences of one part. start() must come before
 * step(), and the seconds an action did not need are passed on as its result, so that chained
 * actions lose no time between frames.
 */
#include "engine/Action.h"

#include "engine/Sprite.h"

#include <cmath>
#include <functional>

namespace ironshoal::action {
namespace {

/// Keeps the rounding of summed frame times from costing an action one more frame.
constexpr double TIME_TOLERANCE = 1e-6;

/// Puts a node at a share of an action's way.
using Progress = std::function<void(Node&, double)>;

/// Any action that lasts a fixed time. `begin` looks at the node as the action starts and says how to move it.
class Timed final : public Action {
public:
    Timed(double duration, Easing easing, std::function<Progress(Node&)> begin)
        : duration_(duration), easing_(easing), begin_(std::move(begin)) {}

    // Calling begin_ again on each start makes a fresh Progress, so a second run sets out from the
    // node's state at that moment.
    void start(Node& node) override {
        elapsed_ = 0;
        progress_ = begin_(node);
    }

    std::optional<double> step(const Run& run, double seconds) override {
        elapsed_ += seconds;
        const double spare = elapsed_ - duration_;
        // Ten frames of 0.1 add up to slightly less than 1.0, yet the tolerance ends a one-second
        // action on the tenth. A duration of 0 ends at the first step, before the division below
        // could be reached.
        const bool ended = spare >= -TIME_TOLERANCE;
        if (progress_) {
            // The last call gets exactly 1, whatever the easing would return; code below tests for
            // share == 1 to land on the exact end.
            progress_(run.node, ended ? 1 : easing_(elapsed_ / duration_));
        }
        return ended ? std::optional(std::max(0.0, spare)) : std::nullopt;
    }

private:
    double duration_;
    Easing easing_;
    std::function<Progress(Node&)> begin_;
    Progress progress_;
    double elapsed_ = 0;
};

class Sequence final : public Action {
public:
    /// With no number of rounds it never ends.
    Sequence(std::vector<Ref<Action>> parts, std::optional<int> rounds) : parts_(std::move(parts)), rounds_(rounds) {
        std::erase(parts_, nullptr);
    }

    // Parts are not started here but when their turn comes, so each reads the node as the part
    // before it left it.
    void start(Node&) override {
        index_ = 0;
        round_ = 0;
        partStarted_ = false;
    }

    std::optional<double> step(const Run& run, double seconds) override {
        std::optional<double> atLastTurn;
        // Asking stopped() before each part keeps later parts from beginning once an effect has
        // stopped the run. With no parts or no rounds left, all the seconds go back to the caller.
        while (!parts_.empty() && (!rounds_ || round_ < *rounds_) && !run.stopped()) {
            if (!std::exchange(partStarted_, true)) {
                parts_[index_]->start(run.node);
            }
            const auto spare = parts_[index_]->step(run, seconds);
            if (!spare) {
                return std::nullopt;
            }
            // Given 0.3 seconds, a part of 0.1 leaves 0.2 for the next one within the same step.
            seconds = *spare;
            partStarted_ = false;
            if (++index_ == parts_.size()) {
                index_ = 0;
                // Endless rounds are not counted, so the counter cannot overflow.
                round_ += rounds_ ? 1 : 0;
                // Endless rounds that take no time would never hand the frame back.
                if (!rounds_ && std::exchange(atLastTurn, seconds) == seconds) {
                    return std::nullopt;
                }
            }
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> parts_;
    std::optional<int> rounds_;
    std::size_t index_ = 0;
    int round_ = 0;
    bool partStarted_ = false;
};

class Parallel final : public Action {
public:
    explicit Parallel(std::vector<Ref<Action>> parts) : parts_(std::move(parts)) { std::erase(parts_, nullptr); }

    // Every part starts before any of them steps, so all read the same untouched node. The copy in
    // playing_ shrinks as parts end, while parts_ stays whole for another run.
    void start(Node& node) override {
        playing_ = parts_;
        for (const auto& part : parts_) {
            part->start(node);
        }
    }

    std::optional<double> step(const Run& run, double seconds) override {
        double leastSpare = seconds;
        // The part that ends last decides what is left: parts of 0.1 and 0.25 given 0.3 seconds
        // leave 0.2 and 0.05, so 0.05 is returned. After a stop, the remaining parts are dropped
        // without being stepped.
        std::erase_if(playing_, [&](const Ref<Action>& part) {
            const auto spare = run.stopped() ? std::optional(0.0) : part->step(run, seconds);
            leastSpare = std::min(leastSpare, spare.value_or(0));
            return spare.has_value();
        });
        return playing_.empty() ? std::optional(leastSpare) : std::nullopt;
    }

private:
    std::vector<Ref<Action>> parts_;
    std::vector<Ref<Action>> playing_;
};

Ref<Action> timed(double seconds, Easing easing, std::function<Progress(Node&)> begin) {
    return std::make_shared<Timed>(seconds, easing, std::move(begin));
}

// The effect runs at the first step, not in start(), and uses up no time. The inner function may
// refer to `effect` because the outer one that owns it is kept in the same Timed.
Ref<Action> instant(std::function<void(Node&)> effect) {
    return timed(0, ease::linear, [effect = std::move(effect)](Node&) -> Progress {
        return [&effect](Node& node, double) { effect(node); };
    });
}

template <class T>
T between(T from, T to, double share) {
    // Returning `to` itself avoids a rounding error at the end. Whole numbers are cut towards zero
    // on the way: from 0 to 255, a share of 0.5 gives 127.
    return share == 1 ? to : static_cast<T>(from + (to - from) * share);
}

/// Follows a path from where the node stands. Whatever else moves the node meanwhile shifts the rest of the path.
Progress along(const Node& start, std::function<Vec2(Vec2 from, double share)> path) {
    return [path = std::move(path), from = start.getPosition(), last = start.getPosition(),
            shift = Vec2()](Node& node, double share) mutable {
        // If the path last put the node at x = 50 and something moved it to 60, shift grows by 10
        // and every later point lies 10 further on.
        shift += node.getPosition() - last;
        last = path(from, share) + shift;
        node.setPosition(last);
    };
}

// Each jump is a parabola that peaks at `height` halfway. With 2 jumps, a share of 0.25 gives
// phase 0.5 and the full height; a share of 1 gives phase 0, so the node lands.
Vec2 hop(double share, double height, int jumps) {
    const double phase = std::fmod(share * jumps, 1.0);
    return {0, 4 * height * phase * (1 - phase)};
}

Progress scaling(const Node& start, Vec2 to) {
    return [from = start.getScaleXY(), to](Node& node, double share) { node.setScale(between(from, to, share)); };
}

Progress turning(const Node& start, double degrees) {
    return
        [from = start.getRotation(), degrees](Node& node, double share) { node.setRotation(from + degrees * share); };
}

} // namespace

// A jump of height 0 is a straight move.
Ref<Action> moveTo(double seconds, Vec2 position, Easing easing) {
    return jumpTo(seconds, position, 0, 1, easing);
}

Ref<Action> moveBy(double seconds, Vec2 offset, Easing easing) {
    return jumpBy(seconds, offset, 0, 1, easing);
}

Ref<Action> scaleTo(double seconds, double scale, Easing easing) {
    return scaleTo(seconds, Vec2(scale, scale), easing);
}

Ref<Action> scaleTo(double seconds, Vec2 scale, Easing easing) {
    return timed(seconds, easing, [=](Node& node) { return scaling(node, scale); });
}

Ref<Action> scaleBy(double seconds, double factor, Easing easing) {
    return timed(seconds, easing, [=](Node& node) { return scaling(node, node.getScaleXY() * factor); });
}

Ref<Action> rotateTo(double seconds, double degrees, Easing easing) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node turns
    // on to 370 instead of back by 340.
    return timed(seconds, easing,
                 [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.0)); });
}

Ref<Action> rotateBy(double seconds, double degrees, Easing easing) {
    return timed(seconds, easing, [=](Node& node) { return turning(node, degrees); });
}

Ref<Action> fadeTo(double seconds, int opacity, Easing easing) {
    return timed(seconds, easing, [=](Node& start) -> Progress {
        return [from = start.getOpacity(), opacity](Node& node, double share) {
            node.setOpacity(between(from, opacity, share));
        };
    });
}

// Begins at the node's present opacity, not at 0, so a node that is already opaque shows no
// change.
Ref<Action> fadeIn(double seconds, Easing easing) {
    return fadeTo(seconds, 255, easing);
}

Ref<Action> fadeOut(double seconds, Easing easing) {
    return fadeTo(seconds, 0, easing);
}

Ref<Action> tintTo(double seconds, Color tint) {
    return timed(seconds, ease::linear, [=](Node& start) -> Progress {
        return [from = start.getTint(), tint](Node& node, double share) {
            node.setTint(
                {between(from.r, tint.r, share), between(from.g, tint.g, share), between(from.b, tint.b, share)});
        };
    });
}

// Goes through along(), so it adds to movement from elsewhere, whereas jumpTo sets absolute
// positions and overwrites it.
Ref<Action> jumpBy(double seconds, Vec2 offset, double height, int jumps, Easing easing) {
    return timed(seconds, easing, [=](Node& node) {
        return along(node, [=](Vec2 from, double share) { return from + offset * share + hop(share, height, jumps); });
    });
}

Ref<Action> jumpTo(double seconds, Vec2 position, double height, int jumps, Easing easing) {
    return timed(seconds, easing, [=](Node& start) -> Progress {
        return [=, from = start.getPosition()](Node& node, double share) {
            node.setPosition(between(from, position, share) + hop(share, height, jumps));
        };
    });
}

Ref<Action> blink(double seconds, int times) {
    return timed(seconds, ease::linear, [=](Node& start) -> Progress {
        return [times, wasVisible = start.isVisible()](Node& node, double share) {
            // Each blink is hidden for its first half and visible for its second.
            node.setVisible(share == 1 ? wasVisible : std::fmod(share * times, 1.0) > 0.5);
        };
    });
}

Ref<Action> shake(double seconds, double strength) {
    // Two rates, in radians a second, that never fall into step.
    constexpr Vec2 RATE{97, 131};
    return timed(seconds, ease::linear, [=](Node& node) {
        return along(node, [=](Vec2 from, double share) {
            const Vec2 phase = RATE * (share * seconds);
            // The swing shrinks with the square of the share: three quarters of the strength
            // remain halfway, and none at the end.
            return from + Vec2(std::sin(phase.x), std::sin(phase.y)) * (strength * (1 - share * share));
        });
    });
}

Ref<Action> tween(double seconds, Callback<void(double)> apply, Easing easing) {
    return timed(seconds, easing, [=](Node&) -> Progress { return [=](Node&, double share) { apply(share); }; });
}

Ref<Action> animate(Ref<const Animation> animation, bool restore) {
    // The null result can go straight into sequence() or parallel(), which drop it.
    if (!animation || animation->frames.empty()) {
        return nullptr;
    }
    return timed(animation->duration(), ease::linear, [=](Node& start) -> Progress {
        // The reference cast throws std::bad_cast if the node is not a Sprite, which is what lets
        // each step use the unchecked cast.
        return [=, before = dynamic_cast<Sprite&>(start).getSpriteFrame()](Node& node, double share) {
            const auto& frames = animation->frames;
            // With 4 frames, a share of 0.5 picks index 2; a share of 1 would give 4, which the
            // min below brings back to 3.
            const auto index = static_cast<std::size_t>(share * static_cast<double>(frames.size()));
            static_cast<Sprite&>(node).setSpriteFrame(
                share == 1 && restore ? before : frames[std::min(index, frames.size() - 1)]);
        };
    });
}

Ref<Action> delay(double seconds) {
    // An empty Progress makes step() count time without touching the node.
    return timed(seconds, ease::linear, [](Node&) { return Progress(); });
}

Ref<Action> call(Callback<> call) {
    return instant([call = std::move(call)](Node&) { call(); });
}

Ref<Action> place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Ref<Action> show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Ref<Action> sequence(std::vector<Ref<Action>> actions) {
    return std::make_shared<Sequence>(std::move(actions), 1);
}

Ref<Action> parallel(std::vector<Ref<Action>> actions) {
    return std::make_shared<Parallel>(std::move(actions));
}

// The action is started anew each round, so moveBy by 10 repeated 3 times ends 30 away. With 0
// times nothing plays.
Ref<Action> repeat(Ref<Action> action, int times) {
    return std::make_shared<Sequence>(std::vector{std::move(action)}, times);
}

// Parts placed after this in a sequence are not reached, unless the action is null, which leaves
// nothing to repeat.
Ref<Action> forever(Ref<Action> action) {
    return std::make_shared<Sequence>(std::vector{std::move(action)}, std::nullopt);
}

} // namespace ironshoal::action
