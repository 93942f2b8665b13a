#include "bench/Bench.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "support/StagedFight.h"

namespace ironshoal {
namespace {

/// The mean frame, logic included, of a round in which each side fires every kind of weapon.
double fightFrameMilliseconds() {
    constexpr int FRAMES = 20 * 60;
    constexpr int RIGHT = StagedFight::RIGHT;
    std::vector<StagedFight::Attack> round;
    for (const auto& [own, enemy] : {std::pair{0, RIGHT}, {RIGHT, 0}}) {
        round.push_back({own + 1, {{enemy + 1}, {enemy + 2}, {enemy + 3}}});
        round.push_back({own + 2, {{enemy + 2}}});
        round.push_back({own + 3, {{enemy + 3}, {enemy + 6}}});
        round.push_back({own + 4, {{enemy + 1}, {enemy + 2}, {enemy + 3}, {enemy + 4}, {enemy + 5}, {enemy + 6}}});
    }
    Driver game({.sample = true});
    game.login();
    StagedFight{.rounds = {round, round}}.show(game);
    const auto frame = [&] {
        game.step();
        game.screen().present(Director::getInstance());
        game.screen().finish();
    };
    // A first round, glanced at now and then, loads the images that the game decodes before a fight.
    constexpr int GLANCES = 100;
    for (int glance = 0; glance < GLANCES; ++glance) {
        game.advance(0.2);
        frame();
    }
    return bench::millisecondsPer(FRAMES, frame);
}

} // namespace

BENCH(frame_fight_ratio) {
    return fightFrameMilliseconds() / bench::figure("frame_floor_ms");
}

} // namespace ironshoal
