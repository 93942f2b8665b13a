/// Takes the player to the screen where a task can be done.
#pragma once

#include <string_view>

namespace ironshoal {

enum class MainView { City, Production, World };

/// What the main scene offers to those who cannot include it.
class MapSwitch {
public:
    virtual void turnMap(MainView view) = 0;

protected:
    ~MapSwitch() = default;
};

namespace Command {

/// Opens the screen of a jump code, as tasks and activities name it. An unknown code does nothing.
void gotoWindow(std::string_view code, std::string_view parameter = {});

/// Closes every window and turns the main scene, if that is running, to one of its maps.
void returnToMap(MainView view);

} // namespace Command
} // namespace ironshoal
