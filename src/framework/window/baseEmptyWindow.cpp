/*
 * Dresses a window in its frame and hands the frame's parts to the opening effect. The parts are
 * looked up by name in the layout that `BaseWindow::init` loads, so the title can be set and the
 * effect played only after that.
 */
#include "framework/window/baseEmptyWindow.h"

#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Guidance.h"
#include "framework/window/OpeningEffect.h"

namespace ironshoal {

void baseEmptyWindow::init() {
    BaseWindow::init();
    setBackGroundImage(windowBackground());
    Guidance::getInstance().checkNext();
}

void baseEmptyWindow::setTitle(std::string_view text) {
    getChild<Text>("label_title")->setString(text);
}

Ref<Layout> baseEmptyWindow::addContent(std::string_view layout) {
    const auto content = add<Layout>(getContentSize());
    Command::loadLayout(*content, layout);
    return content;
}

void baseEmptyWindow::playerUIEffect(Callback<> done) {
    // The cover is as high as the content, so the title bar stays in view. `risingNodes` gives a
    // list even when it is empty, so the uncovering waits the longer 0.3 seconds in every such
    // window.
    uieffect(*this, {.titleBackground = getChild("title_background"),
                     .titleTextBackground = getChild("titletext_bg"),
                     .titleLabel = getChild("label_title"),
                     .closeButton = backButton(),
                     .risingNodes = risingNodes(),
                     .coverSize = getContentSize(),
                     .done = std::move(done)});
}

} // namespace ironshoal
