/*
 * Keeps the open windows in a list whose last entry is the top, and gives each a drawing order to
 * match. `showWindow` creates a window or brings an open one to the top, then `executEnter` hides
 * what it covers. Closing runs the other way: `popwindow` takes the entry out, and `uncover` shows
 * the new top or, with none left, the scene's interface.
 */
#include "framework/window/WindowManager.h"

#include "base/Log.h"
#include "framework/Registry.h"
#include "framework/display.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

void setInterfaceVisible(bool visible) {
    if (const auto scene = std::dynamic_pointer_cast<SceneExtend>(display::getRunningScene())) {
        scene->uiLayer().setVisible(visible);
    }
}

} // namespace

void WindowManager::showWindow(ScreenPath key, const std::any& arguments) {
    ASSERT(fmt::format("<BaseWindow>: show window name is :{}", key.path));
    const auto* maker = Registry::getInstance().getWindow(key.name());
    if (!maker) {
        ASSERT(fmt::format("<BaseWindow>: no window is registered as {}", key.path), DEBUG_ERROR);
        return;
    }
    if (const auto open = findWindow(key)) {
        const int order = takeOrder();
        if (open != getRunningWindow()) {
            // The old entry has to go before the new one is pushed, or the window would be listed
            // twice.
            popwindow(*open);
            pushWindow(open, key);
            open->setZOrder(order);
            open->show();
            executEnter();
        }
        maker->windowUpdata(*open, arguments);
        return;
    }
    const auto window = maker->create(arguments);
    // The new window is not on the stack yet, so during this call `getRunningWindow` still gives
    // the one it will cover.
    maker->windowUpdata(*window, arguments);
    const int order = takeOrder();
    pushWindow(window, key);
    // Before the window enters, since its `onEnter` may already open the next one.
    executEnter();
    display::getRunningScene()->addChild(window, order);
}

Ref<BaseWindow> WindowManager::findWindow(ScreenPath key) const {
    const auto found = std::ranges::find(list_, key.name(), &Entry::name);
    return found == list_.end() ? nullptr : found->window;
}

void WindowManager::clsoeAllWindow() {
    // The list is emptied first, because a removed window calls `popwindow` in its cleanup, which
    // would otherwise erase entries under this loop.
    for (const auto& entry : std::exchange(list_, {})) {
        entry.window->removeFromParent();
    }
    uncover();
}

void WindowManager::removeAll() {
    list_.clear();
    order_ = WINDOW_ORDER;
}

Ref<BaseWindow> WindowManager::fromTop(std::size_t depth) const {
    // With three windows, depth 0 gives `list_[2]`, depth 1 gives `list_[1]` and depth 3 gives
    // null.
    return depth < list_.size() ? list_[list_.size() - 1 - depth].window : nullptr;
}

void WindowManager::pushWindow(const Ref<BaseWindow>& window, ScreenPath key) {
    list_.push_back({window, std::string(key.name())});
}

bool WindowManager::popwindow(const BaseWindow& window) {
    // Has to be asked before the erasing, which changes the top.
    const bool wasTop = getRunningWindow().get() == &window;
    std::erase_if(list_, [&](const Entry& entry) { return entry.window.get() == &window; });
    return wasTop;
}

void WindowManager::executEnter() {
    // Counts on the new window being pushed already, so that the second from the top is the one
    // just covered. Without a second, this is the first window and the interface goes.
    if (const auto beneath = getScendWindow()) {
        beneath->hide();
    } else {
        setInterfaceVisible(false);
    }
}

void WindowManager::uncover() {
    if (const auto top = getRunningWindow()) {
        // Gives back the closed window's order. Two windows take `WINDOW_ORDER` and the one after
        // it; when the upper closes, the next to open gets that second order again.
        --order_;
        top->show();
        top->onEnter();
    } else {
        order_ = WINDOW_ORDER;
        setInterfaceVisible(true);
    }
}

int WindowManager::takeOrder() {
    // Going to and fro between open windows only ever counts up, and would end above the modal panels.
    if (order_ >= MODAL_ORDER) {
        // The list runs from bottom to top, so numbering it afresh keeps the windows' stacking.
        // Three open windows get the first three orders, and the caller the fourth.
        order_ = WINDOW_ORDER;
        for (const auto& entry : list_) {
            entry.window->setZOrder(order_++);
        }
    }
    return order_++;
}

} // namespace ironshoal
