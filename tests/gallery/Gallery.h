/// The screen gallery: every scene, window, tab and popup, each brought on screen by an entry in the folder "entries".
#pragma once

#include "framework/ScreenKey.h"
#include "support/Driver.h"

#include <array>
#include <map>

namespace ironshoal::gallery {

using Entry = void (*)(Driver& game);

std::map<std::string, Entry>& entries();

/// Plays an entry, and on until its animations have come to rest.
void stage(Driver& game, const std::string& name);

/// Logs in to the sample base's city, with the tip that shows the way to a free site put away.
void enterCity(Driver& game);

/// A text that a player or the staging writes, in the order of the editions.
using Sample = std::array<const char*, EDITIONS.size()>;

/// The sample in the running edition.
std::string worded(const Sample& sample);

/// The samples that `worded` has handed out since the entry began: words of the staging, which the game may show only
/// as a player's, typed in or come back from the server.
const std::vector<std::string>& stagedWords();

/// Logs in and opens the window, and waits for what it asks of the server.
template <class Arguments>
void open(Driver& game, WindowKey<Arguments> window, const std::type_identity_t<Arguments>& arguments = {}) {
    game.login();
    display::showWindow(window, arguments);
    game.settle();
}

} // namespace ironshoal::gallery

/// `SHOT(BuildBaseWindow_details) { ...; game.tap("button_page_2"); }`. An entry is named after the class that it
/// shows, with a suffix for a tab or a state.
#define SHOT(name)                                                                                                     \
    static void stage_##name(::ironshoal::Driver& game);                                                               \
    [[maybe_unused]] static const bool added_##name =                                                                  \
        ::ironshoal::gallery::entries().emplace(#name, stage_##name).second;                                           \
    static void stage_##name([[maybe_unused]] ::ironshoal::Driver& game)
