/*
 * Routes each finger from press to release through the scene's nodes. A press walks the candidates
 * from front to back and offers them the touch; those that claim it become holders and get its
 * moves and its end, while all-fingers listeners are kept apart as watchers. The shared state is
 * the map of fingers that are down. Handlers may change that map or destroy nodes, so the code
 * works on copies and strong references and looks fingers up again after calling out.
 */
#include "engine/TouchDispatcher.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/TextField.h"

#include <ranges>

namespace ironshoal {
namespace {

// The strong references keep the nodes alive while their handlers run; nodes already destroyed are
// left out.
std::vector<Ref<Node>> living(const std::vector<Weak<Node>>& nodes) {
    std::vector<Ref<Node>> alive;
    for (const auto& weak : nodes) {
        if (auto node = weak.lock()) {
            alive.push_back(std::move(node));
        }
    }
    return alive;
}

// `node` must not be null, as an expired entry locks to null and would match it.
bool holds(const std::vector<Weak<Node>>& nodes, const Node* node) {
    return std::ranges::any_of(nodes, [node](const Weak<Node>& other) { return other.lock().get() == node; });
}

bool touchableAt(const Node& node, Vec2 point) {
    return node.isTouchEnabled() && node.hitTest(point);
}

} // namespace

void TouchDispatcher::press(int finger, Vec2 point) {
    // If this finger is still down, its old gesture is cancelled first, so its holders are not
    // left waiting for an end.
    finish(finger, TouchEventType::canceled);
    const Touch touch{finger, point, point, point};
    fingers_[finger] = {touch};
    std::vector<Weak<Node>> watchers;
    for (const auto& node : candidatesAt(point)) {
        if (node->allTouches_) {
            watchers.push_back(node);
        }
        // A node that claims without swallowing lets the search go on to those behind it. A
        // swallowing one ends it, after the ancestors that follow child touches have had their
        // offer, even where the point lies outside them.
        if (touchableAt(*node, point) && offer(finger, node) && node->swallows_) {
            for (Node* above = node->parent_; above; above = above->parent_) {
                if (above->followsChildTouches() && above->touchEnabled_) {
                    offer(finger, above->shared_from_this());
                }
            }
            break;
        }
    }
    // A handler may have cancelled the finger during the offers, and then the watchers hear
    // nothing of it.
    if (const auto down = fingers_.find(finger); down != fingers_.end()) {
        down->second.watchers = watchers;
        for (const auto& watcher : living(watchers)) {
            isolated([&] { watcher->onTouches(TouchEventType::began, {&touch, 1}); });
        }
    }
}

void TouchDispatcher::move(int finger, Vec2 point) {
    const auto down = fingers_.find(finger);
    if (down == fingers_.end() || down->second.touch.location == point) {
        return;
    }
    down->second.touch.previous = std::exchange(down->second.touch.location, point);
    // A copy, because handlers may capture or cancel the finger.
    const Finger moved = down->second;
    for (const auto& holder : living(moved.holders)) {
        // An earlier handler may have captured or cancelled the finger, so each holder is checked
        // again. The test with contains comes first because operator[] would bring a lifted finger
        // back.
        if (holder->running_ && fingers_.contains(finger) && holds(fingers_[finger].holders, holder.get())) {
            isolated([&] { holder->onTouchMoved(moved.touch); });
        }
    }
    for (const auto& watcher : living(moved.watchers)) {
        // A watcher gets the fingers it saw come down together, not just the one that moved: with
        // 0 and 1 down, moving 1 passes both.
        std::vector<Touch> touches;
        for (const auto& [id, other] : fingers_) {
            if (holds(other.watchers, watcher.get())) {
                touches.push_back(other.touch);
            }
        }
        if (watcher->running_ && !touches.empty()) {
            isolated([&] { watcher->onTouches(TouchEventType::moved, touches); });
        }
    }
}

void TouchDispatcher::release(int finger, Vec2 point) {
    // Holders see a last move to the final point, and the end of the touch then carries that point
    // too.
    move(finger, point);
    const auto down = fingers_.find(finger);
    if (down == fingers_.end()) {
        return;
    }
    const auto focus = Director::getInstance().getFocus();
    // Worked out before finish, which removes the finger and its holders. A field that holds the
    // finger itself keeps the keyboard.
    const bool elsewhere = focus && !holds(down->second.holders, focus.get());
    finish(finger, TouchEventType::ended);
    if (elsewhere) {
        isolated([&] { focus->detachWithIME(); });
    }
}

void TouchDispatcher::cancelAll() {
    // Handlers may change the map, so the loop starts from its beginning each time instead of
    // keeping an iterator.
    while (!fingers_.empty()) {
        finish(fingers_.begin()->first, TouchEventType::canceled);
    }
}

void TouchDispatcher::wheel(Vec2 point, float steps) {
    bool used = false;
    // Once a node has used the wheel, `used` keeps the others from being asked.
    const auto turn = [&](Node& node) { isolated([&] { used = used || node.onWheel(point, steps); }); };
    for (const auto& node : candidatesAt(point)) {
        turn(*node);
        if (touchableAt(*node, point) && node->swallows_) {
            for (Node* above = node->parent_; above; above = above->parent_) {
                if (above->touchEnabled_) {
                    turn(*above);
                }
            }
            return;
        }
    }
}

// A holder that is not yet in the list is not added here; one that captures from onTouchBegan is
// added by offer if it claims the touch. The captor is stored just to refuse later offers and is
// not dereferenced.
void TouchDispatcher::capture(int finger, const Node& holder) {
    const auto down = fingers_.find(finger);
    if (down == fingers_.end()) {
        return;
    }
    const Finger before = down->second;
    down->second.captor = &holder;
    std::erase_if(down->second.holders, [&](const Weak<Node>& other) { return other.lock().get() != &holder; });
    for (const auto& other : living(before.holders)) {
        if (other.get() != &holder) {
            isolated([&] { other->onTouchCancelled(before.touch); });
        }
    }
}

Ref<Node> TouchDispatcher::nodeAt(Vec2 point) const {
    const auto candidates = candidatesAt(point);
    // Candidates also include all-fingers listeners that the point may not touch, hence the second
    // test.
    const auto hit = std::ranges::find_if(candidates, [&](const auto& node) { return touchableAt(*node, point); });
    return hit == candidates.end() ? nullptr : *hit;
}

void TouchDispatcher::collect(const Ref<Node>& node, Vec2 point, std::vector<Ref<Node>>& frontFirst) {
    // The qualified call tests the node's basic area even where a subclass overrides hitTest. A
    // miss on a clipping node rules out its whole subtree.
    if (!node->visible_ || (node->clipping_ && !node->Node::hitTest(point))) {
        return;
    }
    const auto& children = node->children_;
    auto child = children.rbegin();
    // Relies on children sorted by rising zOrder_. Orders -1, 0 and 2 are visited as 2, 0, the
    // node itself, then -1, the reverse of drawing.
    for (; child != children.rend() && (*child)->zOrder_ >= 0; ++child) {
        collect(*child, point, frontFirst);
    }
    if (node->allTouches_ || touchableAt(*node, point)) {
        frontFirst.push_back(node);
    }
    for (; child != children.rend(); ++child) {
        collect(*child, point, frontFirst);
    }
}

std::vector<Ref<Node>> TouchDispatcher::candidatesAt(Vec2 point) {
    auto& director = Director::getInstance();
    director.settle();
    std::vector<Ref<Node>> frontFirst;
    if (const auto& scene = director.getRunningScene()) {
        collect(scene, point, frontFirst);
    }
    return frontFirst;
}

bool TouchDispatcher::offer(int finger, const Ref<Node>& node) {
    auto down = fingers_.find(finger);
    if (down == fingers_.end() || down->second.captor || !node->running_ || holds(down->second.holders, node.get())) {
        return false;
    }
    bool claimed = false;
    // The touch is copied because the handler may remove the finger; that is also why it is looked
    // up again below.
    isolated([&, touch = down->second.touch] { claimed = node->onTouchBegan(touch); });
    if (down = fingers_.find(finger); claimed && down != fingers_.end()) {
        down->second.holders.push_back(node);
    }
    return claimed;
}

void TouchDispatcher::finish(int finger, TouchEventType type) {
    // Taken out of the map before any handler runs, so a handler that cancels again cannot end the
    // same gesture twice. An unknown finger does nothing.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) {
        return;
    }
    const Touch& touch = lifted.mapped().touch;
    for (const auto& holder : living(lifted.mapped().holders)) {
        const bool ends = type == TouchEventType::ended && holder->isShown() && holder->touchEnabled_;
        isolated([&] { ends ? holder->onTouchEnded(touch) : holder->onTouchCancelled(touch); });
    }
    for (const auto& watcher : living(lifted.mapped().watchers)) {
        isolated([&] { watcher->onTouches(type, {&touch, 1}); });
    }
}

} // namespace ironshoal
