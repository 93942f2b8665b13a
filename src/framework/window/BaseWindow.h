/// The base of every window: a full-screen layer that swallows touches and stands on the window stack.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

struct WindowOptions {
    /// The name of the layout that the window is the root of. Without one there is no close button either.
    std::string layout;
    /// Empty for a layout that has none.
    std::string closeButtonName = "btn_close";
    /// Whether closing slides the window out.
    bool closeAction = true;
    /// Where it slides to; by default one screen up.
    std::optional<Vec2> startPoint;
};

/// A covered window is hidden and hears nothing from the event bus, while its pages and rows go on hearing. Covering
/// is not its `onExit`, but `onEnter` runs again each time that the window above it closes.
class BaseWindow : public Layout, public IEventListener {
public:
    explicit BaseWindow(WindowOptions options = {});

    /// Runs after `init` and at every later `showWindow`. A window hides it with its own, public one, which may take
    /// the arguments of its key.
    void windowUpdata() {}

    /// Closes the window, as its close button does.
    void executQuit();

    void show();
    void hide();

    /// Null without a layout.
    const Ref<Widget>& backButton() const { return backButton_; }
    void setCloseAction(bool slides) { options_.closeAction = slides; }

protected:
    void init() override;
    void onCleanup() override;

    /// The window is on top again.
    virtual void reshow() {}
    /// The first step of `executQuit`.
    virtual void exitClickListener() {}

private:
    friend class WindowManager;

    void slideOut();

    WindowOptions options_;
    Ref<Widget> backButton_;
};

} // namespace ironshoal
