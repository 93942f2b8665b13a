/*
 * Opens and closes a panel beneath a list row by changing its height a step per frame. A tap sets
 * the direction and starts the effect if none runs, so a tap in mid-movement turns the panel round
 * from where it is. `open` inserts and measures a new panel if there is none and works out how far
 * the list must scroll; `grow` and `shrink` then do the steps.
 */
#include "framework/mComponent/MUIListTree.h"

#include "engine/ListView.h"
#include "engine/Scheduler.h"

#include <cmath>
#include <utility>

namespace ironshoal {

namespace {

void setHeight(Node& node, float height) {
    node.setSize({node.getSize().w, height});
}

} // namespace

// At least one frame, as the step comes from a division by this count.
RootNode::RootNode(const Ref<ListView>& list, double duration)
    : list_(list), frameCount_(std::max(1.0F, std::ceil(static_cast<float>(duration * FRAMES_PER_SECOND)))) {}

void RootNode::init() {
    Layout::init();
    onTap(handler(this, &RootNode::dispachEvent));
}

Ref<LeafNode> RootNode::getLeafNode() const {
    const auto leaf = leaf_.lock();
    return leaf && leaf->getParent() ? leaf : nullptr;
}

void RootNode::dispachEvent() {
    const auto list = list_.lock();
    if (!list || !list->getIndex(*this)) {
        return;
    }
    hiding_ = isOpen();
    if (!hiding_) {
        open(*list);
    }
    if (!effect_) {
        effect_ = schedule(handler(this, &RootNode::stepEffect));
    }
}

void RootNode::open(ListView& list) {
    list.refreshView();
    // The height left in the view beneath the row. With 60 left and a panel of 200, 140 are owed.
    const float roomBelow = getBoundingBox().y + list.getInnerPosition().y;
    if (!getLeafNode()) {
        insertLeaf(list);
    }
    scrollOwed_ = std::max(0.0F, endHeight_ - roomBelow);
}

void RootNode::insertLeaf(ListView& list) {
    const auto leaf = create<LeafNode>();
    leaf_ = leaf;
    leaf->setClippingEnabled(true);
    list.insertCustomItem(leaf, *list.getIndex(*this) + 1);
    filler_(*leaf);
    endHeight_ = leaf->getSize().h;
    // Steps are whole numbers: 200 over 18 frames gives 12, so the panel is open after 17.
    step_ = std::max(1.0F, std::ceil(endHeight_ / frameCount_));
    setHeight(*leaf, 0);
}

void RootNode::stepEffect() {
    const auto list = list_.lock();
    const auto leaf = getLeafNode();
    if (!list || !leaf) {
        stopEffect();
    } else if (hiding_) {
        shrink(*leaf);
    } else {
        grow(*list, *leaf);
    }
}

void RootNode::grow(ListView& list, LeafNode& leaf) {
    // Counted before the panel grows, so the last frame gives 1 and may pay all that is still
    // owed.
    const float framesLeft = std::max(1.0F, std::ceil((endHeight_ - leaf.getSize().h) / step_));
    setHeight(leaf, std::min(endHeight_, leaf.getSize().h + step_));
    list.refreshView();

    // The list cannot scroll past its end; what it falls behind by is spread over the frames that remain.
    const Vec2 position = list.getInnerPosition();
    const float scroll = std::clamp(-position.y, 0.0F, scrollOwed_ / framesLeft);
    scrollOwed_ -= scroll;
    list.setInnerPosition(position + Vec2(0, scroll));

    if (leaf.getSize().h >= endHeight_) {
        stopEffect();
        leaf.effectOverListener(true);
    }
}

void RootNode::shrink(LeafNode& leaf) {
    if (leaf.getSize().h > step_) {
        setHeight(leaf, leaf.getSize().h - step_);
        return;
    }
    stopEffect();
    // Cleared before the listener runs, so that the row already counts as closed there.
    leaf_.reset();
    leaf.effectOverListener(false);
    leaf.removeFromParent();
}

void RootNode::stopEffect() {
    stopAction(std::exchange(effect_, nullptr));
}

Ref<RootNode> MUIListTree::getRootNode() const {
    return list_->addItem<RootNode>(list_, duration_);
}

} // namespace ironshoal
