/// Follows the new-player guide as a newcomer does: by what its overlay shows, and by no widget's name.
#pragma once

#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "command/GuideManager.h"
#include "server/player/Status.h"
#include "support/Driver.h"

namespace ironshoal::guided {

/// The current step, or the one that is saved at the end.
inline int step() {
    for (const GuideRow& row : gameTables().guide_config) {
        if (GuideManager::getInstance().check(row.sid)) {
            return row.sid;
        }
    }
    return GUIDE_FINISHED_STEP;
}

/// A task's rewards, shown until any tap.
inline bool showsRewards(const Driver& game) {
    return game.has("MUIAlter/universalPropControl");
}

/// Watches stories, fights and unfolding rows, and puts away the rewards of a claimed task, until the guide wants a
/// tap.
inline void awaitTurn(Driver& game) {
    constexpr double LONGEST_FIGHT = 90;
    constexpr double READING_TIME = 0.5;
    const auto wantsTap = [&] {
        return game.has("guide_target") || (step() == GuideSteps::FAREWELL && game.has("GuideUtils"));
    };
    for (;;) {
        game.waitUntil([&] { return wantsTap() || showsRewards(game); }, LONGEST_FIGHT);
        game.advance(READING_TIME);
        if (!showsRewards(game) || wantsTap()) {
            return;
        }
        game.tapAt(game.find("MUIAlter")->getWorldBox().center());
    }
}

inline Rect hole(const Driver& game) {
    return game.find(game.has("guide_target") ? "guide_target" : "GuideUtils")->getWorldBox();
}

/// Taps the middle of the hole, or of the screen where there is none, and waits for the step to end.
inline void obey(Driver& game) {
    const int shown = step();
    game.tapAt(hole(game).center());
    game.waitUntil([&] { return step() != shown; });
}

/// A commander who has come to `from` in the guide, as after a restart there.
inline void resumeAt(Driver& game, int from) {
    game.login();
    game.server().server().act(Player::getInstance().id(),
                               [from](server::Context& context) { server::setStatus(context, STATUS_GUIDE_ID, from); });
    game.restart();
    game.login();
}

/// Ends with the goal on screen.
inline void playTo(Driver& game, int goal) {
    for (awaitTurn(game); step() != goal; awaitTurn(game)) {
        obey(game);
    }
}

inline void playToEnd(Driver& game) {
    playTo(game, GuideSteps::FAREWELL);
    obey(game);
    game.settle();
}

} // namespace ironshoal::guided
