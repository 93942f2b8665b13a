/// The last row of a list that can load more. It has no height, so it shows only when the list is pulled past its end.
#pragma once

#include "engine/Layout.h"
#include "framework/Command.h"

namespace ironshoal {

class ListLoadingItem : public Layout {
public:
    explicit ListLoadingItem(float width) : Layout({width, 0}) {}

protected:
    void init() override {
        const auto hint = Command::createNodeByjsonName("ListLoadingItem");
        hint->setAnchorPoint(ANCHOR_TOP_CENTER);
        enclose(hint);
    }
};

} // namespace ironshoal
