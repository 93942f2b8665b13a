/// The stack of open windows. Only its top is shown and active, and the scene's interface only while it is empty.
#pragma once

#include "base/Service.h"
#include "framework/GlobalEnum.h"
#include "framework/ScreenKey.h"
#include "framework/window/BaseWindow.h"

namespace ironshoal {

class WindowManager : public Service<WindowManager> {
public:
    /// Screens call `display::showWindow`, which checks the arguments' type.
    void showWindow(ScreenPath key, const std::any& arguments);

    /// The top window, or null.
    Ref<BaseWindow> getRunningWindow() const { return fromTop(0); }
    /// The one beneath it, or null.
    Ref<BaseWindow> getScendWindow() const { return fromTop(1); }
    /// The open window of that key, wherever it stands, or null.
    Ref<BaseWindow> findWindow(ScreenPath key) const;

    /// Removes every window at once, without their closing hooks.
    void clsoeAllWindow();
    /// Forgets the windows, which go with their scene.
    void removeAll();

private:
    friend class BaseWindow;

    struct Entry {
        Ref<BaseWindow> window;
        std::string name;
    };

    Ref<BaseWindow> fromTop(std::size_t depth) const;
    void pushWindow(const Ref<BaseWindow>& window, ScreenPath key);
    /// True when the window was the top one.
    bool popwindow(const BaseWindow& window);
    /// Hides what the top window has come to cover.
    void executEnter();
    /// Shows what the closed top window covered.
    void uncover();
    int takeOrder();

    std::vector<Entry> list_;
    int order_ = WINDOW_ORDER;
};

} // namespace ironshoal
