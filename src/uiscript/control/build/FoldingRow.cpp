/*
 * Joins a list row to a tree node that unfolds a detail below it. appendTo() creates the node and
 * has to come before toggling or guideTo(). A tap then goes through toggle() to the node, which
 * calls back for the detail, while the arrow is redrawn from the node's state.
 */
#include "uiscript/control/build/FoldingRow.h"

#include "command/GuideManager.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/mComponent/MUIListTree.h"

namespace ironshoal {

void FoldingRow::init() {
    Layout::init();
    Command::loadLayout(*this, layout_);
    onTap(handler(this, &FoldingRow::toggle));
    arrow_ = getChild<Button>("btn_expand");
    arrow_->onTap(handler(this, [this] { canOpen() ? toggle() : showInfo(); }));
}

void FoldingRow::appendTo(const Ref<ListView>& list) {
    const auto root = MUIListTree(list).getRootNode();
    root->setSize(getSize());
    root->addChild(shared_from_this());
    root->addListener(handler(this, &FoldingRow::rootNodeClickListener));
    // Kept weakly: the root holds this row as its child, and a strong reference back would keep
    // both alive.
    root_ = root;
}

void FoldingRow::toggle() {
    if (const auto root = root_.lock(); root && canOpen()) {
        root->dispachEvent();
        // Has to follow the event, as the picture depends on whether the root is now open.
        refreshArrow();
    }
}

void FoldingRow::fold() {
    if (isOpen()) {
        toggle();
    }
}

void FoldingRow::refreshArrow() {
    // A row that can't open shows the info picture, matching what a tap on the button does then.
    const std::string stem = !canOpen() ? "button_info" : isOpen() ? "button_list_contract" : "button_list_expand";
    arrow_->loadTextures(stem + ".png", stem + "_actived.png");
}

void FoldingRow::guideTo(const Ref<Node>& button, GuidedOpening steps) {
    if (!GuideManager::getInstance().finishStep(steps.row, NextStep::Launch)) {
        return;
    }
    const auto point = handler(button.get(), [&target = *button, steps] {
        GuideManager::getInstance().saveStepRectByTarget(steps.button, target);
        GuideManager::getInstance().finishStep(steps.opening, NextStep::Launch);
    });
    // The button's rectangle is saved only after the unfolding effect, when the button has reached
    // its place.
    root_.lock()->getLeafNode()->effectOverListener = handler(this, [this, point] { performWithDelay(point); });
}

void FoldingRow::rootNodeClickListener(LeafNode& leaf) {
    const auto detail = createDetail();
    // The leaf takes the detail's size, so details of different heights fit.
    leaf.addChild(detail);
    leaf.setSize(detail->getSize());
}

bool FoldingRow::isOpen() const {
    const auto root = root_.lock();
    return root && root->isOpen();
}

} // namespace ironshoal
