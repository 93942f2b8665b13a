/// The frame of an activity's window: the activity's name over a layout.
#pragma once

#include "command/windows/ActivityWindows.h"
#include "framework/window/baseEmptyWindow.h"

namespace ironshoal {

class ListView;

class ActivityWindow : public baseEmptyWindow {
protected:
    ActivityWindow(const ActivityArguments& arguments, std::string layout)
        : activity_(arguments.activity), layout_(std::move(layout)) {}

    void init() final;
    /// Fills the layout, before the opening effect.
    virtual void build() = 0;

    /// An activity's row names both its kind and its window, so a window knows the kind.
    template <class Kind = Activity>
    Ref<Kind> activity() const {
        return std::static_pointer_cast<Kind>(activity_);
    }

    Layout& content() const { return *content_; }
    /// The layout's "listview".
    ListView& list() const;
    void setRichText(std::string_view name, std::string_view markup);
    /// Puts the activity's icon into the layout's "emblem", or into another box of that style.
    void showEmblem(std::string_view box = "emblem");
    /// Puts a large picture behind what the named box holds; it leaves memory with the window.
    void showPicture(std::string_view box, std::string_view path);
    /// When it begins and ends.
    std::string period() const;
    /// Fetches the player's progress, and calls back only if that succeeds.
    void fetchProgress(Callback<> arrived);

private:
    void standHeadTall();

    Ref<Activity> activity_;
    std::string layout_;
    Ref<Layout> content_;
};

} // namespace ironshoal
