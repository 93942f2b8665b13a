#include "app/connect/Port.h"
#include "bench/Bench.h"
#include "bench/RealPace.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "support/StagedFight.h"

namespace ironshoal {
namespace {

/// A round in which each side fires every kind of weapon.
std::vector<StagedFight::Attack> everyWeapon() {
    constexpr int RIGHT = StagedFight::RIGHT;
    std::vector<StagedFight::Attack> round;
    for (const auto& [own, enemy] : {std::pair{0, RIGHT}, {RIGHT, 0}}) {
        round.push_back({own + 1, {{enemy + 1}, {enemy + 2}, {enemy + 3}}});
        round.push_back({own + 2, {{enemy + 2}}});
        round.push_back({own + 3, {{enemy + 3}, {enemy + 6}}});
        round.push_back({own + 4, {{enemy + 1}, {enemy + 2}, {enemy + 3}, {enemy + 4}, {enemy + 5}, {enemy + 6}}});
    }
    return round;
}

/// The mean frame, logic included, of such a round.
double fightFrameMilliseconds() {
    constexpr int FRAMES = 20 * 60;
    Driver game({.sample = true});
    game.login();
    StagedFight{.rounds = {everyWeapon(), everyWeapon()}}.show(game);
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

/// Such rounds played from the start at the real pace, long enough to last the measurement.
BENCH(cpu_fight_percent) {
    bench::asThePlayerHasIt();
    constexpr int ROUNDS = 4;
    Driver game({.sample = true});
    game.login();
    StagedFight{.rounds = std::vector(ROUNDS, everyWeapon())}.show(game);
    return bench::cpuPercent(game, "fightScene");
}
BENCH_RATIO(cpu_fight_floor_ratio, cpu_fight_percent, cpu_floor_percent);

/// A round of the sample base's fight played out, and its result left alone over the dimmed battlefield.
double cpuResultPercent(const StagedFight& fight, std::string_view view) {
    bench::asThePlayerHasIt();
    Driver game({.sample = true});
    game.login();
    game.server().answer({Port::FIGHT_ENTER, 3}, {0, 0});
    fight.show(game);
    game.waitFor(view, 60);
    return bench::cpuPercent(game, view);
}

/// With its stars and a row of awards.
BENCH(cpu_victory_percent) {
    return cpuResultPercent({.rounds = {everyWeapon()}, .stars = 3, .items = {{ITEM_COIN, 5200}}},
                            "fighterVictoryView");
}
BENCH_RATIO(cpu_victory_floor_ratio, cpu_victory_percent, cpu_floor_percent);

BENCH(cpu_defeat_percent) {
    return cpuResultPercent({.rounds = {everyWeapon()}, .won = false}, "fighterDefeatedView");
}
BENCH_RATIO(cpu_defeat_floor_ratio, cpu_defeat_percent, cpu_floor_percent);

} // namespace ironshoal
