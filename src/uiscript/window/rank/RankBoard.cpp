/*
 * Fills in the parts shared by the leader boards: the score column's title on the page, and the
 * background, texts and colour of each row.
 */
#include "uiscript/window/rank/RankBoard.h"

#include "engine/ListView.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

// The player's own row is tested first, so even in first place it gets its own background.
const char* backgroundOf(const RankRow::Entry& entry) {
    if (entry.own) {
        return "res/images/rank/rank_bg4.png";
    }
    switch (entry.place) {
    case 1: return "res/images/rank/rank_bg3.png";
    case 2: return "res/images/rank/rank_bg2.png";
    case 3: return "res/images/rank/rank_bg1.png";
    default: return "res/images/rank/rank_bg5.png";
    }
}

} // namespace

// Derived boards must call this before they use list(), which dereferences the pointer set here.
void RankBoard::init() {
    Page::init();
    getChild<Text>("titles/label_tit4")->setString(display::trans(scoreTitle_));
    list_ = getChild<ListView>("listview_content");
}

void RankRow::init() {
    Command::loadLayout(*this, "RankRow");
    setBackGroundImage(backgroundOf(entry_));
    const auto show = [this](std::string_view column, std::string_view text) {
        const auto label = getChild<Text>(column);
        label->setString(text);
        label->setColor(entry_.own ? COLOR_GRASS_GREEN : DEFAULT_COLOR);
    };
    show("label_place", std::to_string(entry_.place));
    show("label_name", entry_.name);
    show("label_level", std::to_string(entry_.level));
    show("label_score", entry_.score);
}

} // namespace ironshoal
