/*
 * These tests raise popups, cards and floating messages, mostly by calling TipsManager directly,
 * and then press their buttons through the Driver. Results are read from the shown text, from
 * counters and lists filled by callbacks, or from the client's Player. Timing matters for the
 * messages that fly in or fade, so those tests advance the game by set amounts between their
 * checks.
 */
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "server/player/Assets.h"
#include "support/ArmyStage.h"
#include "support/Driver.h"
#include "support/SampleRecords.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/view/TipsManager.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;

// The game member is built before the constructor body runs, so login already has a Driver, and
// each test starts with a logged-in player.
struct Tips : testing::Test {
    Tips() { game.login(); }

    // Gives the reward on the server and not in the client's own data, so the client has to learn
    // of it as it would in play.
    void grant(const server::Assets& reward) {
        arrangeOnServer(game, [&](server::Context& context) { server::grant(context, reward); });
    }

    Driver game;
};

TEST_F(Tips, ASpendIsConfirmedUntilThePlayerAsksNotToBeAsked) {
    int spends = 0;
    // The callback just counts and takes no diamonds, so balance stays the true balance for the
    // whole test.
    const auto spend = [&](int cost) { TipsManager::diamondTip(cost, handler(&game, [&] { ++spends; })); };
    const int balance = Player::getInstance().diamond();

    // The cost equals the whole balance, which is the largest sum that still counts as affordable.
    spend(balance);
    game.tap("pop_cancel");
    spend(balance);
    game.tap("pop_confirm");
    EXPECT_EQ(spends, 1);

    // The confirmed tip brings the count to 2. The next spend runs its callback at once, with no
    // popup, and makes it 3.
    spend(balance);
    game.tap("pop_checkbox");
    game.tap("pop_confirm");
    spend(balance);
    EXPECT_EQ(spends, 3);
    EXPECT_FALSE(game.has("MUIAlter"));

    // Asking not to be asked does not silence a shortfall. At balance + 7 the message appears, and
    // confirming it leaves the count at 3.
    spend(balance + 7);
    game.settle();
    EXPECT_TRUE(game.shows("you are 7 short"));
    game.tap("pop_confirm");
    EXPECT_EQ(spends, 3);
}

TEST(FrenchTips, AShortfallGroupsItsAmountsTheFrenchWay) {
    Driver game({.edition = Edition::French});
    game.login();
    // Relies on the fresh account holding fewer than a million diamonds, as otherwise there would
    // be no shortfall to show.
    TipsManager::diamondTip(1'000'000);
    game.settle();
    EXPECT_TRUE(game.shows("Il faut 1\u202F000\u202F000 diamants"));
}

TEST(EditionTips, CardsAndReceivedThingsGroupTheirAmounts) {
    struct Case {
        Edition edition;
        std::vector<std::string> shown;
    };
    // The last text of each case belongs to the award of 25,000 and the first two to the sample
    // base's card. The French ones need U+202F between the groups.
    const Case cases[] = {
        {Edition::English, {"184,350", "1,240", "X25,000"}},
        {Edition::French, {"184\u202F350", "1\u202F240", "X25\u202F000"}},
    };
    for (const auto& [edition, shown] : cases) {
        SCOPED_TRACE(editionCode(edition));
        Driver game({.edition = edition});
        game.login();
        TipsManager::peekNpc(sampleBase());
        TipsManager::showAwardTips({std::make_shared<propInfo>(ITEM_COIN, 25'000)});
        game.advance(2);
        for (const std::string& text : shown) {
            EXPECT_TRUE(game.shows(text)) << text;
        }
    }
}

TEST_F(Tips, EnergyIsBoughtUpToTheDailyLimit) {
    grant({.diamonds = 1000});
    const auto& player = Player::getInstance();
    for (int purchase = 0; purchase < player.getMaxGingerBuyCount(); ++purchase) {
        const int energy = player.ginger();
        // Cost and energy are read anew for each purchase, so the check still holds if the price
        // changes from one to the next. The 1000 diamonds granted above have to cover the whole
        // loop.
        const int left = player.diamond() - player.getBuyGingerCost();
        TipsManager::gingerBuyTips();
        game.tap("pop_confirm");
        EXPECT_GT(player.ginger(), energy);
        EXPECT_EQ(player.diamond(), left);
    }
    TipsManager::gingerBuyTips();
    game.settle();
    EXPECT_TRUE(game.shows("you have reached it"));
}

TEST_F(Tips, ReceivedThingsFlyInAndTheLastRowIsCentred) {
    AwardList items;
    // The zero must be left out, so four things fly in. They come one after another: after one
    // second X2 is there and X5 is not.
    for (const int count : {1, 2, 3, 0, 5}) {
        items.push_back(std::make_shared<propInfo>(ITEM_LUCKY_COIN, count));
    }
    announceAwards(items);
    game.advance(1);
    EXPECT_TRUE(game.has("X2"));
    EXPECT_FALSE(game.has("X5"));
    game.advance(2);
    EXPECT_TRUE(game.has("X5"));
    EXPECT_FALSE(game.has("X0"));
    // X5 can be centred at x = 320 only if it stands alone in its row, because the last of several
    // in a centred row would lie to the right.
    EXPECT_NEAR(game.findAll("PropControl").back()->getWorldBox().center().x, 320, 1);
}

TEST_F(Tips, AnEquipmentCardWithholdsItsModesActionAndALockedSlot) {
    constexpr int PIECE_OF_A_LATE_SLOT = 120;
    std::vector<EquipAction> actions;
    const auto open = [&] {
        TipsManager::equipTips(samplePiece(PIECE_OF_A_LATE_SLOT),
                               handler(&game, [&](EquipAction action) { actions.push_back(action); }),
                               EquipCardMode::NoEnhance);
    };
    open();
    game.tap("btn_wear");
    EXPECT_TRUE(game.shows("This slot opens"));
    open();
    // NoEnhance leaves the button on the card but makes it deaf to touches.
    EXPECT_FALSE(game.find("btn_enhance")->isTouchEnabled());
    game.tap("btn_levelup");
    // A single entry proves that btn_wear, pressed on the first card, showed its message without
    // passing an action to the callback.
    EXPECT_THAT(actions, ElementsAre(EquipAction::LevelUp));
}

TEST_F(Tips, ACardShowsAnotherPlayersNameAndPortraitHarmlessly) {
    const auto base = sampleBase();
    // The name holds an image tag and a ## code, either of which would vanish or turn into
    // something else if the text were interpreted. The form has to show it letter by letter.
    base->name = "<img src='x.png'/>##1037";
    base->icon = "../icon/item_exp_icon";
    // An icon that is a path and not a portrait id falls back to the portrait of 10001.
    EXPECT_EQ(portraitPath(base->icon), portraitPath("10001"));
    TipsManager::peekNpc(base);
    game.tap("btn_bookmark");
    EXPECT_THAT(game.textOf("MUIAlter/BookmarkForm"), testing::HasSubstr(base->name));
}

TEST_F(Tips, ANewFightValueIsAnnouncedOnceAndNotAtLogin) {
    game.advance(0.5);
    EXPECT_FALSE(game.has("FightValueView"));
    // Two kinds of mecha arrive in one grant, and they have to cause one announcement between
    // them, not two.
    grant({.mechas = {{10005, 3}, {10015, 3}}});
    game.advance(0.3);
    EXPECT_EQ(game.findAll("FightValueView").size(), 1);
    game.advance(2.5);
    EXPECT_FALSE(game.has("FightValueView"));
}

} // namespace
} // namespace ironshoal
