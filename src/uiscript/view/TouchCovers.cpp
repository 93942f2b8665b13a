#include "uiscript/view/TouchCovers.h"

namespace ironshoal {
namespace {

/// A button's picture may be larger than the box that takes its touches, as a frame behind an icon is.
Rect drawnBox(const Node& node) {
    Rect box = node.getWorldBox();
    for (const auto& child : node.getChildren()) {
        if (child->isVisible()) {
            box = box.united(drawnBox(*child));
        }
    }
    return box;
}

} // namespace

void addTouchableBoxes(const Node& node, Rect within, std::vector<Rect>& boxes) {
    if (!node.isVisible()) {
        return;
    }
    const Rect box = node.getWorldBox();
    if (node.isClippingEnabled()) {
        within = within.intersection(box);
    }
    if (node.isTouchEnabled()) {
        if (const Rect seen = drawnBox(node).intersection(within); !seen.empty()) {
            boxes.push_back(seen);
        }
        return;
    }
    for (const auto& child : node.getChildren()) {
        addTouchableBoxes(*child, within, boxes);
    }
}

} // namespace ironshoal
