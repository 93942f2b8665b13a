/*
 * Shows the alliance's sign-ins of the day against four milestones, and lets the player sign in
 * and claim the awards. The window draws the bar, the count and the building, and has the award
 * rows redraw themselves through refreshed_. Progress comes from the alliance's daily states,
 * while the price of a sign-in comes from the player's own count. A successful sign-in redraws the
 * whole view, a successful claim just its own row.
 */
#include "uiscript/window/team/manager/TeamSignWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/EventType.h"
#include "app/data/buff/Buff.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/MUIProgressBar.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/window/team/TeamControls.h"

namespace ironshoal {
namespace {

constexpr int SIGN_LEVEL = 7;
constexpr int MAX_SIGN_INS = 100;
constexpr int PRICE_STEP = 5;

constexpr int TEXT_COUNT = 1257;
constexpr int TEXT_TITLE = 1265;
constexpr int TEXT_MILESTONE = 1266;
constexpr int TEXT_EXPIRED = 1267;
constexpr int TEXT_SIGNED = 1275;
constexpr int TEXT_TAKEN = 2305;
constexpr int TEXT_OFFICIALS_ONLY = 10114;
constexpr int TEXT_CLAIMED = 10115;
constexpr int TEXT_LEVEL_TOO_LOW = 10116;
constexpr int TEXT_NO_MORE = 10118;
constexpr int TEXT_HELP = 20118;

// The limit is the number of alliance sign-ins that opens the award, desc a text number, and
// buffsid the buff whose time the row shows, or 0 for none. The index counts from 1 and serves as
// the bit of a personal claim, the number sent with a claim and the suffix of the progress label,
// so these must change together.
struct Milestone {
    int index;
    int limit;
    int desc;
    int buffsid;
};

/// The last is claimed once, for the whole alliance.
constexpr std::array<Milestone, 4> MILESTONES{
    {{1, 5, 108001, 0}, {2, 15, 108002, 20}, {3, 40, 108003, 21}, {4, 90, 108004, 0}}};

int allianceSignIns() {
    return ownTeam().getDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES);
}

class TeamSignAwardItem : public Layout, IEventListener {
public:
    TeamSignAwardItem(const Milestone& milestone, Size size) : Layout(size), milestone_(milestone) {}

    void refresh() {
        const bool reached = allianceSignIns() >= milestone_.limit;
        // A claim mark counts only once the limit is reached; below it the row shows its button,
        // disabled.
        const bool claimed = reached && isClaimed();
        getChild("btn_claim")->setVisible(!claimed);
        getChild<Button>("btn_claim")->setEnabled(reached);
        const auto state = getChild<Text>("label_state");
        state->setVisible(claimed);

        const auto buff = Player::getInstance().buffBox().getBuffBySid(milestone_.buffsid);
        // With time left on the buff, the text is that time in green. Otherwise a row that names a
        // buff, such as the second with buff 20, says TEXT_EXPIRED in red, and one with buffsid 0
        // says TEXT_TAKEN.
        const bool runs = buff && buff->getSurplustime() > 0;
        state->setColor(runs ? COLOR_GRASS_GREEN : COLOR_RED);
        state->setString(runs ? timeFormat(buff->getSurplustime())
                              : display::trans(milestone_.buffsid != 0 ? TEXT_EXPIRED : TEXT_TAKEN));
    }

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "TeamSignAwardItem");
        getChild<Text>("label_title")->setString(display::trans(TEXT_MILESTONE, milestone_.limit));
        getChild<LabelElement>("text/label_desc")->setString(display::trans(milestone_.desc));
        getChild<Button>("btn_claim")->onTap(handler(this, &TeamSignAwardItem::claim));
        // A row with a buff shows a time that runs down, so it also redraws on
        // COMMAND_SERVER_DATE. The others change just with a sign-in or their own claim.
        if (milestone_.buffsid != 0) {
            addEvent(COMMAND_SERVER_DATE, handler(this, &TeamSignAwardItem::refresh));
        }
    }

private:
    bool isShared() const { return milestone_.index == MILESTONES.back().index; }

    bool isClaimed() const {
        // The shared award is marked in the alliance's daily states, so one claim settles it for
        // everybody. The others are bits of the player's own daily status, at the position of
        // their index.
        if (isShared()) {
            return ownTeam().getDailyStates(ALLIANCE_DAILYSTATES_SIGN_AWARD) == 1;
        }
        return mbit32::getPositionBit(Player::getInstance().getDailyStatus(DAILY_ALLIANCE_SIGN_AWARD),
                                      milestone_.index);
    }

    void claim() {
        // The last award is refused to ordinary members before any request is sent; the personal
        // ones are open to every position.
        if (isShared() && ownMember().position == TeamPosition::Member) {
            display::showMsg(TEXT_OFFICIALS_ONLY);
            return;
        }
        ConnectManager::connect<TeamGetDailyAwardConnect>(milestone_.index,
                                                          handler(this, &TeamSignAwardItem::onAnswer));
    }

    void onAnswer(int result) {
        if (result == RESULT_OK) {
            display::showMsg(TEXT_CLAIMED);
            refresh();
        }
    }

    // A reference, so rows must be built from the entries of MILESTONES, which live as long as the
    // program; a temporary would dangle.
    const Milestone& milestone_;
};

} // namespace

void TeamSignWindow::init() {
    baseEmptyWindow::init();
    setTitle(display::trans(TEXT_TITLE));
    content_ = addContent("allianceSignCanvas");
    content_->getChild<Sprite>("poster_title")->loadTexture(imageLanguageurl() + "alliance_sign_event_title.png");
    bar_ = content_->mount<MUIProgressBar>("progress_layout/bar", "ui_bar_blue.png", "ui_track.png");
    bar_->setSize(bar_->getParent()->getSize());
    content_->getChild<Button>("confirmBtn")->onTap(handler(this, &TeamSignWindow::askSign));
    content_->getChild<Button>("tipBtn")->onTap(handler(this, &TeamSignWindow::showHelp));
    addMilestones();
    // Comes last, as it fills the bar mounted above and reaches the rows through the listeners
    // that addMilestones has added.
    refreshview();
}

void TeamSignWindow::addMilestones() {
    constexpr float GAP = 6;
    const auto list = content_->getChild<ListView>("listview");
    list->setItemsMargin(GAP);
    // Makes the rows and the gaps between them fill the list exactly. At a height of 402, (402 +
    // 6) / 4 - 6 gives rows of 96, and four of these with three gaps of 6 make 402 again.
    const Size rowSize{list->getSize().w, (list->getSize().h + GAP) / MILESTONES.size() - GAP};
    for (const Milestone& milestone : MILESTONES) {
        content_->getChild<Text>("progress_layout/label_nmb_" + std::to_string(milestone.index))
            ->setString(std::to_string(milestone.limit));
        const auto row = list->addItem<TeamSignAwardItem>(milestone, rowSize);
        refreshed_.addEventListener(handler(row.get(), &TeamSignAwardItem::refresh));
    }
}

void TeamSignWindow::refreshview() {
    const int count = allianceSignIns();
    // Measured against the last limit, 90: 45 sign-ins fill half the bar, while 120 would come to
    // 133 and are cut to 100.
    bar_->setPercent(std::min(100.0, 100.0 * count / MILESTONES.back().limit));
    content_->getChild<LabelElement>("label_count")->setString(display::trans(TEXT_COUNT, count));
    // The picture depends on the whole alliance: it changes with the first sign-in by any member,
    // not with the player's own.
    content_->getChild<Sprite>("hall/building")
        ->loadTexture(count == 0 ? "res/images/icon/alliance_sign_build_2.png"
                                 : "res/images/icon/alliance_sign_build_1.png");
    refreshed_.dispatchEvent();
}

void TeamSignWindow::askSign() {
    const auto& player = Player::getInstance();
    const int made = player.getDailyStatus(DAILY_ALLIANCE_SIGN_TIMES);
    if (player.level() < SIGN_LEVEL) {
        display::showMsg(TEXT_LEVEL_TOO_LOW);
    } else if (made >= MAX_SIGN_INS) {
        display::showMsg(TEXT_NO_MORE);
    } else if (made > 0) {
        // Each further sign-in costs 5 diamonds more than the one before: the second costs 5, the
        // third 10, and the hundredth, with 99 made, 495. The first asks for none and goes
        // straight to sign.
        TipsManager::diamondTip(PRICE_STEP * made, handler(this, &TeamSignWindow::sign));
    } else {
        sign();
    }
}

void TeamSignWindow::sign() {
    ConnectManager::connect<TeamDailySignConnect>(handler(this, [this](int result) {
        if (result == RESULT_OK) {
            display::showMsg(TEXT_SIGNED);
            refreshview();
        }
    }));
}

void TeamSignWindow::showHelp() {
    display::showPop(
        {.info = TEXT_HELP, .title = TEXT_TITLE, .color = DEFAULT_COLOR, .htype = ALIGN_LEFT, .mask = true});
}

} // namespace ironshoal
