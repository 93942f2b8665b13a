/*
 * Loads a window's layout and takes the window off the screen in step with the window stack.
 * `executQuit` runs the closing hook while the window is still on the stack, then pops it,
 * uncovers what lies beneath and lets it slide out or go at once.
 */
#include "framework/window/BaseWindow.h"

#include "engine/Action.h"
#include "framework/Command.h"
#include "framework/ScreenMask.h"
#include "framework/debug/MemoryReport.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {

BaseWindow::BaseWindow(WindowOptions options) : Layout(UI_VSIZE()), options_(std::move(options)) {}

void BaseWindow::init() {
    Layout::init();
    if (!options_.layout.empty()) {
        Command::loadLayout(*this, options_.layout);
        if (!options_.closeButtonName.empty()) {
            backButton_ = getChild<Widget>(options_.closeButtonName);
            backButton_->onTap(handler(this, &BaseWindow::executQuit));
        }
    }
    setTouchEnabled(true);
}

void BaseWindow::onCleanup() {
    removeAllEvent();
    // A window can also be removed without `executQuit`, and must not stay on the stack then.
    // After `executQuit` this finds nothing to erase.
    WindowManager::getInstance().popwindow(*this);
    MemoryReport::logTextures();
}

void BaseWindow::show() {
    setActivity(true);
    setVisible(true);
    reshow();
}

void BaseWindow::hide() {
    setActivity(false);
    setVisible(false);
}

void BaseWindow::executQuit() {
    exitClickListener();
    auto& stack = WindowManager::getInstance();
    // False for a window that another one covers, and for one that is already sliding out. Neither
    // is on top, so nothing beneath may be shown.
    if (!stack.popwindow(*this)) {
        removeFromParent();
        return;
    }
    // Comes before the slide, so that the window beneath is already visible while this one moves
    // away.
    stack.uncover();
    if (options_.closeAction) {
        slideOut();
    } else {
        removeFromParent();
    }
}

void BaseWindow::slideOut() {
    constexpr double SLIDE_TIME = 0.15;
    // The mask goes with the window. One that a window opening meanwhile has put in its place must stay.
    const auto mask = ScreenMask::show(*this);
    runAction(action::sequence({
        action::moveTo(SLIDE_TIME, options_.startPoint.value_or(Vec2(0, getSize().h)), ease::sineOut),
        action::call(handler(mask.get(), &Node::removeFromParent)),
        action::removeSelf(),
    }));
}

} // namespace ironshoal
