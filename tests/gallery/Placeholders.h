/// What a gallery picture must never show: words that no player could meet in the game.
#pragma once

#include "support/Driver.h"

namespace ironshoal::gallery {

/// The texts on screen that are placeholders. Every text that the game shows comes from one of its text ids, from a
/// record that the server sent, or from what a player typed; so a placeholder is
/// - a sample that the staging handed to a widget itself (see `stagedWords`) rather than typing it in as a player, and
/// - a stock filler of a mock-up, which no text id holds: "Tab 2", "Filter 3", "new page 1", "Plain frame", "lorem".
std::vector<std::string> placeholderTexts(const Driver& game);

/// The French texts on screen that set ":", ";", "!" or "?" straight after a word, as English does, where French sets
/// a space before them. Times and coordinates ("12:05"), addresses and what a player typed are left out.
std::vector<std::string> unspacedPunctuation(const Driver& game);

} // namespace ironshoal::gallery
