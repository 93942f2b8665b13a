/*
 * Sizes a page to the screen less the tab frame's 190 units, and loads its layout in `init` if one
 * is named.
 */
#include "framework/window/Page.h"

#include "framework/Command.h"
#include "framework/GlobalEnum.h"

namespace ironshoal {

Page::Page(std::string layout)
    : Layout(Size(UI_VSIZE().w, UI_VSIZE().h - TAB_FRAME_HEIGHT)), layout_(std::move(layout)) {}

void Page::init() {
    Layout::init();
    if (!layout_.empty()) {
        Command::loadLayout(*this, layout_);
    }
}

} // namespace ironshoal
