#include "app/connect/Port.h"
#include "command/GuideSteps.h"
#include "command/Jump.h"
#include "engine/Director.h"
#include "engine/Screen.h"
#include "support/GuidePlay.h"
#include "support/StagedFight.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

/// Plays on, and at each picture that the game asks for compares a screen that keeps its picture and draws only what
/// changed with one that draws every picture whole. Tells how many pictures it compared.
int expectPartsAsWhole(Driver& game, int steps) {
    // Both from their first picture on, since what a renderer keeps between pictures depends on how many it drew.
    Screen kept("kept", UI_VSIZE(), Screen::Mode::Offscreen);
    Screen whole("whole", UI_VSIZE(), Screen::Mode::Offscreen);
    kept.keepPictures();
    Director& director = Director::getInstance();
    int compared = 0;
    for (int step = 0; step < steps; ++step) {
        if (step > 0) {
            game.step();
        }
        if (step > 0 && !director.needsDrawing()) {
            continue;
        }
        const Bitmap inParts = kept.capture(director);
        const Bitmap inWhole = whole.capture(director);
        ++compared;
        if (inParts.pixels.size() != inWhole.pixels.size()) {
            ADD_FAILURE() << "at step " << step << ", the pictures differ in size";
            return compared;
        }
        const auto differs = std::ranges::mismatch(inParts.pixels, inWhole.pixels);
        if (differs.in1 != inParts.pixels.end()) {
            const auto pixel = (differs.in1 - inParts.pixels.begin()) / 4;
            ADD_FAILURE() << "at step " << step << ", the pixel at " << pixel % inWhole.width << ", "
                          << pixel / inWhole.width << " differs";
            return compared;
        }
    }
    // Slow motion is drawn at fewer pictures than steps, but it is drawn.
    EXPECT_GT(compared, steps / Node::CALM_STEPS / 2);
    return compared;
}

constexpr int STEPS = 300;

TEST(PartialDrawing, TheMovingCityLooksAsWhenDrawnWhole) {
    Driver game({.sample = true});
    game.login();
    game.tap("btn_dismiss");
    expectPartsAsWhole(game, STEPS);
}

TEST(PartialDrawing, TheWorldMapWithItsFleetsLooksAsWhenDrawnWhole) {
    Driver game({.sample = true});
    game.login();
    Command::returnToMap(MainView::World);
    game.settle();
    expectPartsAsWhole(game, STEPS);
    // And under a finger.
    const Vec2 from = UI_VSIZE().center();
    game.drag(from, from + Vec2(-120, 90), 0.5);
    expectPartsAsWhole(game, STEPS / 3);
}

TEST(PartialDrawing, TheGuidesArrowOverTheCampsPageLooksAsWhenDrawnWhole) {
    Driver game;
    guided::resumeAt(game, GuideSteps::CAMP.steps[0]);
    guided::playTo(game, GuideSteps::CAMP_BUILD);
    expectPartsAsWhole(game, STEPS);
}

TEST(PartialDrawing, AFightLooksAsWhenDrawnWhole) {
    Driver game({.sample = true});
    game.login();
    const StagedFight::Attack shot{1, {{11}, {12}}};
    StagedFight{.rounds = {std::vector(6, shot)}}.show(game);
    game.waitFor("fightScene");
    expectPartsAsWhole(game, STEPS);
}

// The fight that ended goes on behind it as slow motion, while the stars fill and the panel pops in at every step.
TEST(PartialDrawing, AResultOverTheFightThatEndedLooksAsWhenDrawnWhole) {
    Driver game({.sample = true});
    game.login();
    game.server().answer({Port::FIGHT_ENTER, 3}, {0, 0});
    const StagedFight::Attack shot{1, {{11}, {12}}};
    StagedFight{.rounds = {{shot}}, .stars = 3}.show(game);
    game.waitFor("fighterVictoryView", 30);
    expectPartsAsWhole(game, STEPS);
    EXPECT_LE(expectPartsAsWhole(game, STEPS), STEPS / Node::CALM_STEPS + 1);
}

} // namespace
} // namespace ironshoal
