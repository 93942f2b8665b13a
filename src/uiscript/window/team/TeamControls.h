/// What the alliance's screens share: tables that grow by the page, their rows, and the alliance's card.
#pragma once

#include "app/data/team/teamLookInfo.h"
#include "app/data/team/teamMemberInfo.h"
#include "framework/window/Page.h"

namespace ironshoal {

class teamBox;

teamBox& ownTeam();
/// The player as a member; an ordinary one without contribution, should the record be missing.
teamMemberInfo ownMember();

/// One of a set of emblems, chosen by the id, so that alliances that follow each other in a list differ.
std::string allianceEmblem(int allianceId);
/// Fills the layout style "allianceCard" and the notice below it.
void showAllianceCard(const Node& panel, const AllianceHeader& alliance, std::string_view leader,
                      std::string_view members, std::string_view notice);

/// A row of texts, which are set smaller in the editions with long words.
class TeamTableRow : public Layout {
protected:
    explicit TeamTableRow(std::string layout) : layout_(std::move(layout)) {}

    void init() override;
    void setCell(std::string_view name, std::string_view text);
    /// The first three places wear their metals.
    void setPlace(int place);

private:
    std::string layout_;
};

/// A list that shows ten more rows at each tap on its last one.
class TeamTablePage : public Page {
protected:
    static constexpr int PAGE_SIZE = 10;

    using Page::Page;

    /// Shows the next page, by way of `appendPage`.
    virtual void updateList() = 0;

    template <class Records, class MakeRow>
    void appendPage(const Records& records, MakeRow makeRow, bool moreToFetch = false) {
        const int count = static_cast<int>(records.size());
        setMoreRow(false);
        for (const int end = std::min(shown_ + PAGE_SIZE, count); shown_ < end; ++shown_) {
            appendRow(makeRow(records[shown_], shown_ + 1));
        }
        setMoreRow(shown_ < count || moreToFetch);
        refreshEmptyHint();
    }

    void appendRow(const Ref<Node>& row);
    /// For a row whose record has left the records, so that the next page skips nobody.
    void dropRow(Node& row);
    void clearRows();
    void refreshEmptyHint();
    int shown() const { return shown_; }

private:
    void setMoreRow(bool present);

    int shown_ = 0;
    Ref<Layout> moreItem_;
};

} // namespace ironshoal
