/*
 * Steps through the main views in a fixed cycle, one per tap. A tap reaches `setIndex` through
 * `turn`; a real change redraws the dots, icon and caption, and then calls the listener. Owners
 * can call `setIndex` themselves and get the same notification.
 */
#include "uiscript/control/SwitchButton.h"

#include "engine/Button.h"
#include "framework/Command.h"
#include "framework/Language.h"

#include <array>

namespace ironshoal {
namespace {

struct Position {
    MainView view;
    int caption;
    std::string_view dot;
    std::string_view icon;
    std::string_view pressedIcon;
};

// The order is the order of the cycle. `turn` uses the current view's enum value as an index here,
// so the table must follow the enum.
constexpr std::array<Position, 3> POSITIONS{{
    {MainView::City, 1006, "dot_city", "btn_icon_base.png", "btn_icon_base_actived.png"},
    {MainView::Production, 1007, "dot_production", "btn_icon_source.png", "btn_icon_source_actived.png"},
    {MainView::World, 1008, "dot_world", "btn_icon_world.png", "btn_icon_world_actived.png"},
}};

} // namespace

void SwitchButton::init() {
    Layout::init();
    Command::loadLayout(*this, "SwitchButton");
    onTap(handler(this, &SwitchButton::turn));
    refresh();
}

void SwitchButton::setIndex(MainView index) {
    // Setting the current view again does not reach the listener.
    if (index != index_) {
        index_ = index;
        refresh();
        listener_(index);
    }
}

void SwitchButton::onPressChanged() {
    getChild<Button>("icon")->setHighlighted(isPressed());
}

void SwitchButton::turn() {
    Command::playSound("uiclick");
    // The remainder leads from the last entry back to the first: (2 + 1) % 3 = 0.
    setIndex(POSITIONS[(static_cast<std::size_t>(index_) + 1) % POSITIONS.size()].view);
}

void SwitchButton::refresh() {
    // Visits every entry, so the dot of the view just left returns to normal.
    for (const Position& position : POSITIONS) {
        const bool current = position.view == index_;
        getChild<Sprite>(position.dot)->loadTexture(current ? "map_point_selected.png" : "map_point_normal.png");
        if (current) {
            getChild<Button>("icon")->loadTextures(position.icon, position.pressedIcon);
            getChild<Text>("label_view")->setString(display::trans(position.caption));
        }
    }
}

} // namespace ironshoal
