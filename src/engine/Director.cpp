/*
 * Each step runs timers, texture polling and actions, then brings in a waiting scene, settles
 * layouts and finally lets go of what was removed. A scene waits in `nextScene_`, runs in `scene_`
 * and leaves it through `removed_`, so its reference outlasts the work done earlier in the step.
 * Drawing settles once more, visits the scene and resets the counters that decide when the next
 * picture is due.
 */
#include "engine/Director.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/Layout.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

#include <limits>

namespace ironshoal {

Director::~Director() {
    end();
}

void Director::replaceScene(Ref<Scene> scene, double fadeSeconds) {
    if (fadeSeconds > 0) {
        const auto veil = create<Layout>(designSize_, COLOR_BLACK);
        veil->runAction(action::sequence({action::fadeOut(fadeSeconds), action::removeSelf()}));
        scene->addChild(veil, std::numeric_limits<int>::max());
    }
    // A scene overtaken while still waiting was not entered by `switchScene`, so it is cleaned up
    // without an exit.
    if (const auto overtaken = std::exchange(nextScene_, std::move(scene))) {
        overtaken->cleanup();
        removed_.push_back(overtaken);
    }
    if (!scene_) {
        switchScene();
    }
}

void Director::end() {
    dropScene();
    nextScene_.reset();
    releaseRemoved();
}

void Director::step() {
    ++stepsSinceDrawn_;
    Scheduler::getInstance().step();
    TextureCache::getInstance().poll();
    stepActions();
    if (nextScene_) {
        switchScene();
    }
    settle();
    releaseRemoved();
}

void Director::settle() {
    // One layout may ask for another, such as a row for its list's. What has not settled by then waits a frame.
    constexpr int MAX_PASSES = 8;
    for (int pass = 0; pass < MAX_PASSES && !awaitingLayout_.empty(); ++pass) {
        // Taking the whole list leaves an empty one for requests made during this pass, which the
        // next pass serves.
        for (const auto& waiting : std::exchange(awaitingLayout_, {})) {
            // The flag falls before the layout runs, so a node listed twice is laid out once, yet
            // may ask again from within `doLayout`.
            if (const auto node = waiting.lock(); node && std::exchange(node->layoutRequested_, false)) {
                isolated([&] { node->doLayout(); });
            }
        }
    }
}

void Director::draw(Renderer& renderer) {
    settle();
    for (const auto& decoded : TextureCache::getInstance().takeDecoded()) {
        if (const auto texture = decoded.lock()) {
            renderer.preload(texture);
        }
    }
    covering_ = coveredParts();
    if (scene_) {
        scene_->visit(renderer, {});
    }
    // These are bare pointers, good only while the nodes live, so they do not outlast the visit.
    covering_.clear();
    dirty_ = false;
    ambientSteps_ = std::numeric_limits<int>::max();
    stepsSinceDrawn_ = 0;
    sceneChanged_ = false;
}

std::vector<std::pair<const Node*, Rect>> Director::coveredParts() {
    std::vector<std::pair<const Node*, Rect>> parts;
    std::erase_if(coverers_, [&](const Weak<Node>& coverer) {
        const auto node = coverer.lock();
        if (!node || !node->running_ || !node->cover_) {
            return true;
        }
        for (const Rect& part : node->coveredParts()) {
            parts.emplace_back(node.get(), part);
        }
        return false;
    });
    return parts;
}

void Director::stepActions() {
    // Gathered first, so that an action started by another one begins at the next frame, whichever node has it.
    std::vector<std::pair<Ref<Node>, Ref<Action>>> due;
    std::erase_if(animated_, [&](const Weak<Node>& animated) {
        const auto node = animated.lock();
        if (!node) {
            return true;
        }
        node->animated_ = node->running_ && node->hasActions();
        for (const auto& action : node->actions_) {
            due.emplace_back(node, action);
        }
        return !node->animated_;
    });
    for (const auto& [node, action] : due) {
        node->stepAction(action);
    }
}

void Director::switchScene() {
    touches_.cancelAll();
    // The old scene exits before the new one enters. `nextScene_` must be set, as `scene_` is used
    // unchecked below.
    dropScene();
    scene_ = std::move(nextScene_);
    dirty_ = true;
    sceneChanged_ = true;
    scene_->enter();
}

void Director::dropScene() {
    if (scene_) {
        scene_->exit();
        scene_->cleanup();
        removed_.push_back(std::move(scene_));
    }
}

void Director::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) {
        // The nodes die in a temporary list, so what their destructors add goes to the emptied
        // member and the loop takes it next.
        std::exchange(removed_, {}).clear();
    }
}

} // namespace ironshoal
