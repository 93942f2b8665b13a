/// The content of one tab of a tabbed window.
#pragma once

#include "engine/Layout.h"
#include "framework/api/IEventListener.h"

namespace ironshoal {

/// The height of the title bar and the tabs together.
inline constexpr float TAB_FRAME_HEIGHT = 190;

/// Fills the room below the tabs. It goes on hearing the event bus while it is hidden, until it is removed.
class Page : public Layout, public IEventListener {
public:
    /// The page is the root of the named layout, if one is named.
    explicit Page(std::string layout = {});

    /// Redraws from the model. The frame calls it whenever the page is shown again, but not when it is new.
    virtual void updataview() {}
    /// Takes its place when the three-tab frame has `params` waiting.
    virtual void updataviewWith(int /*params*/) { updataview(); }

protected:
    void init() override;
    void onCleanup() override { removeAllEvent(); }

private:
    std::string layout_;
};

} // namespace ironshoal
