/*
 * Checks the fight window with two kinds of fight. A StagedFight shows rounds and blows written
 * out in the test, which suits exact timings, odd logs and skips. fightBattle instead taps its way
 * into a campaign battle with troops staged on the server. Timings are taken from the sounds,
 * which listenToTheEnd collects frame by frame until the window goes. The claim for the award is
 * counted, answered, refused or cut off, to see what the client shows and books.
 */
#include "app/data/player/battleContainer.h"
#include "command/GuideManager.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/SceneExtend.h"
#include "framework/window/WindowManager.h"
#include "server/army/Campaign.h"
#include "support/ArmyStage.h"
#include "support/StagedFight.h"
#include "uiscript/scene/fight/baseFightSprite.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using enum FightActionType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const RequestMatch CLAIM{Port::FIGHT_ENTER, 3};
// The left side is numbered from 1 and the right side from RIGHT + 1: a blow on 11 lowers the
// first count on the right.
constexpr int RIGHT = StagedFight::RIGHT;
constexpr double FRAME = 1.0 / 60;

class FightScenario : public testing::Test {
protected:
    FightScenario() { game.login(); }

    /// Plays until the fight window has gone, and tells the seconds from now at which each sound played.
    std::map<std::string, std::vector<double>> listenToTheEnd() {
        std::map<std::string, std::vector<double>> heard;
        // Drops what has played so far, so that the list starts at zero seconds.
        game.takeSounds();
        double seconds = 0;
        // The clock holds only if waitUntil calls this once a frame. A sound is booked before the
        // clock moves on, so one heard in the first call stands at 0.
        game.waitUntil(
            [&] {
                for (const auto& path : game.takeSounds()) {
                    heard[path].push_back(seconds);
                }
                seconds += FRAME;
                return !game.has("fightScene");
            },
            60);
        // Not a sound, but the time at which the window had gone. It has exactly one value, so
        // callers may use front().
        heard["end"] = {seconds};
        return heard;
    }

    /// By taps, up to the fight window, in the first chapter. The battle has no stars beforehand.
    void fightBattle(int number, server::Tally troops) {
        // Battles count from 1 and the list from 0. A number outside the list throws here instead
        // of staging something else.
        battle = player.battleContainer().battleList.at(number - 1);
        // The client and the server each keep their own stars, so both records have to be cleared.
        battle->star = 0;
        arrangeOnServer(game,
                        [&](server::Context& context) { context.state<server::Campaign>().stars.erase(battle->sid); });
        stageTroops(game, std::move(troops));
        display::showWindow(windows::campaignScene);
        game.tap("chapter1");
        game.tap("battle" + std::to_string(number));
        game.tap("btn_maxFighting");
        game.tap("btn_sure");
        game.waitFor("fightScene");
    }

    Driver game{{.sample = true}};
    Player& player = Player::getInstance();
    // Empty until fightBattle sets it, so a test that stages its fight itself must not read it.
    Ref<battleInfo> battle;
};

TEST_F(FightScenario, EachAttackKeepsItsTimings) {
    struct Case {
        StagedFight::Attack attack;
        // Chooses the sounds to listen for: 3 stands for fire3 and hurt3.
        int series;
        /// From the start of the attack.
        std::vector<double> shots;
        // One entry for each hurt sound. A miss sounds as well, so the first case has three
        // entries for two hits and a miss.
        std::vector<double> hits;
        double duration;
    };
    // Fighter 3 shoots once at each of three targets, 0.7 seconds apart, and each hit follows its
    // shot by 1.1 seconds: 0 + 1.1, 0.7 + 1.1 and 1.4 + 1.1. Fighter 5, of the same series, fires
    // once and hits all three targets at 0.7.
    const std::vector<Case> cases{
        {{1, {{11}, {12}, {13, Miss}}}, 1, {0}, {0.8, 0.8, 0.8}, 2.3},
        {{1, {}}, 1, {0}, {}, 2.3},
        {{RIGHT + 2, {{2}}}, 2, {0}, {0.6}, 2.1},
        {{3, {{11}}}, 3, {0}, {0.5}, 2.2},
        {{RIGHT + 3, {{1}}}, 3, {0}, {0.7}, 2.2},
        {{3, {{11}, {12}, {14}}}, 3, {0, 0.7, 1.4}, {1.1, 1.8, 2.5}, 2.6},
        {{5, {{11}, {12}, {14}}}, 3, {0}, {0.7, 0.7, 0.7}, 2.2},
        // The sixth slot is empty, and gets its missile all the same.
        {{4, {{12}}}, 4, {0}, {1.7, 1.8, 1.9, 2.0, 2.1, 2.2}, 3.5},
    };
    for (const auto& [attack, series, shots, hits, duration] : cases) {
        SCOPED_TRACE(testing::Message() << "fighter " << attack.attacker << ", targets: " << attack.blows.size());
        StagedFight fight{.rounds = {{}, {attack}}, .replay = true};
        fight.right.back() = 0;
        fight.show(game);
        // The attack starts a second after the fight is shown. Listening begins two frames
        // earlier, so that the shot at 0 is not lost, and those frames stay well within the slack.
        game.advance(1 - 2 * FRAME);
        auto heard = listenToTheEnd();
        constexpr double SLACK = 0.1;
        EXPECT_THAT(heard[Command::getSound("fire" + std::to_string(series))], Pointwise(DoubleNear(SLACK), shots));
        EXPECT_THAT(heard[Command::getSound("hurt" + std::to_string(series))], Pointwise(DoubleNear(SLACK), hits));
        // The window goes half a second after the attack is over, at 2.3 + 0.5 = 2.8 in the first
        // case.
        EXPECT_NEAR(heard["end"].front(), duration + 0.5, SLACK);
    }
    EXPECT_TRUE(game.server().sent(CLAIM).empty()) << "a replay pays nothing";
}

TEST_F(FightScenario, HitsLowerTheCountsAndTheDeadShakeTheirCampAndGo) {
    // A fighter that has gone is no longer found, so the length of the list counts as much as its
    // numbers.
    const auto counts = [&] {
        std::vector<std::string> shown;
        for (const auto& fighter : game.findAll("fightRightSprite")) {
            shown.push_back(fighter->sharedAs<fighterSprite>()->getCountBadge().count->getString());
        }
        return shown;
    };
    const auto isShaking = [&](std::string_view layer, int index) { return game.findAll(layer)[index]->hasActions(); };
    // Damage of 150 takes the first count from 100 to 99, and another 9850, which makes 10000,
    // takes it to 0. The miss changes nothing, however large its 900.
    StagedFight{.right = {10001, 10001, 10001},
                .rounds = {{}, {{1, {{11, Hit, 150}, {12, Miss, 900}, {13, Kill, 99999}}}, {3, {{11, Kill, 9850}}}}},
                .won = false}
        .show(game);
    // The first hits land at 1 + 0.8 seconds, so they show by now.
    game.advance(2);
    EXPECT_EQ(game.textOf("label_round"), "Round 2 / 30");
    EXPECT_THAT(counts(), ElementsAre("99", "100", "0"));
    EXPECT_TRUE(isShaking("GroundBand", 0) && isShaking("CampLayer", 1));
    EXPECT_FALSE(isShaking("GroundBand", 1) || isShaking("CampLayer", 0));

    // A card, or a window that comes and goes, leaves the fight running.
    game.tap("fightLeftSprite");
    EXPECT_TRUE(game.has("mechaShowView"));
    display::showWindow(windows::campaignScene);
    WindowManager::getInstance().getRunningWindow()->executQuit();
    game.advance(2);
    // The laser fires after the first attack, at 1 + 2.3 seconds, and hits 0.5 later, at 3.8. Its
    // victim still stands with 0, while the third fighter, killed earlier, has gone.
    EXPECT_THAT(counts(), ElementsAre("0", "100"));
    EXPECT_FALSE(isShaking("CampLayer", 1)) << "a laser kills quietly";
}

TEST_F(FightScenario, TheSkipComesAfterFiveSecondsAndFinishesOnce) {
    const StagedFight::Attack shot{1, {{11}}};
    // Two attacks are over at 1 + 2 × 2.3 = 5.6 seconds, so the skip at 5.7 meets a fight that is
    // about to finish by itself. Twenty are cut off in the middle.
    for (const int attacks : {2, 20}) {
        game.server().answer(CLAIM, {0, 0});
        game.server().forgetSent();
        StagedFight{.rounds = {std::vector(attacks, shot)}}.show(game);
        game.advance(4.9);
        EXPECT_FALSE(game.has("btn_quickOver"));
        // With two attacks, this is the half second between the last and the finish.
        game.advance(0.8);
        game.tap("btn_quickOver");
        game.takeSounds();
        // Long enough for a further shot or a second claim to show, if the skip had left anything
        // running.
        game.advance(6);
        EXPECT_THAT(game.takeSounds(), testing::Not(testing::Contains(Command::getSound("fire1"))));
        EXPECT_EQ(game.server().sent(CLAIM).size(), 1U);
        game.tap("btn_go");
        EXPECT_EQ(game.topWindow(), "") << "a victory without an award has its way out";
    }
}

TEST_F(FightScenario, AVictoryBringsStarsAndItsAward) {
    fightBattle(1, {{10005, 100}});
    // Read while the fight still runs, so that the rise comes from the award.
    const int experience = player.exps();
    game.waitFor("fighterVictoryView", 30);
    game.advance(1.5);
    EXPECT_EQ(game.findAll("filledStar").size(), 3U);
    EXPECT_TRUE(game.shows("Experience") && game.shows("Coin"));
    EXPECT_FALSE(game.shows("##2084"));
    EXPECT_EQ(battle->star, 3);
    EXPECT_GT(player.exps(), experience);
    game.tap("btn_go");
    EXPECT_EQ(game.topWindow(), "battleScene");
}

TEST_F(FightScenario, ARefusedAwardIsNotShownAndAddsNoStars) {
    // Planned before the fight, since the claim goes out without a tap once the battle is won.
    game.server().refuse(CLAIM, static_cast<int>(server::Result::NotEarned));
    fightBattle(1, {{10005, 100}});
    game.waitFor("fighterVictoryView", 30);
    EXPECT_TRUE(game.shows("##50009"));
    // The same wait after which a paid victory shows its three stars, so their absence is not a
    // matter of looking too soon.
    game.advance(1.5);
    EXPECT_FALSE(game.has("filledStar") || game.has("universalPropControl"));
    EXPECT_TRUE(game.shows("##2084")) << "a line says that nothing was won";
    EXPECT_EQ(battle->star, 0);
    game.tap("btn_go");
    EXPECT_EQ(game.topWindow(), "battleScene");
}

TEST_F(FightScenario, AClaimThatIsLostWithTheConnectionIsMadeAgain) {
    // The first claim goes down with the link. The wait below is ten seconds longer than for a
    // plain victory, to leave room for the new connection.
    game.server().cutLinkAt(CLAIM);
    fightBattle(1, {{10005, 100}});
    game.waitFor("fighterVictoryView", 40);
    EXPECT_TRUE(game.shows("Experience"));
    game.tap("btn_go");
    EXPECT_FALSE(game.has("fightScene"));
}

TEST_F(FightScenario, ADefeatLeadsToTheRepairOfTheDamage) {
    fightBattle(16, {{10001, 1}});
    game.waitFor("fighterDefeatedView", 120);
    EXPECT_TRUE(game.server().sent(CLAIM).empty());
    EXPECT_EQ(battle->star, 0);
    game.tap("btn_repair");
    EXPECT_EQ(game.topWindow(), "armyScene");
    EXPECT_FALSE(game.has("fightScene"));
    game.tap("panel_moneyAll");
    // The test accepts the repair with or without a question first.
    if (game.has("pop_confirm")) {
        game.tap("pop_confirm");
    }
    arrangeOnServer(game, [](server::Context& context) {
        // The one unit that was sent out and lost is back at home.
        EXPECT_EQ(context.peek<server::Army>().home, (server::Tally{{10001, 1}}));
    });
}

TEST_F(FightScenario, AHostileLogIsPassedOver) {
    constexpr int NOBODY = 99;
    constexpr int MOST = std::numeric_limits<int>::max();
    // The log has attackers 0 and 99, who stand in neither camp, blows on nobody and attacks
    // without targets. Once 11 is killed, it also has an attack by 11 and one on it. Fighter 4's
    // salvo still has one real target, so it alone takes time: 1 second before it, 3.5 for it and
    // 0.5 to the finish.
    StagedFight{.left = {10001, 7, 10021, 10031, 0, 0, 10001, 10001},
                .right = {10001},
                .rounds = {{{0, {{11}}}, {NOBODY, {{11}}}, {2, {{11}}}, {7, {{11}}}, {1, {{NOBODY}}}, {3, {}}, {4, {}}},
                           {{4, {{NOBODY}, {11, Kill, MOST}}}, {11, {{1}}}, {1, {{11}}}}},
                .replay = true}
        .show(game);
    auto heard = listenToTheEnd();
    EXPECT_NEAR(heard["end"].front(), 1 + 3.5 + 0.5, 0.1) << "only the salvo makes sense";

    game.server().answer(CLAIM, {0, 0});
    // Two empty sides, 200 stars and 60 items must still bring up a victory window whose buttons
    // work.
    StagedFight{.left = {}, .right = {}, .damaged = true, .stars = 200, .items = std::vector(60, SidCount{18, 1})}.show(
        game);
    game.tap("fighterVictoryView/btn_repair");
    EXPECT_EQ(game.topWindow(), "armyScene");
}

TEST(GuideFight, EndsInTheMainSceneAtAnyStepAndADefeatLetsTheGuideGoOn) {
    Driver game;
    game.login();
    auto& guide = GuideManager::getInstance();
    for (const bool guided : {false, true}) {
        if (guided) {
            guide.setCurrentStep(GuideSteps::INTRO_FIGHT);
        }
        // An empty scene, so that the MainScene found below was brought by the end of the fight
        // and not left from before.
        display::replaceScene(create<SceneExtend>());
        game.settle();
        StagedFight{.won = false, .replay = true, .type = FightType::Guide}.show(game);
        game.advance(3.3);
        EXPECT_TRUE(game.has("fightScene"));
        game.advance(1);
        EXPECT_EQ(game.scene(), "MainScene");
        // The end of the fight moves the guide on to the camp only if it stood at the intro fight.
        EXPECT_EQ(guide.check(GuideSteps::CAMP), guided);
    }

    while (!guide.check(GuideSteps::VICTORY)) {
        ASSERT_TRUE(guide.finishStep(NextStep::Wait));
    }
    StagedFight{.won = false}.show(game);
    game.tap("btn_science");
    EXPECT_TRUE(guide.check(GuideSteps::MAP_SWITCH));
    EXPECT_EQ(game.topWindow(), "");
}

} // namespace
} // namespace ironshoal
