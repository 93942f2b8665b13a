#include "base/Strings.h"
#include "engine/Scene.h"
#include "framework/display.h"
#include "support/Driver.h"
#include "support/SceneQuery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace ironshoal {
namespace {

/// Mostly aims at something touchable, since a blind finger would hardly ever get past the first window.
void poke(Driver& game, std::mt19937& random) {
    const auto share = [&] { return std::uniform_real_distribution()(random); };
    const auto anywhere = [&] { return UI_VSIZE().at({share(), share()}); };
    auto targets = query::shownBelow(display::getRunningScene());
    std::erase_if(targets, [](const Ref<Node>& node) { return !node->isTouchEnabled(); });
    if (const double choice = share(); choice < 0.1) {
        game.drag(anywhere(), anywhere(), share());
    } else if (choice < 0.2 || targets.empty()) {
        game.tapAt(anywhere());
    } else {
        game.tapAt(targets[random() % targets.size()]->getWorldBox().center());
    }
    game.advance(share() * share());
}

/// One seed among the tests; `./run fuzz` goes on with further ones for as long as it is told to.
TEST(RandomTaps, CauseNoFault) {
    constexpr int POKES = 400;
    const char* seconds = std::getenv("IRONSHOAL_TAP_SECONDS");
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(parseInteger(seconds ? seconds : "").value_or(0));
    unsigned seed = 0;
    do {
        SCOPED_TRACE(testing::Message() << "seed " << ++seed);
        std::mt19937 random(seed);
        Driver game({.edition = EDITIONS[seed % EDITIONS.size()], .sample = true});
        game.login();
        for (int count = 0; count < POKES; ++count) {
            poke(game, random);
        }
    } while (!HasFailure() && std::chrono::steady_clock::now() < end);
}

} // namespace
} // namespace ironshoal
