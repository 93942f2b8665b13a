/// The plain window frame: a background, a title bar with its close button, and the opening effect.
#pragma once

#include "framework/window/BaseWindow.h"

namespace ironshoal {

inline constexpr float TITLE_BAR_HEIGHT = 90;

class baseEmptyWindow : public BaseWindow {
public:
    baseEmptyWindow() : baseEmptyWindow("windowEmpty", TITLE_BAR_HEIGHT) {}

    void setTitle(std::string_view text);

protected:
    /// For a frame with more at its head than the title bar.
    baseEmptyWindow(std::string layout, float headHeight)
        : BaseWindow({.layout = std::move(layout)}), headHeight_(headHeight) {}

    void init() override;

    /// The room below the frame's head, from the window's bottom left.
    Size getContentSize() const { return {getSize().w, getSize().h - headHeight_}; }
    /// Fills that room with a layout.
    Ref<Layout> addContent(std::string_view layout);

    /// Uncovers the window from the top down while taps are kept out. A window calls it at the end of its `init`.
    void playerUIEffect(Callback<> done = {});
    /// What rises into place during that effect.
    virtual std::vector<Ref<Node>> risingNodes() const { return {}; }

private:
    float headHeight_;
};

} // namespace ironshoal
