/*
 * Plays the army window in its several uses (defence, repairs, marches, fleets) and the campaign
 * up to a fought battle. The fixture logs in on the sample data; tests then stage troops or fleets
 * on the server, open a window and compare labels, the server's records or the exact bytes sent.
 * Requests for the map are given canned answers, so those tests judge what the client sends and
 * not how the server would rule. Two tests run outside the fixture because they need a plain
 * Driver.
 */
#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/copy/UniverseCopyBox.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "command/GuideManager.h"
#include "command/fightManager.h"
#include "command/windows/ArmyWindows.h"
#include "command/windows/CombatWindows.h"
#include "engine/Button.h"
#include "framework/mComponent/MUILoading.h"
#include "server/buffs/Buffs.h"
#include "server/player/Assets.h"
#include "server/player/Energy.h"
#include "support/ArmyStage.h"
#include "support/WireFixture.h"
#include "uiscript/control/MachineShowItem.h"
#include "uiscript/control/army/macheImage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ranges>
#include <sstream>

namespace ironshoal {
namespace {

using server::Leg;

// In hexadecimal 10002 is 2712, the form in which it appears in the march request further down.
constexpr int TERN = 10002;
constexpr int HERMIT = 10012;

class ArmyScenario : public testing::Test {
protected:
    ArmyScenario() { game.login(); }

    void open(const ArmyArguments& arguments = {}) {
        display::showWindow(windows::armyScene, arguments);
        game.settle();
    }

    // Goes through the map by tapping, so the chapter and battle must already be within the
    // player's reach.
    void openBattle(int chapter, int battle) {
        display::showWindow(windows::campaignScene);
        game.tap("chapter" + std::to_string(chapter));
        game.tap("battle" + std::to_string(battle));
    }

    Driver game{{.sample = true}};
    Player& player = Player::getInstance();
};

TEST_F(ArmyScenario, ThePickerOffersWhatTheOtherSlotsLeaveAndTheDefenceIsSaved) {
    const int limit = player.troopsCount();
    stageTroops(game, {{TERN, limit + 30}, {HERMIT, 10}});
    open();
    game.tap("btn_sure");
    EXPECT_TRUE(game.shows("##2044")) << "the old plan needs mechas that are gone";

    // The kind in this slot is no longer among the candidates.
    game.tap("slot0");
    EXPECT_EQ(game.textOf("armyTeamItem/nameLabel"), "Tern");
    game.tap("MachineChooiseTip/btn_cancel");
    // Clears the remaining slots so that the whole stock is free to be handed out again.
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        game.tap("slot" + std::to_string(slot) + "/btn_delete");
    }

    game.tap("slot0");
    game.tap("MachineChooiseTip/Tern");
    EXPECT_EQ(game.textOf("MachineChooiseTip/label_count"), std::to_string(limit));
    // The first tap selects the kind and shows its count; the second, on the selected kind, puts
    // it in the slot and closes the picker.
    game.tap("MachineChooiseTip/Tern");
    game.tap("slot1");
    game.tap("MachineChooiseTip/btn_sure");
    game.tap("slot5");
    // Slot 0 took as many Terns as it can hold, which leaves 30 Terns and 10 Hermits. Slot 1 took
    // the Hermits, so one kind is left to offer here.
    EXPECT_EQ(game.findAll("armyTeamItem").size(), 1U);
    game.tap("MachineChooiseTip/btn_sure");
    EXPECT_EQ(game.textOf("slot5"), "Tern 30");

    game.tap("btn_sure");
    EXPECT_TRUE(game.shows("##2043"));
    const auto defence = peekOnServer<server::Army>(game).defence;
    // Adds up the mechas per kind over the slots, so the two stacks of Terns count as one figure
    // of limit + 30.
    EXPECT_EQ(mechasIn(defence), (server::Tally{{TERN, limit + 30}, {HERMIT, 10}}));
    EXPECT_EQ(defence.back().slot, 5);
}

TEST(MechaPortrait, EveryModelStaysWithinItsFrame) {
    Driver game;
    for (const MechaRow& mecha : gameTables().mecha_config.rows()) {
        // Walks the configuration table, so a mecha added there is checked without touching this
        // test.
        const auto portrait = create<macheImage>(mecha.sid);
        const Size frame = portrait->getChildren().at(0)->getBoundingBox().size();
        const float scale = portrait->getChildren().at(1)->getScale();
        const auto outline = readOutline(mecha.sid);
        // Besides reporting a missing outline, this guards minmax below, which must not be given
        // an empty range.
        ASSERT_FALSE(outline.empty()) << mecha.sid;
        const auto [left, right] = std::ranges::minmax(outline | std::views::transform(&Vec2::x));
        const auto [bottom, top] = std::ranges::minmax(outline | std::views::transform(&Vec2::y));
        // The outline is in the model's own units, so its extent is multiplied by the scale the
        // portrait gave the model before it is held against the frame.
        EXPECT_LE((right - left) * scale, frame.w) << mecha.sid;
        EXPECT_LE((top - bottom) * scale, frame.h) << mecha.sid;
    }
}

TEST_F(ArmyScenario, RepairsCostWhatTheyShowAndClearTheMark) {
    // The second list holds the damaged mechas: 11, 6 and 6 of three kinds.
    stageTroops(game, {{TERN, 500}}, {{TERN, 11}, {HERMIT, 6}, {10022, 6}});
    const auto diamonds = peekOnServer<server::Purse>(game).diamonds;
    open({ArmyArguments::Repair});
    EXPECT_EQ(game.textOf("label_goldCount"), "5");
    const auto repairsAll = [&] {
        return std::pair{game.find<Button>("panel_moneyAll")->isBright(),
                         game.find<Button>("panel_glodAll")->isBright()};
    };
    EXPECT_EQ(repairsAll(), std::pair(true, true));

    game.tapBeside("Tern", "btn_diamonds");
    game.tap("pop_confirm");
    // Of the 5 shown for the three kinds together, the Terns' row takes 3. The 11 repaired ones
    // join the 500 at home, which makes 511.
    EXPECT_EQ(peekOnServer<server::Purse>(game).diamonds, diamonds - 3);
    EXPECT_EQ(player.island().getMachaCountBySid(TERN), 511);
    EXPECT_EQ(game.findAll("armyRepairItem").size(), 2U);

    const auto coin = peekOnServer<server::Purse>(game).resources.coin;
    game.tap("panel_moneyAll");
    // Six mechas at 88 and six at 96 come to 1104 coins.
    EXPECT_NEAR(coin - peekOnServer<server::Purse>(game).resources.coin, 6 * 88 + 6 * 96, 20)
        << "the base keeps minting";
    EXPECT_TRUE(game.has("label_prompt"));
    EXPECT_EQ(repairsAll(), std::pair(false, false))
        << "with nothing to repair, neither total looks as if it would act";
    game.tap("panel_glodAll");
    // The two requests are the Terns' repair and the repair for coin. A tap on the dimmed panel
    // must not send a third.
    EXPECT_EQ(game.server().sent({Port::REPAIR}).size(), 2U);
}

TEST_F(ArmyScenario, AMarchNeedsAFreeFleetAndAsksBeforeItEndsTheShield) {
    const auto target = std::make_shared<MapNode>();
    target->type = MAPNODE_PLAYER;
    stageTroops(game, {{TERN, 7}});
    // Puts as many fleets on the way as the player may have, so none is free when the march is
    // tapped.
    stageFleets(game, std::vector(player.getMaxFightCount(), Leg::Outward));
    open({.data = target});
    game.tap("btn_maxfight");
    EXPECT_TRUE(game.shows("3.5k"));
    game.tap("btn_attick");
    EXPECT_TRUE(game.shows("##2434"));

    arrangeOnServer(game, [](server::Context& context) { startBuff(context, BUFF_PEACE_SHIELD, 600); });
    // Prepared before the tap, since it answers the march request itself.
    game.server().answer({Port::MAPFIGHT_PORT, 1}, hex("0000"));
    game.tap("btn_attick");
    game.tap("pop_confirm");
    const auto sent = game.server().sent({Port::MAPFIGHT_PORT});
    ASSERT_EQ(sent.size(), 1U);
    // 2712 is the Tern and 0007 the seven that were staged.
    EXPECT_EQ(sent[0].bytes(), hex("01 0000 0000 01 2712 0007 00"));
    EXPECT_TRUE(game.shows("(1, 1)"));
    EXPECT_EQ(game.topWindow(), "");
}

TEST_F(ArmyScenario, TheMarchLimitAddsUpToWhatTheStrongestStacksHold) {
    const int limit = player.troopsCount();
    ASSERT_GT(player.mailitaryRankLevelData().row.leadTroops, 0) << "the sample's rank adds to every stack";
    // The stock exceeds the limit by 30, so it is the limit and not a lack of mechas that caps the
    // stack.
    stageTroops(game, {{TERN, limit + 30}});
    open({.data = std::make_shared<MapNode>()});

    // "Mechas per slot: 90 + 50 + 18": the figures, summed.
    std::istringstream line(game.textOf("head/label_maxcount"));
    int shown = 0;
    for (std::string word; line >> word;) {
        // Words are told apart by their first character, so "slot:" and "+" are passed over and
        // the example gives 158.
        if (std::isdigit(static_cast<unsigned char>(word.front()))) {
            shown += std::stoi(word);
        }
    }
    // str() returns the whole text even after it has been read through, so a failure prints the
    // full label.
    EXPECT_EQ(shown, limit) << line.str();
    game.tap("btn_maxfight");
    EXPECT_EQ(game.textOf("slot0"), "Tern " + std::to_string(limit));
}

TEST_F(ArmyScenario, FleetRowsCountDownAndAskForTheWayHome) {
    stageFleets(game, {Leg::Outward, Leg::Gathering});
    open({ArmyArguments::Fleets});
    const std::string before = game.textOf("timeLabel");
    game.advance(2);
    EXPECT_NE(game.textOf("timeLabel"), before);

    // Both answers are set before the taps, so the two orders succeed without the server judging
    // them.
    game.server().answer({Port::MAPFIGHT_PORT, 2}, hex("0000"));
    game.server().answer({Port::MAPFIGHT_PORT, 3}, hex("0000"));
    game.tap("btn_speed");
    // A push rebuilds the rows while the question is open.
    stageTroops(game, peekOnServer<server::Army>(game).home);
    game.tap("pop_confirm");
    game.tap("btn_recall");
    const auto sent = game.server().sent({Port::MAPFIGHT_PORT});
    ASSERT_EQ(sent.size(), 2U);
    // The first byte repeats the request number given to answer(), and the second tells the two
    // staged fleets apart.
    EXPECT_EQ(sent[0].bytes(), hex("02 01"));
    EXPECT_EQ(sent[1].bytes(), hex("03 02"));

    stageFleets(game, {});
    EXPECT_FALSE(game.has("armyTaskItem"));
}

TEST_F(ArmyScenario, OnlyChaptersAndBattlesThatWereReachedOpen) {
    display::showWindow(windows::campaignScene);
    game.tap("chapter6");
    EXPECT_TRUE(game.shows("##2369"));
    game.tap("chapter4");
    // Chapter 4 lies wholly behind the player, so nothing in it is locked. Chapter 5 is the
    // frontier: battle 10 is the next to fight, 11 is shut and there is no way on to chapter 6.
    EXPECT_FALSE(game.has("battleItem/lock"));
    game.tap("btn_next");
    EXPECT_TRUE(game.shows("Chapter 5"));
    EXPECT_TRUE(game.has("battle10/select"));
    EXPECT_FALSE(game.find("battle11")->isTouchEnabled());
    EXPECT_FALSE(game.find("btn_next")->isTouchEnabled());

    // Energy is taken away after the chapter is on screen, so the tap on an open battle must be
    // stopped by the lack of energy alone.
    arrangeOnServer(game, [](server::Context& context) { setEnergy(context, 0); });
    game.tap("battle10");
    EXPECT_TRUE(game.shows("##2318"));
    EXPECT_EQ(game.topWindow(), "battleScene");
}

TEST_F(ArmyScenario, ARefusedBattleLeavesTheChoiceAndRemembersTheFormation) {
    const int limit = player.troopsCount();
    stageTroops(game, {{TERN, 3 * limit}});
    openBattle(5, 10);
    game.tap("btn_sure");
    EXPECT_TRUE(game.shows("##10108"));

    // The refusal code is added to 50000 to find the message, so 26 shows ##50026.
    game.server().refuse({Port::FIGHT_PORT, 1}, 26);
    game.tap("btn_maxFighting");
    game.tap("btn_sure");
    game.waitUntil([&] { return game.shows("##50026"); });
    EXPECT_EQ(game.topWindow(), "battleScene");
    // A refusal must also take the loading cover down, or the player couldn't choose again.
    EXPECT_FALSE(MUILoading::isUp());

    // The formation was filled from 3 * limit mechas. With limit + 15 left, it is filled again in
    // order: a full first slot, 15 in the second and nothing in the third.
    stageTroops(game, {{TERN, limit + 15}});
    game.tap("battle10");
    EXPECT_EQ(game.textOf("slot0/label_count"), std::to_string(limit));
    EXPECT_EQ(game.textOf("slot1/label_count"), "15");
    EXPECT_FALSE(game.has("slot2/label_count"));
}

TEST_F(ArmyScenario, OnlyAWatchedCopyFightAnnouncesItsEnd) {
    // A listener on the stack that counts how often the end of a copy fight is announced. It has
    // to live through the whole test, since the handler writes to it.
    struct : Owner, IEventListener {
        int heard = 0;
    } page;
    page.addEvent(COMMAND_UNIVERSECOPIES_FIGHT_OVER, handler(&page, [&page] { ++page.heard; }));

    open({.data = UniverseCopyBox::getInstance().getAllCopies().front()});
    game.tap("btn_maxFighting");
    // A fight that is refused never starts, so the window stays and nothing may be announced. The
    // next tap uses up no refusal and goes through.
    game.server().refuse({Port::FIGHT_PORT, 2}, 6);
    game.tap("btn_sure");
    EXPECT_EQ(game.topWindow(), "armyScene");

    game.tap("btn_sure");
    game.waitFor("fightScene");
    fightManager::fightOver();
    game.settle();
    EXPECT_EQ(game.topWindow(), "");
    // No watched fight is left to end here, so this call must stay silent. The count of 1 covers
    // the refused attempt, the real end and this one.
    fightManager::fightOver();
    game.settle();
    EXPECT_EQ(page.heard, 1);
}

TEST(ArmyGuide, LeadsANewCommanderToTheFirstStars) {
    Driver game;
    game.login();
    display::enterScene(scenes::MainScene);
    game.settle();
    auto& guide = GuideManager::getInstance();
    // The step is set before the campaign window opens, so that the guide is already waiting for a
    // chapter when the window appears.
    guide.setCurrentStep(GuideSteps::CHAPTER);
    display::showWindow(windows::campaignScene);
    // Pairs each step with the widget it points to, in the order the guide takes them. Tapping the
    // target moves the guide on, so leaving one out would fail the check for the next.
    for (const auto& [step, target] : {std::pair{GuideSteps::CHAPTER, "chapter1"},
                                       {GuideSteps::BATTLE, "battle1"},
                                       {GuideSteps::MAX_FIGHTING, "btn_maxFighting"},
                                       {GuideSteps::START_BATTLE, "btn_sure"}}) {
        // The overlay has to be up before the step is checked, since it appears again for each
        // target.
        game.waitFor("GuideUtils");
        ASSERT_TRUE(guide.check(step)) << target;
        game.tap(target);
    }
    game.waitFor("fighterVictoryView", 30);
    game.tap("btn_go");
    // The new commander had no stars before, so the total is what this one battle earned.
    EXPECT_EQ(Player::getInstance().battleContainer().getStarCount(), 3);
}

} // namespace
} // namespace ironshoal
