/*
 * Drives the arena's challenge page from server answers and the player's daily counters. A refresh
 * asks for the standing; a good standing updates the rank and the claim button, passes the troops
 * on as an event and then asks for opponents, whose rows are filled before the attack buttons are
 * set. The wait for the next fight is worked out locally into a shared end time, which the
 * countdown, the button that ends the wait and the attack buttons go by. While a wait runs, the
 * server clock's event moves the countdown on.
 */
#include "uiscript/window/pvp/PvpMainCanvas.h"

#include "app/config/ArenaSchedule.h"
#include "app/config/ConfigManager.h"
#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/friend/FriendConnects.h"
#include "app/connect/pvp/PvpConnects.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/player/Player.h"
#include "command/fightManager.h"
#include "command/windows/CombatWindows.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ListView.h"
#include "framework/Command.h"
#include "framework/DynamicImage.h"
#include "framework/Format.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/mComponent/PopupTitle.h"
#include "framework/window/WindowManager.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/view/TipsManager.h"

#include <algorithm>

namespace ironshoal {
namespace {

// Ids for display::trans, except NO_CARD, which goes to display::showMsg. Where a call passes
// values along, the text has to take them in that order.
constexpr int CLAIM = 1172;
constexpr int CLAIMED = 2305;
constexpr int WAITING = 1244;
constexpr int OWN_RANK = 1252;
constexpr int RANKS_FROM_TO = 1255;
constexpr int UNRANKED = 1259;
constexpr int NO_FIGHTS_LEFT = 1262;
constexpr int RANKS_FROM = 1263;
constexpr int NO_AWARD = 1264;
constexpr int READY = 1269;
constexpr int ONE_RANK = 1277;
constexpr int NO_CARD = 10110;
constexpr int AWARDS_TITLE = 614013;

Timestamp now() {
    return ServerTimer::getInstance().time();
}

// The lead is added before the day is taken, which shifts the moment a reward day changes. Were it
// two hours, a claim two hours before getDay moves on would already count for the next day. Both
// sides of a comparison must go through here.
int rewardDayOf(Timestamp time) {
    return ServerTimer::getInstance().getDay(time + ARENA_DAY_LEAD);
}

std::string rankText(int rank) {
    return rank == 0 ? display::trans(UNRANKED) : std::to_string(rank);
}

/// Empty for no band.
AwardList itemsOf(const PvpAwardRow* band) {
    AwardList items;
    // The conditional yields a vector by value in either case, and the loop keeps that temporary
    // alive until it ends. A null band thus gives no items.
    for (const auto [sid, count] : band ? band->award : std::vector<SidCount>()) {
        items.push_back(std::make_shared<propInfo>(sid, count));
    }
    return items;
}

/// The award of one band of ranks, or of the player's own rank.
class PvpAwardItem : public Layout {
public:
    void showBand(const PvpAwardRow& band) {
        constexpr float ICON_ROOM = 42;
        const auto heading = showHeading(display::trans(band.name), band.color);
        if (!band.icon.empty()) {
            getChild<Sprite>("head/icon")->loadTexture(band.icon);
            // The shift starts from the present position, so a second call on the same item would
            // move the heading again.
            heading->setPositionX(heading->getPosition().x + ICON_ROOM);
        }
        getChild<Text>("head/label_range")->setString(rangeOf(band));
        showItems(itemsOf(&band));
    }

    // Rank 0 returns before the table is asked. A rank that has no band reaches itemsOf as null
    // and ends in the notice for no award.
    void showOwn(int rank) {
        if (rank == 0) {
            getChild("head")->setVisible(false);
            showNotice(UNRANKED);
            return;
        }
        showHeading(display::trans(OWN_RANK, rank), COLOR_YELLOW);
        showItems(itemsOf(ConfigManager::getPvpAward(rank)));
    }

protected:
    void init() override { Command::loadLayout(*this, "PvpAwardItem"); }

private:
    // A missing rankend means an open band. For example, 4 and 10 give the text with both ends, 1
    // and 1 the text for a single rank, and 501 without an end the text with only a start.
    static std::string rangeOf(const PvpAwardRow& band) {
        if (!band.rankend) {
            return display::trans(RANKS_FROM, band.rankstart);
        }
        return band.rankend == band.rankstart ? display::trans(ONE_RANK, band.rankstart)
                                              : display::trans(RANKS_FROM_TO, band.rankstart, *band.rankend);
    }

    Ref<Text> showHeading(std::string_view text, Color color) {
        const auto heading = getChild<Text>("head/label_heading");
        heading->setString(text);
        heading->setColor(color);
        return heading;
    }

    // Cells are added without clearing earlier ones, so this is meant to run once per item. With
    // the anchor at zero, the cells start at x = 0, 95, 190 and so on.
    void showItems(const AwardList& items) {
        constexpr double SCALE = 0.7;
        constexpr float SPACING = 95;
        if (items.empty()) {
            showNotice(NO_AWARD);
        }
        for (float x = 0; const auto& item : items) {
            const auto cell = getChild("items")->add<PropControl>(item, PropLook{.count = true, .clickable = true});
            cell->setAnchorPoint({});
            cell->setScale(SCALE);
            // The count shrinks with its cell, so its size is divided by the same factor: 0.7 × (1
            // / 0.7) brings it back to the default size.
            cell->setCountSize(DEFAULT_SIZE / SCALE);
            cell->setPosition({x, 0});
            x += SPACING;
        }
    }

    void showNotice(int text) {
        getChild("label_caption")->setVisible(false);
        getChild<Text>("label_notice")->setString(display::trans(text));
    }
};

/// The awards of all ranks, under that of the player's own.
class PvpAwardInfoTip : public Layout {
public:
    static void show(Node& parent, int rank) {
        constexpr int ORDER = 100;
        parent.addChild(create<PvpAwardInfoTip>(rank), ORDER);
    }

    explicit PvpAwardInfoTip(int rank) : Layout(UI_VSIZE()), rank_(rank) {}

protected:
    void init() override {
        Command::loadLayout(*this, "PvpAwardInfoTip");
        onTap(handler(this, &Node::removeFromParent));
        const auto panel = getChild("panel");
        panel->getChild<Button>("btn_closeTip")->onTap(handler(this, &Node::removeFromParent));
        addPopupTitle(*panel, display::trans(AWARDS_TITLE));

        panel->mount<PvpAwardItem>("own")->showOwn(rank_);
        for (const PvpAwardRow& band : gameTables().pvpaward_config) {
            panel->getChild<ListView>("bands")->addItem<PvpAwardItem>()->showBand(band);
        }
        popIn(*panel);
    }

private:
    static void popIn(Node& panel) {
        constexpr double FROM = 0.4;
        constexpr double OVERSHOOT = 1.05;
        constexpr double GROW_TIME = 0.1;
        constexpr double SETTLE_TIME = 0.2;
        // Grows from 0.4 slightly past full size to 1.05, then settles at 1; the two steps take
        // 0.3 together.
        panel.setScale(FROM);
        panel.runAction(action::sequence({action::scaleTo(GROW_TIME, OVERSHOOT), action::scaleTo(SETTLE_TIME, 1)}));
    }

    int rank_;
};

} // namespace

// An id of 0 or less has no card to fetch, so only a message appears. The callback holds its own
// reference, which keeps the commander alive until the answer arrives.
void showArenaCard(const Owner& asker, const Ref<PlayerClub>& commander) {
    if (commander->id <= 0) {
        display::showMsg(NO_CARD);
        return;
    }
    ConnectManager::connect<PreciseSearchPlayerClub>(commander, handler(&asker, [commander](int result) {
                                                         if (result == 0) {
                                                             TipsManager::playerInfoTips(commander);
                                                         }
                                                     }));
}

/// One opponent on offer.
class PvpFighterItem : public Layout {
public:
    using Layout::Layout;

    // Must be called before the row can be tapped, as both buttons use opponent_. They read it at
    // the time of the tap, so a row can be given another opponent without new handlers.
    void setData(Ref<PlayerClub> opponent) {
        opponent_ = std::move(opponent);
        getChild<Text>("label_place")->setString(std::to_string(opponent_->rank));
        getChild<Text>("label_name")->setString(opponent_->name);
        getChild<Text>("label_level")->setString(std::to_string(opponent_->level));
    }

    void setStatus(bool mayAttack) { getChild<Button>("btn_attack")->setEnabled(mayAttack); }

protected:
    void init() override {
        Command::loadLayout(*this, "PvpFighterItem");
        getChild<Button>("btn_info")->onTap(handler(this, [this] { showArenaCard(*this, opponent_); }));
        getChild<Button>("btn_attack")->onTap(handler(this, [this] { fightManager::pvpFight(*opponent_); }));
    }

private:
    Ref<PlayerClub> opponent_;
};

void PvpMainCanvas::init() {
    Page::init();
    mount<DynamicImage>("Image_2", "res/images/icon/poster/dynamic_pvp_log_bg.png");
    getChild<Text>("own/label_mineRankName")->setString(Player::getInstance().name());
    getChild<Text>("own/label_mineRankLevel")->setString(std::to_string(Player::getInstance().level()));

    const auto onTap = [this](std::string_view button, auto call) {
        getChild<Button>(button)->onTap(handler(this, call));
    };
    // Reads myrank_ when tapped, so the popup opens with the rank of the latest standing.
    onTap("yesterday/btn_awardtip", [this] { PvpAwardInfoTip::show(*this, myrank_); });
    onTap("yesterday/btn_awardget", &PvpMainCanvas::claimAward);
    onTap("footer/btn_history", [] { display::showWindow(windows::PvpMailWindow); });
    onTap("footer/btn_timerefresh", &PvpMainCanvas::askToEndWait);
    // Nothing can be claimed until a standing has arrived; without a title the button keeps the
    // text it has.
    showClaimButton(false, std::nullopt);
}

void PvpMainCanvas::updataview() {
    // The exchange reads and clears the request in one step, and it stands first so that the flag
    // is also cleared when rows_ is empty. One request therefore causes one reload.
    if (std::exchange(refresStatus_, false) || rows_.empty()) {
        ConnectManager::connect<PvpMyRankConnect>(handler(this, &PvpMainCanvas::showStanding));
    } else {
        refreshStatus();
    }
}

// A failed answer closes the whole window. A player who has not entered the arena yet is sent to
// the defence tab through the event that PvpWindow listens for; no opponents are asked for, so
// while rows_ is empty the next updataview asks again.
void PvpMainCanvas::showStanding(const Outcome<ArenaStanding>& outcome) {
    if (!outcome.ok()) {
        if (const auto window = WindowManager::getInstance().findWindow(windows::PvpWindow)) {
            window->executQuit();
        }
        return;
    }
    const ArenaStanding& standing = outcome.value;
    if (!standing.enterStatus) {
        sendEvent(COMMAND_FIRST_ENTER_JJC);
        return;
    }
    myrank_ = standing.rank;
    getChild<Text>("own/label_mineRank")->setString(rankText(myrank_));
    getChild<Text>("yesterday/label_mineHistoryRank")->setString(rankText(standing.yesterdatRank));
    if (standing.yesterdatRank == 0) {
        showClaimButton(false, std::nullopt);
    } else {
        const Timestamp claimedAt = Player::getInstance().getStatus(STATUS_PVP_AWARD_GET_DATE);
        // A stored date of 0 counts as never claimed. Otherwise the award is open again once the
        // reward day of now is later than that of the last claim.
        const bool claimable = claimedAt == 0 || rewardDayOf(claimedAt) < rewardDayOf(now());
        showClaimButton(claimable, claimable ? CLAIM : CLAIMED);
    }
    sendEvent(COMMAND_JJC_TROOP_UPDATE, standing.troops);
    refreshFighterGroup();
}

// A failed answer leaves the rows as they are; if there are none yet, the next updataview starts
// over from the standing.
void PvpMainCanvas::refreshFighterGroup() {
    ConnectManager::connect<PvpFighterGroup>(handler(this, [this](const Outcome<std::vector<Ref<PlayerClub>>>& group) {
        if (group.ok()) {
            showOpponents(group.value);
        }
    }));
}

void PvpMainCanvas::showOpponents(const std::vector<Ref<PlayerClub>>& opponents) {
    const auto list = getChild<ListView>("listview");
    // The rows share the room that the design height leaves, and keep their own height on a tall screen.
    constexpr float ROW_HEIGHT = 75;
    // Four opponents in a list 280 high get rows of 70; at a height of 400 the share would be 100,
    // and the limit of 75 applies.
    const Size rowSize(list->getSize().w,
                       std::min(ROW_HEIGHT, list->getSize().h / static_cast<float>(opponents.size())));
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        // Rows already there take the new data in place, and a row is added only when the index
        // reaches the end of rows_.
        if (index == rows_.size()) {
            rows_.push_back(list->addItem<PvpFighterItem>(rowSize));
        }
        rows_[index]->setData(opponents[index]);
    }
    refreshStatus();
}

// The fights done choose the wait, counted from the date of the last fight: a date of 1000 and a
// wait of 300 give 1300, so at 1200 the player still waits 100. The clamp and the fightsLeft check
// keep the index given to ARENA_WAITS below the daily limit. With no fights left, nextdate_ is 0,
// so no countdown runs, yet the attack buttons stay off.
void PvpMainCanvas::refreshStatus() {
    const auto& player = Player::getInstance();
    times_ = std::clamp(player.getDailyStatus(DAILY_JJC_FIGHT_TIMES), 0, ARENA_FIGHTS_PER_DAY);
    const bool fightsLeft = times_ < ARENA_FIGHTS_PER_DAY;
    nextdate_ = fightsLeft ? Timestamp{player.getDailyStatus(DAILY_JJC_FIGHT_DATE)} + ARENA_WAITS.at(times_) : 0;
    const bool waiting = nextdate_ > now();

    if (waiting) {
        addEvent(COMMAND_SERVER_DATE, handler(this, &PvpMainCanvas::tick));
        showWait(now());
    } else {
        removeEvent(COMMAND_SERVER_DATE);
        showStatus(display::trans(fightsLeft ? READY : NO_FIGHTS_LEFT, times_, ARENA_FIGHTS_PER_DAY),
                   COLOR_GRASS_GREEN);
    }
    getChild("footer/btn_timerefresh")->setVisible(waiting);
    for (const auto& row : rows_) {
        row->setStatus(fightsLeft && !waiting);
    }
}

// A hidden page skips the work but keeps listening, so it catches up on the first tick after it
// shows again. With nextdate_ at 1300, the tick at 1300 still shows a wait of zero, and the one at
// 1301 calls refreshStatus, which stops the listening and frees the buttons.
void PvpMainCanvas::tick(Timestamp now) {
    if (!isVisible()) {
        return;
    }
    if (nextdate_ < now) {
        refreshStatus();
    } else {
        showWait(now);
    }
}

void PvpMainCanvas::showWait(Timestamp now) {
    showStatus(display::trans(WAITING, timeFormat(nextdate_ - now), times_, ARENA_FIGHTS_PER_DAY), COLOR_RED);
}

void PvpMainCanvas::showStatus(const std::string& text, Color color) {
    const auto label = getChild<Text>("footer/label_timeleft");
    label->setString(text);
    label->setColor(color);
}

void PvpMainCanvas::askToEndWait() {
    // The price follows from the time left at the tap; if the wait has just run out, there is
    // nothing to sell.
    if (nextdate_ > now()) {
        TipsManager::diamondTip(Player::time2diamond(static_cast<double>(nextdate_ - now())),
                                handler(this, &PvpMainCanvas::endWait));
    }
}

void PvpMainCanvas::endWait() {
    // Checked again because the wait may end while the question is open, and then no request is
    // sent.
    if (nextdate_ > now()) {
        ConnectManager::connect<PvpFlushTime>(handler(this, [this](int result) {
            if (result == 0) {
                refreshStatus();
            }
        }));
    }
}

void PvpMainCanvas::showClaimButton(bool claimable, std::optional<int> title) {
    const auto button = getChild<Button>("yesterday/btn_awardget");
    button->setEnabled(claimable);
    if (title) {
        button->setTitleText(display::trans(*title));
    }
}

// The button changes only after the server has accepted the claim, so a refused one can be tried
// again.
void PvpMainCanvas::claimAward() {
    ConnectManager::connect<PvpAwardGetConnect>(handler(this, [this](int result) {
        if (result == 0) {
            showAward();
        }
    }));
}

void PvpMainCanvas::showAward() {
    showClaimButton(false, CLAIMED);
    if (const AwardList items = itemsOf(ConfigManager::getPvpAward(myrank_)); !items.empty()) {
        TipsManager::showAwardTips(items);
    }
}

} // namespace ironshoal
