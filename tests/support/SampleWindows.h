/// Bare windows on the three frames, which note the hooks that run: for the framework's own tests and pictures.
#pragma once

#include "engine/Text.h"
#include "framework/Registry.h"
#include "framework/window/TabbedWindow.h"

namespace ironshoal::sample {

// Both may be left empty, to open a window without naming a tab or a parameter.
struct Arguments {
    std::optional<int> tab;
    std::optional<int> params;
};

inline constexpr WindowKey<> PLAIN{"sample.Plain"};
inline constexpr WindowKey<Arguments> TWO_TABS{"sample.TwoTabs"};
inline constexpr WindowKey<Arguments> THREE_TABS{"sample.ThreeTabs"};
inline constexpr EventId<> PING{1000};

// Each hook adds its word and a blank to one string, so a test can compare both the calls and
// their order: two pings leave "ping ping ".
struct Plain : baseEmptyWindow {
    void init() override {
        baseEmptyWindow::init();
        setTitle("Plain frame");
        addEvent(PING, handler(this, [this] { hooks += "ping "; }));
        playerUIEffect(handler(this, [this] { hooks += "opened "; }));
    }

    void windowUpdata() { hooks += "updata "; }
    void onEnter() override { hooks += "enter "; }
    void onExit() override { hooks += "exit "; }
    void reshow() override { hooks += "reshow "; }
    void exitClickListener() override { hooks += "closing "; }

    std::string hooks;
};

struct TextPage : Page {
    void updataview() override { say("again"); }
    void updataviewWith(int params) override { say("with " + std::to_string(params)); }

    void say(const std::string& text) {
        // Clears the old text first, so the page shows just the latest call.
        removeAllChildren();
        enclose(create<Text>(text));
    }
};

// The frame is a template parameter, so its members are reached through `this->`; without it the
// compiler would not look them up there.
template <class Frame, int TABS>
struct Tabs : Frame {
    void init() override {
        Frame::init();
        this->setTitle("Tabbed frame");
        for (int tab = 1; tab <= TABS; ++tab) {
            this->setMenuTitlebyIndex(tab, "Tab " + std::to_string(tab));
        }
        this->playerUIEffect();
    }

    void windowUpdata(const Arguments& arguments) {
        // Leaves the call out for two tabs, so that frame needs no `setParams`. The parameters are
        // set before the page is turned, so they are in place by then.
        if constexpr (TABS == 3) {
            this->setParams(arguments.params);
        }
        this->turnPage(arguments.tab);
    }

    Ref<Page> createPageByIndex(int tab) override {
        const auto page = create<TextPage>();
        // Tells a newly made page from one that is shown again, which says "again" or "with 7".
        page->say("new page " + std::to_string(tab));
        return page;
    }
};

struct TwoTabs : Tabs<baseTwoMenuWindow, 2> {};
struct ThreeTabs : Tabs<baseThreeMenuWindow, 3> {};

inline void registerWindows() {
    auto& registry = Registry::getInstance();
    registry.addWindow<Plain>(PLAIN);
    registry.addWindow<TwoTabs>(TWO_TABS);
    registry.addWindow<ThreeTabs>(THREE_TABS);
}

} // namespace ironshoal::sample
