/*
 * Fills a list with numbered rows in pages of ten and checks what a tap on its button adds, and
 * what it leaves in place.
 */
#include "command/pageManager.h"

#include "engine/ListView.h"
#include "framework/SceneChild.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <ranges>

namespace ironshoal {
namespace {

struct NumberedRow : Layout {
    explicit NumberedRow(int number) : Layout(Size(600, 100)) { setName("row" + std::to_string(number)); }
};

struct PagedList : testing::Test {
    void fill(int entries) {
        list->setSize({600, 400});
        addSceneChild(list, 0);
        pages.initPageData<NumberedRow>(std::views::iota(0, entries), list, 10);
    }

    // Declared first, so the game is up before the list is created and outlives it.
    Driver game;
    Ref<ListView> list = create<ListView>();
    pageManager pages;
};

TEST_F(PagedList, EachTapAddsAPageWithoutMovingTheRows) {
    fill(25);
    EXPECT_EQ(pages.items().size(), 10);
    list->scrollToBottom();
    const Rect lastRow = game.find("row9")->getWorldBox();
    game.tap("Show 10 more");
    EXPECT_EQ(pages.items().size(), 20);
    EXPECT_EQ(game.find("row9")->getWorldBox(), lastRow);

    pages.deleteItem(*game.find("row3"));
    game.tap("btn_turn");
    // All 25 rows less the deleted one, with no item left over for a button.
    EXPECT_EQ(list->getItemCount(), 24);
    EXPECT_FALSE(game.has("row3"));
}

TEST_F(PagedList, AFullPageNeedsNoButton) {
    fill(10);
    // A button would be an eleventh item.
    EXPECT_EQ(list->getItemCount(), 10);
}

} // namespace
} // namespace ironshoal
