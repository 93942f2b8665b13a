/*
 * Keeps the scene tree, takes nodes on and off the running scene, and draws them. Attaching and
 * detaching drive enter and exit through the subtree, and removal for good adds cleanup. Running
 * nodes hand the director weak references when they have actions, layout requests or covers.
 * Property changes end in `invalidate`, which asks for a picture at once, at a slower pace or not
 * at all, partly by what the last `visit` found covered.
 */
#include "engine/Node.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <typeinfo>

namespace ironshoal {
namespace {

/// How far a child may draw outside its own box and still be seen by a culling parent.
constexpr float CULLING_MARGIN = 80;

} // namespace

// Children may outlive their parent through other references, so their raw pointer to it is
// cleared.
Node::~Node() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

std::string Node::getClassName() const {
    return typeName(typeid(*this));
}

void Node::addChild(const Ref<Node>& child) {
    // A copy, because `child` may refer into the old parent's list, from which `detach` erases it.
    const Ref<Node> adopted = child;
    adopted->detach();
    adopted->parent_ = this;
    insertChild(adopted);
    if (running_) {
        adopted->enter();
        // Only after `enter`, since a node that is not running asks for no picture.
        adopted->invalidate();
    }
}

void Node::addChild(const Ref<Node>& child, int zOrder) {
    child->setZOrder(zOrder);
    addChild(child);
}

void Node::enclose(const Ref<Node>& child) {
    child->setPosition(size_.at(child->anchor_));
    addChild(child);
}

// Does nothing for a node without a parent. `onExit` runs while the parent is still set,
// `onCleanup` after it is gone.
void Node::removeFromParent() {
    if (parent_) {
        const auto self = shared_from_this();
        detach();
        cleanup();
    }
}

void Node::detach() {
    if (!parent_) {
        return;
    }
    const auto self = shared_from_this();
    if (Director::hasInstance()) {
        Director::getInstance().removed_.push_back(self);
    }
    // Must come before `exit`: once the node has stopped running, the request would be dropped and
    // the old picture would stay.
    invalidate();
    exit();
    // An exit hook may have done the rest already.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, self);
        parent->onChildRemoved(*this);
    }
}

void Node::removeAllChildren() {
    // A copy, because each removal erases from `children_`.
    for (const auto& child : std::vector(children_)) {
        child->removeFromParent();
    }
}

// Takes one step per slash: "a/b/c" finds a, which then looks up "b/c". Only the first child named
// a is tried, even if a later one of that name holds the rest.
Ref<Node> Node::getChildByName(std::string_view name) const {
    const auto slash = name.find('/');
    const auto child = std::ranges::find(children_, name.substr(0, slash), &Node::name_);
    if (child == children_.end()) {
        return nullptr;
    }
    return slash == name.npos ? *child : (*child)->getChildByName(name.substr(slash + 1));
}

// Depth first, so a match deep inside an earlier child wins over a later direct child.
Ref<Node> Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (auto found = child->name_ == name ? child : child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// The node is taken out and put back to keep `children_` sorted, and lands after its new equals in
// z-order, even if it was added before them.
void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) {
        // Held here, as the erase may drop the last other reference.
        const auto self = shared_from_this();
        std::erase(parent_->children_, self);
        parent_->insertChild(self);
        invalidate();
    }
}

void Node::setSize(Size size) {
    if (size_ != size) {
        change(size_, size);
        if (parent_) {
            parent_->onChildResized(*this);
        }
    }
}

void Node::scaleToFit(Size box) {
    if (!size_.empty()) {
        setScale(std::min(box.w / size_.w, box.h / size_.h));
    }
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const double angle = rotation_ * std::numbers::pi / 180;
        transform.xAxis = Vec2(std::cos(angle), -std::sin(angle)) * scale_.x;
        transform.yAxis = Vec2(std::sin(angle), std::cos(angle)) * scale_.y;
    }
    // The origin is still zero here, so `apply` only scales and turns. A box of 100 by 50,
    // anchored at its centre, scaled by 2 and placed at (200, 200), gets its origin at (100, 150).
    transform.origin = position_ - transform.apply(size_.at(anchor_));
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::setVisible(bool visible) {
    if (visible_ != visible) {
        // Asked on both sides of the change, because `invalidate` ignores a hidden node: this call
        // serves hiding, the one below showing.
        invalidate();
        visible_ = visible;
        invalidate();
    }
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

// Running an action again on the same node restarts it at the end of the list instead of doubling
// it. Null is handed back untouched.
Ref<Action> Node::runAction(Ref<Action> action) {
    if (action) {
        std::erase(actions_, action);
        action->started_ = action->stopped_ = false;
        actions_.push_back(action);
        if (running_ && !std::exchange(animated_, true)) {
            Director::getInstance().animated_.push_back(weak_from_this());
        }
    }
    return action;
}

void Node::stopAction(const Ref<Action>& action) {
    // The copy keeps the action alive for the flag below, even if `action` refers into `actions_`
    // itself.
    if (const Ref<Action> stopping = action; std::erase(actions_, stopping) > 0) {
        stopping->stopped_ = true;
    }
}

void Node::stopAllActions() {
    for (const auto& action : std::exchange(actions_, {})) {
        action->stopped_ = true;
    }
}

Ref<Action> Node::performWithDelay(Callback<> call, double delay) {
    return runAction(action::sequence({action::delay(delay), action::call(std::move(call))}));
}

Ref<Action> Node::schedule(Callback<> call, double interval) {
    // At least one frame, so that each round of the endless sequence takes up time.
    const double period = std::max(interval, FRAME_TIME);
    return runAction(action::forever(action::sequence({action::delay(period), action::call(std::move(call))})));
}

bool Node::hitTest(Vec2 point) const {
    return !size_.empty() && Rect({}, size_).contains(convertToNodeSpace(point));
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!visible_ || tint_.a == 0) {
        return;
    }
    const DrawState state{parent.transform * toParent(), parent.tint * tint_, Blend::Normal, parent.grey || grey_,
                          this};
    if (auto& covering = Director::getInstance().covering_; !covering.empty()) {
        // What a covering node hides is only what comes before it.
        std::erase_if(covering, [this](const auto& part) { return part.first == this; });
        coveredWhenDrawn_ = liesWithin(state.transform, covering);
        if (coveredWhenDrawn_) {
            return;
        }
    } else {
        coveredWhenDrawn_ = false;
    }
    const auto drawAll = [&] {
        if (cachesPicture_) {
            renderer.cachedLayer(this, state.transform.apply(pictureAnchor()), pictureMoves(),
                                 [&] { drawContent(renderer, state); });
        } else {
            drawContent(renderer, state);
        }
    };
    if (clipping_) {
        renderer.clipped(state.transform.apply(Rect({}, size_)), drawAll);
    } else {
        drawAll();
    }
}

DrawState Node::stateWithin(const DrawState& parent) const {
    return {parent.transform * toParent(), parent.tint * tint_, Blend::Normal, parent.grey || grey_, this};
}

// Off the scene only the flag is set; `enter` then passes the request on to the director.
void Node::requestLayout() {
    if (!std::exchange(layoutRequested_, true) && running_) {
        Director::getInstance().awaitingLayout_.push_back(weak_from_this());
    }
}

void Node::invalidate() const {
    auto& director = Director::getInstance();
    if (!running_ || director.dirty_ || !isShown()) {
        return;
    }
    // A change that the last picture left hidden stays hidden: no picture shows it.
    if (coveredWhenDrawn_ && liesWithin(toWorld(), director.coveredParts())) {
        return;
    }
    // The nearest ambient node, starting with this one, sets the pace. Among several requests the
    // quickest wins: 6 and then 3 leave 3.
    for (const Node* node = this; node; node = node->parent_) {
        if (node->ambientSteps_ > 0) {
            director.ambientSteps_ = std::min(director.ambientSteps_, node->ambientSteps_);
            return;
        }
    }
    director.invalidate();
}

void Node::setCoversBeneath(std::optional<Cover> cover) {
    // A node that is off the scene is listed by `enter` instead.
    if (cover && !cover_ && running_) {
        Director::getInstance().coverers_.push_back(weak_from_this());
    }
    if (cover != cover_) {
        cover_ = cover;
        invalidate();
    }
}

// Gives nothing when the node or an ancestor is faded, an ancestor clips, or the axes are turned,
// as the plain rectangles would then claim too much.
std::vector<Rect> Node::coveredParts() const {
    if (!cover_ || !isShown()) {
        return {};
    }
    for (const Node* node = this; node; node = node->parent_) {
        if (node->tint_.a < 255 || (node != this && node->clipping_)) {
            return {};
        }
    }
    const Transform world = toWorld();
    if (world.xAxis.y != 0 || world.yAxis.x != 0) {
        return {};
    }
    // Two bands that cross, each clear of the corners.
    const auto [margin, corner] = *cover_;
    const Size box = size_;
    // For a box of 200 by 100 with margin 5 and corner 20, one band spans 5 to 195 across and 20
    // to 80 up, the other 20 to 180 across and 5 to 95 up.
    return {world.apply(Rect(margin, corner, box.w - 2 * margin, box.h - 2 * corner)),
            world.apply(Rect(corner, margin, box.w - 2 * corner, box.h - 2 * margin))};
}

bool Node::drawsBeyondBox() const {
    // True for every derived class that does not override this, since the types must match
    // exactly.
    return typeid(*this) != typeid(Node);
}

// Cautious by design of its tests: one rectangle must hold the whole box, so a node that only the
// two bands together cover still counts as seen. Parts outside the design space are ignored, and
// children are tested on their own, as they may lie outside this box.
bool Node::liesWithin(const Transform& world, const std::vector<std::pair<const Node*, Rect>>& parts) const {
    if (cover_ || drawsBeyondBox()) {
        return false;
    }
    const Rect seen = world.apply(Rect({}, size_)).intersection(Rect({}, Director::getInstance().getDesignSize()));
    const bool hidden = std::ranges::any_of(parts, [&](const auto& part) {
        const Rect& under = part.second;
        return seen.x >= under.x && seen.y >= under.y && seen.right() <= under.right() && seen.top() <= under.top();
    });
    return hidden && std::ranges::all_of(children_, [&](const Ref<Node>& child) {
               return !child->visible_ || child->liesWithin(world * child->toParent(), parts);
           });
}

// Children enter first, so `onEnter` finds them running. The flag is set before that, which makes
// a nested call return at once.
void Node::enter() {
    if (std::exchange(running_, true)) {
        return;
    }
    auto& director = Director::getInstance();
    if (hasActions() && !std::exchange(animated_, true)) {
        director.animated_.push_back(weak_from_this());
    }
    if (cover_) {
        director.coverers_.push_back(weak_from_this());
    }
    if (layoutRequested_) {
        director.awaitingLayout_.push_back(weak_from_this());
    }
    // A copy, because hooks add and remove nodes.
    for (const auto& child : std::vector(children_)) {
        // A hook of an earlier child may have taken this node off the scene or moved the next
        // child elsewhere.
        if (running_ && child->parent_ == this) {
            child->enter();
        }
    }
    if (running_) {
        isolated([this] { onEnter(); });
    }
}

void Node::exit() {
    if (!std::exchange(running_, false)) {
        return;
    }
    for (const auto& child : std::vector(children_)) {
        child->exit();
    }
    isolated([this] { onExit(); });
}

// Runs from the top down, unlike `exit`: the node's own hook comes before those of its children.
void Node::cleanup() {
    stopAllActions();
    isolated([this] { onCleanup(); });
    for (const auto& child : std::vector(children_)) {
        child->cleanup();
    }
}

void Node::insertChild(const Ref<Node>& child) {
    // The upper bound puts a child behind its equals: a new 0 among 0, 0, 5 goes to index 2.
    children_.insert(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_), child);
}

void Node::stepAction(const Ref<Action>& action) {
    if (!running_ || action->stopped_) {
        return;
    }
    // True from the outset, so that a step cut short before the assignment below ends the action
    // instead of repeating it.
    bool ended = true;
    isolated([&] {
        if (!std::exchange(action->started_, true)) {
            action->start(*this);
        }
        ended = action->step({*this, *action}, FRAME_TIME).has_value();
    });
    // An action that ran itself again from its own last step is not started, and stays.
    if (ended && action->started_) {
        stopAction(action);
    }
}

void Node::drawContent(Renderer& renderer, const DrawState& state) {
    // The clip is brought into this node's own space to be compared with the children's boxes, so
    // the margin counts in this node's units.
    const Rect seen = culls_ ? state.transform.inverse().apply(renderer.getClip()).grown(CULLING_MARGIN) : Rect();
    const auto visitAll = [&](auto from, auto to) {
        for (; from != to; ++from) {
            Node& child = **from;
            // A child without a size is visited regardless, as its box says nothing about where
            // its own children lie.
            if (!culls_ || child.size_.empty() || child.getBoundingBox().intersects(seen)) {
                child.visit(renderer, state);
            }
        }
    };
    // Relies on the sorted list: with z-orders -2, -1, 0 and 3, two children are drawn before the
    // node itself and two after. The list is walked without a copy, so drawing must not add or
    // remove children here.
    const auto firstInFront = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
    visitAll(children_.begin(), firstInFront);
    draw(renderer, state);
    visitAll(firstInFront, children_.end());
}

// Also reached when a child of that name exists but is not of the type that `getChild` was asked
// for.
void Node::reportMissingChild(std::string_view name) const {
    reportFault(fmt::format("<UILayerExtend> can not getChildByName with {} in {} {}", name, getClassName(), name_));
}

} // namespace ironshoal
