/*
 * Holds what the alliance screens have in common: access to the player's own alliance, the
 * alliance card, table rows and tables that grow page by page. A row loads its layout and then
 * fills its cells by name. A table keeps in shown_ how many records have rows, which tells
 * appendPage where to go on, and ends in an extra row that calls updateList when tapped.
 */
#include "uiscript/window/team/TeamControls.h"

#include "app/config/IconFolders.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "platform/SystemManager.h"

#include <array>

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr std::string_view LIST = "listview_content";
constexpr int EMBLEMS = 10;

} // namespace

teamBox& ownTeam() {
    return Player::getInstance().team();
}

// The result is a copy, so changing it does not change the member that the alliance holds.
teamMemberInfo ownMember() {
    const auto member = ownTeam().getSelfMember();
    return member ? *member : teamMemberInfo{};
}

std::string allianceEmblem(int allianceId) {
    // The second modulo keeps negative ids in range, so the number is from 1 to 10: id 23 gives
    // emblem 4, and id -3 gives (-3 + 10) % 10 + 1 = 8.
    return iconPath(fmt::format("alliance_emblem_{}_icon.png", (allianceId % EMBLEMS + EMBLEMS) % EMBLEMS + 1));
}

void showAllianceCard(const Node& panel, const AllianceHeader& alliance, std::string_view leader,
                      std::string_view members, std::string_view notice) {
    panel.getChild<Sprite>("card/crest/emblem")->loadTexture(allianceEmblem(alliance.id));
    panel.getChild<Text>("card/label_name")->setString(alliance.name);
    panel.getChild<Text>("card/label_team")->setString(leader);
    panel.getChild<Text>("card/label_rank")->setString(std::to_string(alliance.ranking));
    panel.getChild<Text>("card/label_level")->setString(std::to_string(alliance.level));
    panel.getChild<Text>("card/label_playerCount")->setString(members);
    panel.getChild<Text>("card/label_add")->setString(alliance.getStateStr());
    panel.getChild<Text>("notice/label_detailed")->setString(notice);
}

// The cells come from the layout, so derived rows must call this before they use setCell or
// setPlace.
void TeamTableRow::init() {
    Layout::init();
    Command::loadLayout(*this, layout_);
}

void TeamTableRow::setCell(std::string_view name, std::string_view text) {
    constexpr float CHINESE_SIZE = 26;
    const auto cell = getChild<Text>(name);
    if (SystemManager::getInstance().getEdition() < Edition::English) {
        cell->setFontSize(CHINESE_SIZE);
    }
    cell->setString(text);
}

void TeamTableRow::setPlace(int place) {
    constexpr std::array METALS{COLOR_YELLOW, Color{190, 220, 240}, Color{230, 150, 90}};
    setCell("label_place", std::to_string(place));
    // Place 1 takes index 0 of the colours. Places below 1 or above 3 keep the look of the layout.
    if (place >= 1 && place <= std::ssize(METALS)) {
        const auto cell = getChild<Text>("label_place");
        cell->setColor(METALS.at(place - 1));
        cell->setBold(true);
    }
}

// Does not touch shown_: appendPage counts the records itself, and the extra last row must not
// count as one.
void TeamTablePage::appendRow(const Ref<Node>& row) {
    getChild<ListView>(LIST)->pushBackCustomItem(row);
}

void TeamTablePage::dropRow(Node& row) {
    row.removeFromParent();
    // With ten rows shown and one record gone, the former eleventh record sits at index 9, which
    // is where shown_ now points.
    --shown_;
    refreshEmptyHint();
}

void TeamTablePage::clearRows() {
    // Lets go of moreItem_ before the list is emptied, so that the member does not keep pointing
    // to a row that has left the list.
    setMoreRow(false);
    getChild<ListView>(LIST)->removeAllItems();
    shown_ = 0;
}

void TeamTablePage::refreshEmptyHint() {
    if (const auto hint = getChildByName("empty")) {
        // The extra last row counts as an item too, so the hint stays hidden while there is more
        // to load.
        hint->setVisible(getChild<ListView>(LIST)->getItemCount() == 0);
    }
}

void TeamTablePage::setMoreRow(bool present) {
    if (moreItem_) {
        // The member is cleared first, and the temporary reference keeps the row alive until its
        // removal is done.
        std::exchange(moreItem_, nullptr)->removeFromParent();
    }
    if (present) {
        moreItem_ = Command::createNodeByjsonName("MoreRowsItem");
        moreItem_->onTap(handler(this, &TeamTablePage::updateList));
        appendRow(moreItem_);
    }
}

} // namespace ironshoal
