/*
 * Shows the alliance's members, their contributions and the pending applications as paged tables,
 * and opens a card from which a member can be managed. What the player may do is decided from
 * ownMember, by comparing positions. The card sends its requests and, on success, closes and
 * signals the row that opened it, which then redraws its position or removes itself. Accepting an
 * applicant drops the row, reads the alliance afresh and then announces the change through
 * MEMBERS_CHANGED.
 */
#include "uiscript/window/team/manager/MemberPanels.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "command/windows/SocialWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/mComponent/PopupTitle.h"
#include "framework/mComponent/baseShowView.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {
namespace {

constexpr int TEXT_DONE = 2296;
constexpr int TEXT_CONFIRM_TRANSFER = 2297;
constexpr int TEXT_CARD_TITLE = 1188;
constexpr int TEXT_PROMOTE = 2314;
constexpr int TEXT_DEMOTE = 2315;
constexpr int TEXT_TOP_POSITION = 2317;
constexpr int TEXT_MEMBER_COUNT = 2366;

// Relies on the order of the positions: whatever ranks above Member is official. If the player's
// record is missing, ownMember gives an ordinary member, so the answer is no.
bool isOfficial() {
    return ownMember().position > TeamPosition::Member;
}

std::string memberCountText() {
    return display::trans(TEXT_MEMBER_COUNT, ownTeam().memberCount(), ownTeam().getUpMembercount());
}

/// A member's card, with all that the player's position allows to be done to them.
class teamMemberDetailedPanel : public baseShowView {
public:
    explicit teamMemberDetailedPanel(Ref<teamMemberInfo> member) : member_(std::move(member)) {}

    /// The member's position has changed.
    Signal<> SUCCESS_EVENT;
    // The member has been expelled, so the row that listens has to go.
    Signal<> DELETE_EVENT;

protected:
    void init() override {
        baseShowView::init();
        // offer looks its buttons up in card_, so the card must be created before the first of
        // those calls.
        card_ = Command::createNodeByjsonName("teamMemberDetailedPanel");
        card_->setAnchorPoint(ANCHOR_CENTER);
        enclose(card_);
        addPopupTitle(*card_, display::trans(TEXT_CARD_TITLE));
        card_->getChild<Text>("label_name")->setString(member_->name);
        card_->getChild<Text>("label_position")->setString(member_->getPositionString());
        card_->getChild<Text>("label_level")->setString(std::to_string(member_->level));
        card_->getChild<Text>("label_fightValue")->setString(moneyFormat(member_->fightValue));
        card_->getChild<Text>("label_contribute")->setString(std::to_string(member_->contribution));
        card_->getChild<Text>("label_loginTime")->setString(dataTimeFormat(member_->loginTime));

        const TeamPosition own = ownMember().position;
        const TeamPosition theirs = member_->position;
        offer("btn_mail", &teamMemberDetailedPanel::writeMail);
        offer("btn_private", &teamMemberDetailedPanel::chat);
        offer("btn_cancel", &teamMemberDetailedPanel::close);
        offer("btn_close", &teamMemberDetailedPanel::close);
        offer("btn_transfer", &teamMemberDetailedPanel::askTransfer, own == TeamPosition::Leader);
        // Expelling needs a strictly higher position, so two members of equal position cannot
        // expel each other.
        offer("btn_expel", &teamMemberDetailedPanel::expel, own > theirs);
        // Changing a position is open to any official, as long as the member is not the leader.
        offer("btn_upgrade", &teamMemberDetailedPanel::changePosition, isOfficial() && theirs != TeamPosition::Leader);
        card_->getChild<Button>("btn_upgrade")->setTitleText(display::trans(changeTitle()));
    }

private:
    // A button that is not allowed stays visible but disabled, so the card looks the same for
    // every position.
    void offer(std::string_view name, void (teamMemberDetailedPanel::*action)(), bool allowed = true) {
        const auto button = card_->getChild<Button>(name);
        button->onTap(handler(this, action));
        button->setEnabled(allowed);
    }

    // The title must match what changePosition will do: an officer is demoted and an ordinary
    // member promoted. The leader's title only states that there is nothing higher, as init
    // disables that button.
    int changeTitle() const {
        switch (member_->position) {
        case TeamPosition::Leader: return TEXT_TOP_POSITION;
        case TeamPosition::Officer: return TEXT_DEMOTE;
        default: return TEXT_PROMOTE;
        }
    }

    // Makes the reply handler that transfer, expulsion and change of position share. On failure
    // nothing happens and the card stays open for another try. The event is captured by reference,
    // so it has to be one of the card's own signals and not a temporary.
    auto finishWith(const Signal<>& event) {
        return handler(this, [this, &event](bool done) {
            if (done) {
                close();
                display::showMsg(TEXT_DONE);
                event.dispatchEvent();
            }
        });
    }

    void writeMail() {
        close();
        display::showWindow(windows::mailSendWindow, {member_->name, {}});
    }

    void chat() {
        close();
        display::showWindow(windows::ChatWindow, {ChatArguments::Private, member_->name});
    }

    // The request is sent only from the confirm handler, so turning the question down changes
    // nothing.
    void askTransfer() {
        const auto transfer = [this] {
            ConnectManager::connect<teamTransferConnect>(member_->id, finishWith(SUCCESS_EVENT));
        };
        display::showPop({.info = TEXT_CONFIRM_TRANSFER,
                          .flag = PopButtons::Both,
                          .confirtype = PopColor::Blue,
                          .priority = 1,
                          .onConfirm = handler(this, transfer)});
    }

    // Ends with DELETE_EVENT instead of SUCCESS_EVENT, so that the row disappears rather than
    // redrawing a position.
    void expel() { ConnectManager::connect<teamExpelConnect>(member_->id, finishWith(DELETE_EVENT)); }

    void changePosition() {
        // Switches between two positions: an officer becomes a member, and anyone else an officer.
        // The request carries the resulting position, not a direction. The leader would become an
        // officer here, which is why the button is disabled for them.
        const auto next = member_->position == TeamPosition::Officer ? TeamPosition::Member : TeamPosition::Officer;
        ConnectManager::connect<teamUpgradeConnect>(member_->id, next, finishWith(SUCCESS_EVENT));
    }

    Ref<teamMemberInfo> member_;
    Ref<Layout> card_;
};

// The part that the member and donation tables share. Derived rows call init here first, since it
// loads the layout, and then fill the cells of their own. The place comes from the table and is
// the position in that table's order, counted from 1.
class MemberRow : public TeamTableRow {
protected:
    MemberRow(std::string layout, Ref<teamMemberInfo> member, int place)
        : TeamTableRow(std::move(layout)), member_(std::move(member)), place_(place) {}

    void init() override {
        TeamTableRow::init();
        setPlace(place_);
        setCell("label_name", member_->name);
        setCell("label_level", std::to_string(member_->level));
        showPosition();
        if (isOwn()) {
            setBackGroundImage("ui_row_actived.png");
        }
    }

    bool isOwn() const { return member_->id == Player::getInstance().id(); }

    // Also runs after the card has changed the position, so it sets the colour in both directions
    // and not just for officials.
    void showPosition() {
        setCell("label_position", member_->getPositionString());
        getChild<Text>("label_position")
            ->setColor(member_->position == TeamPosition::Member ? COLOR_GRAY : COLOR_YELLOW);
    }

    const Ref<teamMemberInfo> member_;

private:
    int place_;
};

class teamMemberItem : public MemberRow {
public:
    teamMemberItem(Ref<teamMemberInfo> member, int place) : MemberRow("teamMemberItem", std::move(member), place) {}

protected:
    void init() override {
        MemberRow::init();
        setCell("label_power", moneyFormat(member_->fightValue));
        // The player's own row has no view button, so the card is not opened from it for the
        // player themselves.
        getChild("btn_view")->setVisible(!isOwn());
        getChild<Button>("btn_view")->onTap(handler(this, &teamMemberItem::openCard));
    }

private:
    // The card gets the same record as the row, so showPosition can read the position again
    // without any data passed along by the event. The listeners are attached before the card is
    // shown.
    void openCard() {
        const auto card = create<teamMemberDetailedPanel>(member_);
        card->SUCCESS_EVENT.addEventListener(handler(this, [this] { showPosition(); }));
        card->DELETE_EVENT.addEventListener(handler(this, &Node::removeFromParent));
        card->show(baseShowView::Closing::OnTap);
    }
};

class teamDonationItem : public MemberRow {
public:
    teamDonationItem(Ref<teamMemberInfo> member, int place) : MemberRow("teamDonationItem", std::move(member), place) {}

protected:
    void init() override {
        MemberRow::init();
        setCell("label_contribution", std::to_string(member_->contribution));
    }
};

// The row does not remove itself after a decision. It reports to the page through decided_,
// because the page has to keep its count of shown rows in step.
class teamApplyItem : public TeamTableRow {
public:
    /// `decided` learns of the row and whether the applicant joined.
    teamApplyItem(Ref<teamapplyInfo> applicant, Callback<void(Node&, bool)> decided)
        : TeamTableRow("teamApplyItem"), applicant_(std::move(applicant)), decided_(std::move(decided)) {}

protected:
    void init() override {
        TeamTableRow::init();
        setCell("label_name", applicant_->name);
        setCell("label_level", std::to_string(applicant_->level));
        setCell("label_power", moneyFormat(applicant_->fightValue));
        offer<teamApplyAgreeConnect>("btn_accept", true);
        offer<teamApplyRefuseConnect>("btn_refuse", false);
    }

private:
    // Both buttons work alike and differ only in the type of the request and in what decided_ is
    // told about joining. They are hidden from players who are not officials.
    template <class Decision>
    void offer(std::string_view name, bool joins) {
        const auto button = getChild<Button>(name);
        button->setVisible(isOfficial());
        button->onTap(handler(this, [this, joins] {
            ConnectManager::connect<Decision>(applicant_->id, handler(this, [this, joins](bool done) {
                                                  if (done) {
                                                      // Comes last, since the page takes this row out of
                                                      // the list during the call. A failed request leaves
                                                      // the row and its buttons in place.
                                                      decided_(*this, joins);
                                                  }
                                              }));
        }));
    }

    Ref<teamapplyInfo> applicant_;
    Callback<void(Node&, bool)> decided_;
};

} // namespace

void teamMemberlistPanel::init() {
    TeamTablePage::init();
    getChild<Text>("label_count")->setString(memberCountText());
    updateList();
}

void teamMemberlistPanel::updateList() {
    // All members are already held by the client, so no further fetching is announced. Each call
    // takes the whole sorted list and goes on from the rows already shown, and the place is the
    // index in that order plus one.
    appendPage(ownTeam().getfightSortMemberList(),
               [](const auto& member, int place) { return create<teamMemberItem>(member, place); });
}

void teamDonationPanel::init() {
    TeamTablePage::init();
    getChild<Text>("label_tit6")->setString(memberCountText());
    updateList();
}

void teamDonationPanel::updateList() {
    // Pages through another order than the member table, so the same member can have a different
    // place in each.
    appendPage(ownTeam().getcnSortMemberList(),
               [](const auto& member, int place) { return create<teamDonationItem>(member, place); });
}

void teamApplyPanel::init() {
    TeamTablePage::init();
    getChild("btn_delete")->setVisible(isOfficial());
    getChild<Button>("btn_delete")->onTap(handler(this, &teamApplyPanel::refuseAll));
    updateList();
}

void teamApplyPanel::updateList() {
    // Every row gets its own copy of this callback, so the rows can use it long after updateList
    // has returned. dropRow counts on the applicant having left applyMemberList by then, or the
    // next page would start at the wrong record.
    const Callback<void(Node&, bool)> decided = handler(this, [this](Node& row, bool joined) {
        dropRow(row);
        // A refusal leaves the members as they are and needs no reading.
        if (joined) {
            readMembers();
        }
    });
    appendPage(ownTeam().applyMemberList,
               [&](const auto& applicant, int) { return create<teamApplyItem>(applicant, decided); });
}

/// The accepting reply adds nobody to the alliance that the client holds: only reading it afresh brings the new member.
void teamApplyPanel::readMembers() {
    ConnectManager::connect<teamGetSelfTeamConnect>(Wait::NotShowLoading, handler(this, [this](bool read) {
                                                        // Listeners are told only once the new data is in.
                                                        // If the reading fails, they keep showing the
                                                        // members they had.
                                                        if (read) {
                                                            MEMBERS_CHANGED.dispatchEvent();
                                                        }
                                                    }));
}

// The rows stay until the request has succeeded. clearRows also sets the count to 0 but leaves the
// empty hint alone, hence the separate refresh. Nobody has joined, so MEMBERS_CHANGED is not sent.
void teamApplyPanel::refuseAll() {
    const auto onAnswer = [this](bool done) {
        if (done) {
            clearRows();
            refreshEmptyHint();
        }
    };
    ConnectManager::connect<teamApplyRefuseAllConnect>(handler(this, onAnswer));
}

} // namespace ironshoal
