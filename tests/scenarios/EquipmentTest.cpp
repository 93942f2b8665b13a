/*
 * Plays the equipment windows by taps and compares what the client books with what the server
 * holds. The fixture logs in and grants diamonds. Most tests then stage a bag, which fixes the
 * piece ids that their expectations rely on, open a window and tap through it. TearDown compares
 * both sides once more, so client and server must also agree at the end of a test.
 */
#include "server/equipment/Equipment.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "command/windows/ArmyWindows.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/display.h"
#include "server/army/Strength.h"
#include "server/player/Assets.h"
#include "support/ArmyStage.h"
#include "uiscript/window/equipment/EquipKit.h"

#include <gtest/gtest.h>

#include <set>

namespace ironshoal {
namespace {

// The weapons of the gun series, by quality.
constexpr int WHITE = 1;
constexpr int GREEN = 2;
constexpr int PURPLE = 4;
constexpr int ORANGE = 5;
constexpr int WEAPON_SLOT = 1;

class EquipmentScenario : public testing::Test {
protected:
    // The grant alone covers the draws of the lottery test, 3888 + 200 diamonds.
    EquipmentScenario() {
        game.login();
        arrangeOnServer(game, [](server::Context& context) { grant(context, {.diamonds = 10000}); });
    }

    /// Nothing is worn, and the bag holds these, with the ids 1, 2 and so on.
    void stageBag(const std::vector<int>& sids) {
        arrangeOnServer(game, [&](server::Context& context) {
            context.state<server::Equipment>() = {};
            for (const int sid : sids) {
                addPiece(context, sid);
            }
            pushEquipment(context);
        });
    }

    BundleEquip& bag() const { return player.bundleEquip(); }

    // A set, so that the order in which either side keeps its pieces does not matter.
    std::set<int> bagIds() const {
        std::set<int> ids;
        for (const auto& piece : bag().getAllEquips()) {
            ids.insert(piece->id);
        }
        return ids;
    }

    // Returns once the award text has gone, so that the next tap cannot land on the award.
    void dismissAwards() {
        game.waitFor("##1176");
        game.advance(8);
        game.tapAt({320, 110});
        game.waitUntil([this] { return !game.has("##1176"); });
    }

    // The server's own reckoning, not the client's, so a rise after a tap shows that the server
    // has booked the change.
    int power() {
        int value = 0;
        arrangeOnServer(game, [&](server::Context& context) { value = powerOf(context); });
        return value;
    }

    /// The client books much by itself, and must come to the server's result.
    void TearDown() override {
        arrangeOnServer(game, [&](const server::Context& context) {
            std::set<int> ids;
            for (const server::Piece& piece : context.peek<server::Equipment>().spare) {
                ids.insert(piece.id);
            }
            // A worn piece is in neither set: the first test wears piece 5, which is then missing
            // from its bag ids.
            EXPECT_EQ(bagIds(), ids);
            EXPECT_NEAR(player.macheEquipBox().getAttributeValue(1, ADD_ATTACK), wornBonus(context, 1, ADD_ATTACK),
                        1e-9);
            for (const int item : {ITEM_ENHANCEMENT_MATERIAL, ITEM_EQUIP_CORE}) {
                EXPECT_EQ(player.bundle().getPropCount(item),
                          server::numberIn(context.peek<server::Bag>().items, item));
            }
        });
    }

    // A member, so it still runs when TearDown looks at both sides.
    Driver game{{.sample = true}};
    Player& player = Player::getInstance();
};

TEST_F(EquipmentScenario, TheBestIsWornFedAndLevelledUp) {
    // The ids follow this order: 1 and 2 are white, 3 and 4 green, 5 purple. Wearing the best
    // takes 5 out of the bag. The single checkbox and box_white then choose three pieces between
    // them, and feeding leaves 3 alone.
    stageBag({WHITE, WHITE, GREEN, GREEN, PURPLE});
    const int bare = power();
    game.tap("btn_icon_equip");
    game.tap("btn_best");
    const auto piece = player.macheEquipBox().getEquip(WEAPON_SLOT);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->sid, PURPLE);
    EXPECT_EQ(game.textOf("total0/label_value"), "+6%");
    EXPECT_GT(power(), bare);
    EXPECT_TRUE(game.has("FightValueView"));

    game.tap("equip_slot1");
    game.tap("btn_enhance");
    game.tap("checkbox", 1);
    game.tap("box_white");
    EXPECT_EQ(game.textOf("label_chosen"), display::trans(1373, 300));
    game.tap("btn_feed");
    EXPECT_EQ(bagIds(), std::set{3});
    game.advance(3);
    EXPECT_EQ(game.textOf("label_enhanced"), display::trans(1047, piece->enhancementLevel));
    // Experience that just fills a level may leave exps at 0, so a raised level counts as well.
    EXPECT_TRUE(piece->exps > 0 || piece->enhancementLevel > 0);

    game.tap("head/EquipItem");
    game.tap("btn_levelup");
    // Both prices are worked out before their tap, since they are read from the very piece that
    // the tap may change.
    const int coin = player.coin() - piece->getCost();
    game.tap("btn_attempt");
    EXPECT_EQ(player.coin(), coin);
    const int cores = player.bundle().getPropCount(ITEM_EQUIP_CORE) - piece->getCoreCost();
    game.tap("pay_cores/checkbox");
    game.tap("btn_attempt");
    EXPECT_EQ(player.bundle().getPropCount(ITEM_EQUIP_CORE), cores);
    EXPECT_EQ(piece->level, 2);
}

TEST_F(EquipmentScenario, TheChoiceStopsOnceItReachesTheTop) {
    // Piece 1 is the white one to be fed, and 2 to 30 are orange fodder of equal worth.
    std::vector sids(30, ORANGE);
    sids.front() = WHITE;
    stageBag(sids);
    const auto piece = bag().getEquipById(1);
    const int each = bag().getEquipById(2)->getTransExp();
    // Rounds up, as a part of a piece cannot be fed: if 1000 were missing and a piece gave 300,
    // this would be (1000 + 299) / 300 = 4.
    const int needed = (piece->getMaxlevelExp() + each - 1) / each;
    display::showWindow(windows::EquipEnhancementWindow, {piece});
    game.tap("box_all");
    EXPECT_TRUE(game.shows("##10130"));
    // This second tap clears the choice, so the feed after it sends no request. The third tap
    // below chooses again.
    game.tap("box_all");
    game.tap("btn_feed");
    EXPECT_TRUE(game.server().sent({Port::EQUIP_PORT, 5}).empty());

    game.tap("box_all");
    game.tap("btn_feed");
    // The piece that was fed stays in the bag and is among the 30, so the count falls by the
    // needed orange ones alone.
    EXPECT_EQ(bag().getLeng(), 30 - needed);
    game.advance(6);
    EXPECT_EQ(game.textOf("label_enhanced"), display::trans(1047, 5));
    // At the top level a further choice is turned down: a message comes up and the box does not
    // stay ticked.
    game.tap("checkbox");
    EXPECT_TRUE(game.shows("##10131"));
    EXPECT_FALSE(game.find<CheckBox>("checkbox")->isSelected());
}

TEST_F(EquipmentScenario, WearingSwapsRowsInPlaceAndARefusalClosesTheList) {
    stageBag({WHITE, GREEN});
    display::showWindow(windows::EquipmentWindow);
    // Turns away from the first page, so that wearing a piece has to bring its series back into
    // view.
    game.tap("btn_previous");
    game.advance(0.5);
    game.tap("btn_bag");
    game.tap("btn_details");
    game.tap("btn_wear");
    EXPECT_EQ(game.topWindow(), "EquipmentWindow");
    EXPECT_EQ(game.textOf("total0/label_value"), "+2%") << "turned to the piece's series";

    game.tap("btn_bag");
    game.tap("btn_details");
    game.tap("btn_wear");
    EXPECT_TRUE(game.shows("##10137"));
    game.tap("wearBtn", 0);
    // With two pieces in play, 2 in the bag means that the white piece 1 is now worn.
    EXPECT_EQ(bagIds(), std::set{2});
    EXPECT_EQ(game.textOf("wearBtn"), display::trans(1361));
    // The refusal must close the list and leave the window beneath it. A client that had booked
    // the swap all the same would fail in TearDown.
    game.server().refuse({Port::EQUIP_PORT, 2}, 5);
    game.tap("wearBtn", 0);
    EXPECT_EQ(game.topWindow(), "EquipmentWindow");
}

TEST_F(EquipmentScenario, AFullBagIsFlungThroughOnTenRows) {
    stageBag(std::vector(server::EQUIPMENT_BAG_CAPACITY, WHITE));
    display::showWindow(windows::EquipStorageWindow);
    game.advance(1);
    // Climbs from a row to the list that holds it, which is two parents up.
    const auto list = game.find("EquipStorageItem")->getParent()->getParent()->sharedAs<ListView>();
    const auto topId = [&] { return list->getItem(0)->sharedAs<EquipPanel>()->equip()->id; };
    // At the far end the ten rows hold the ids 191 to 200, so 191 is on top. The second pass
    // flings back to 1.
    for (const auto& [from, to, lastTop] : {std::tuple{250.0, 800.0, 191}, {800.0, 250.0, 1}}) {
        for (int fling = 0; fling < 30 && topId() != lastTop; ++fling) {
            game.drag({320, from}, {320, to}, 0.04);
            game.advance(0.3);
            // Ten rows serve the whole bag, so they are reused as the list rolls. After each fling
            // their ids must follow one another without a gap, which a row left with its old piece
            // would break.
            for (int id = topId(); const auto& row : list->getItems()) {
                ASSERT_EQ(row->sharedAs<EquipPanel>()->equip()->id, id++);
            }
        }
        EXPECT_EQ(topId(), lastTop);
        EXPECT_EQ(list->getItemCount(), 10);
    }
}

TEST_F(EquipmentScenario, TheButtonsFollowTheCardInFrontWhenAFreeDrawIsAnsweredLate) {
    stageBag({});
    display::showWindow(windows::EquipLotteryWindow);
    game.advance(1);
    game.tap("leftturnBtn");
    // Holds the answer back for a second, so the buttons have to be right after a reply that comes
    // well after the tap.
    game.server().delay({Port::EQUIP_PORT, 6}, 1);
    game.tap("lotteryBtn");
    dismissAwards();
    EXPECT_EQ(bag().getLeng(), 1);
    EXPECT_EQ(game.textOf("lotteryBtn"), display::trans(1350)) << "the third card is still free";

    const int diamonds = player.diamond();
    game.tap("superLotteryBtn");
    game.tap("pop_confirm");
    // One piece from the free draw and ten from this one.
    EXPECT_EQ(bag().getLeng(), 11);
    EXPECT_EQ(bag().getAllEquips().front()->quality, EQUIP_QUALITY_ORANGE);
    dismissAwards();
    // Turns to a card that offers no super draw.
    game.drag({200, 650}, {400, 650});
    game.advance(1);
    EXPECT_FALSE(game.has("superLotteryBtn"));
    game.tap("lotteryBtn");
    game.tap("pop_confirm");
    EXPECT_EQ(bag().getLeng(), 12);
    // The free draw is not in this sum, as it came before the diamonds were counted. The ten
    // pieces and the last single one cost 3888 + 200 together.
    EXPECT_EQ(player.diamond(), diamonds - 3888 - 200);
}

TEST_F(EquipmentScenario, ACopyIsWonAndItsCrystalsRaiseALine) {
    const auto crystals = [&] { return player.bundle().getPropCount(ITEM_ENHANCEMENT_MATERIAL); };
    const int before = crystals();
    display::showWindow(windows::UniverseLabWindow);
    game.tap("##1307");
    game.tap("fightBtn");
    game.tap("btn_maxFighting");
    game.tap("btn_sure");
    game.waitFor("btn_quickOver", 7);
    game.tap("btn_quickOver");
    game.tap("btn_go");
    game.waitFor("flag_bg");
    EXPECT_EQ(game.topWindow(), "UniverseLabWindow");
    EXPECT_EQ(crystals(), before + 5);

    // While the time label is up, a second fight does not open. Five diamonds take the label away.
    game.tap("fightBtn");
    EXPECT_EQ(game.topWindow(), "UniverseLabWindow");
    const int diamonds = player.diamond();
    game.tap("instantBtn");
    game.tap("pop_confirm");
    EXPECT_EQ(player.diamond(), diamonds - 5);
    EXPECT_FALSE(game.has("label_timeleft"));

    // Measured after the fight, so that whatever the fight changed stays out of the comparison.
    const int weaker = power();
    game.tap("##1306");
    game.tap("line2/IconControl");
    game.tap("btn_raise");
    // The raise takes 21 crystals, so the sample player needs at least 16 beforehand: 16 + 5 - 21
    // = 0. The purchase then adds 5.
    EXPECT_EQ(crystals(), before + 5 - 21);
    game.tap("btn_buy");
    game.tap("pop_confirm");
    EXPECT_EQ(crystals(), before + 5 - 21 + 5);
    game.tap("btn_cancel");
    EXPECT_EQ(game.textOf("line2/label_level"), "7/20");
    EXPECT_GT(power(), weaker);
}

} // namespace
} // namespace ironshoal
