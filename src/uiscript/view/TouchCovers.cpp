#include "uiscript/view/TouchCovers.h"

namespace ironshoal {

void addTouchableBoxes(const Node& node, Rect within, std::vector<Rect>& boxes) {
    if (!node.isVisible()) {
        return;
    }
    const Rect box = node.getWorldBox();
    if (node.isClippingEnabled()) {
        within = within.intersection(box);
    }
    if (node.isTouchEnabled()) {
        if (const Rect seen = box.intersection(within); !seen.empty()) {
            boxes.push_back(seen);
        }
        return;
    }
    for (const auto& child : node.getChildren()) {
        addTouchableBoxes(*child, within, boxes);
    }
}

} // namespace ironshoal
