/*
 * Plays purchases through the game's own windows, by tapping named controls, and compares the
 * player's goods and diamonds before and after. Most expectations are differences from a balance
 * read earlier in the same test, so the order of reading, arranging and tapping matters. Two of
 * the recharge tests put a scripted store behind the cashier, which answers a charge at once or
 * keeps its callback for the test to finish later.
 */
#include "app/data/bundle/BundleList.h"
#include "command/windows/ActivityWindows.h"
#include "framework/Format.h"
#include "platform/Cashier.h"
#include "server/player/Assets.h"
#include "support/ActivityPlay.h"
#include "support/ShopStage.h"
#include "uiscript/control/exclamationExtend.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

Player& player() {
    return Player::getInstance();
}

int owned(int item) {
    return player().bundle().getPropCount(item);
}

/// Answers as it is told to, or holds the payment open.
struct ScriptedStore : AppStore {
    // Handed over as it stands when products are asked for; with no value set, the listener
    // receives an empty optional.
    std::optional<std::string> list;
    // With a value, a charge is answered inside the call itself; without one, the payment waits in
    // `open`. It is read at the moment of the charge, so a later change does not answer a payment
    // already held.
    std::optional<PayResult> result;
    // Holds one payment at most: a second unanswered charge overwrites the first.
    Payment open;

    void listProducts(ProductList listed) override { listed(list); }
    void charge(int, Payment charged) override {
        if (result) {
            charged(*result);
        } else {
            open = charged;
        }
    }
};

// The cashier takes ownership, so the returned reference is good for as long as it keeps this
// store. It has to be taken before the move, after which `store` may no longer be dereferenced.
ScriptedStore& useScriptedStore() {
    auto store = std::make_unique<ScriptedStore>();
    ScriptedStore& kept = *store;
    Cashier::getInstance().setStore(std::move(store));
    return kept;
}

TEST(Shop, AnItemIsBoughtAtItsDiscountAndTheLastOneShowsItsOwnContents) {
    Driver game({.sample = true});
    loginDuring(game, DISCOUNT_ACTIVITY);
    arrangeOnServer(game, [](server::Context& context) {
        // Takes away whatever the sample holds of item 14, so that the count of 1 after the
        // purchase stands for the bought one alone.
        server::pay(context, {.items = {{14, owned(14)}}});
        server::grant(context, {.items = {{15, 1}}});
    });
    const std::string crate = propInfo(14).getName();
    const int diamonds = player().diamond();
    game.tap("btn_icon_shop");
    game.tap("second_2");
    game.tapBeside(crate, "btn_buy");
    game.tap("pop_confirm");
    EXPECT_EQ(diamonds - player().diamond(), 19);
    EXPECT_EQ(owned(14), 1);

    game.tap("button_page_1");
    game.tap("propBagPanel/second_2");
    // Counted while the last crate is still there. Using it removes its row, and the window that
    // opens must still describe the crate, not the item that moves up into its place.
    const auto rows = game.findAll("propBagItem").size();
    game.tapBeside(crate, "btn_use");
    EXPECT_EQ(game.findAll("propBagItem").size(), rows - 1);
    EXPECT_EQ(game.textOf("MUIAlter/label_count"), "20k") << "the next row's item gives ten times as much";
}

TEST(Recharge, APackBringsItsDiamondsAVipLevelAndTheFirstGifts) {
    Driver game;
    loginDuring(game, FIRST_CHARGE_ACTIVITY);
    const int diamonds = player().diamond();
    openActivity(game, ActivityName::FirstPurchase);
    EXPECT_EQ(game.topWindow(), "rachargeWindow");
    EXPECT_TRUE(game.has("panel_first"));
    game.tap("btn_lookVip");
    EXPECT_EQ(game.textOf("label_viplevel"), "VIP 0");
    game.tap("btn_buy");
    game.tapBeside("160 Diamonds", "btn_buy");
    EXPECT_TRUE(game.shows("##2342"));
    EXPECT_EQ(player().diamond() - diamonds, 160);
    EXPECT_EQ(owned(15002), 1);
    EXPECT_FALSE(game.has("panel_first") || game.has("badge_first"));

    game.tap("btn_lookVip");
    game.advance(1);
    EXPECT_EQ(game.textOf("label_viplevel"), "VIP 1");
    EXPECT_EQ(game.textOf("VipWindow/label_progress"), "110/456");
    // The label follows the page in view, not the player's own level, which is still 1 here.
    game.drag("page_view", {-400, 0});
    game.advance(1);
    EXPECT_EQ(game.textOf("label_viplevel"), "VIP 2");
}

TEST(Recharge, StorePricesReplaceOursOnlyWhereTheyAreWhole) {
    Driver game({.sample = true});
    game.login();
    // Read in threes of number, currency and price, entries 99, 1 and 2 are complete, the last
    // with an empty currency. Entry 3 has a word for a price and entry 4 ends before its price, so
    // two of our own prices must remain.
    useScriptedStore().list = "99,$,6.00,1,$,6.00,2,,0.99,3,$,free,4,$";
    display::showWindow(windows::rachargeWindow);
    game.settle();
    for (const char* price : {"$6.00", "$6", "0.99  7% extra"}) {
        EXPECT_TRUE(game.has(price)) << price;
    }
    EXPECT_TRUE(game.shows("¥ 50 ") && game.shows("¥ 98 "));
}

TEST(Recharge, OnlyAPaymentThatGoesThroughIsDeliveredHoweverLate) {
    Driver game({.sample = true});
    game.login();
    const int diamonds = player().diamond();
    ScriptedStore& store = useScriptedStore();
    display::showWindow(windows::rachargeWindow);
    // The first element names std::pair so that the list's type can be deduced; the second is
    // converted to it.
    for (const auto& [result, toast] : {std::pair{PayResult::Failed, "##2044"}, {PayResult::Cancelled, "##2270"}}) {
        store.result = result;
        game.tapBeside("8,400 Diamonds", "btn_buy");
        EXPECT_TRUE(game.shows(toast));
        game.advance(5);
    }
    // A failed or cancelled payment yields no receipt, so the server must not have heard of
    // either.
    EXPECT_TRUE(game.server().sent({Port::CHARGE}).empty());

    // The store hangs past the overlay's time-out, and then the link is lost under the receipt.
    store.result.reset();
    game.tapBeside("8,400 Diamonds", "btn_buy");
    game.advance(25);
    game.server().drop({Port::CHARGE});
    // Releases the held payment. The receipt goes out and is dropped on the way, so the balance
    // has not moved yet.
    store.open(PayResult::Paid);
    game.settle();
    EXPECT_EQ(player().diamond(), diamonds);
    // The first start delivers the receipt that was lost. The second shows that it is not
    // delivered again: the balance stays at 8400 more and does not reach 16800 more.
    for (int start = 0; start < 2; ++start) {
        game.restart();
        game.login();
        game.settle();
        EXPECT_EQ(player().diamond(), diamonds + 8400);
    }
}

TEST(DailyAwards, SigningInOnTwoDaysPaysForATreasureAndTheCardPaysDaily) {
    Driver game;
    game.login();
    game.tap("main_dailysign_btn");
    game.tapBeside("Day 1", "btn_sign");
    EXPECT_TRUE(game.has("stamp"));
    EXPECT_FALSE(exclamationExtend::getExclamationStatus(*game.find("button_page_2")));

    game.skip(server::DAY);
    game.restart();
    game.login();
    game.tap("main_dailysign_btn");
    game.tapBeside("Day 2", "btn_sign");
    EXPECT_EQ(owned(ITEM_LUCKY_COIN), 2);
    EXPECT_EQ(owned(ITEM_ENHANCEMENT_MATERIAL), 1);

    game.tap("pop_confirm");
    // Read before the card is bought, so the gain of 100 covers the purchase and its first daily
    // payment together.
    const int diamonds = player().diamond();
    game.tap("btn_cofirm");
    game.tap("rachargeMonthlyItem/btn_buy");
    game.tap("btn_close");
    game.tap("btn_cofirm");
    EXPECT_TRUE(game.shows("##1221"));
    EXPECT_EQ(player().diamond(), diamonds + 100);

    game.tap("button_page_1");
    game.tap("treasure_4");
    // Signing in brought two coins, so 1 means that the treasure took one.
    EXPECT_EQ(game.textOf("label_luckcoin"), "1");
    game.tap("pop_confirm");
    game.tap("##616008");
    game.tap("pop_confirm");
    // The label holds a formatted number, hence the same formatting here. With 100 gained and 120
    // spent, it stands 20 below the first reading.
    EXPECT_EQ(game.textOf("label_diamond"), thousandsFormat(diamonds + 100 - 120));
}

} // namespace
} // namespace ironshoal
