/*
 * Builds the left column button by button, and wires each one to the data that sets its badge,
 * text or visibility. The order of the add calls in init() is the order on screen, because
 * updataAlign() walks the children from first to last. Whatever adds, removes, shows or hides a
 * button must therefore end in updataAlign(); during init() the last step, addWarning(), does so
 * through refreshWarning(). Badges are worked out once when a button is made and again when its
 * events arrive.
 */
#include "uiscript/view/main/LeftToolsView.h"

#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/achievement/achievementContainer.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/award/OnlineAwardBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "command/GuideManager.h"
#include "command/funguideManager.h"
#include "command/windows/ActivityWindows.h"
#include "command/windows/ArmyWindows.h"
#include "framework/Format.h"
#include "uiscript/control/exclamationExtend.h"
#include "uiscript/view/main/ToolsButton.h"
#include "uiscript/view/main/noticeAttickView.h"

namespace ironshoal {
namespace {

using exclamationExtend::showExclamation;

// The column's own x in its parent. BUTTON_X is counted from there, and GAP is the space left
// between one button and the next.
constexpr float MARGIN = 2;
constexpr float BUTTON_X = 43;
constexpr float GAP = 2;

// The function guide's hints that only lead to the tab which a tap opens anyway.
constexpr int SIGN_IN_TAB_HINT = 42;
constexpr int TREASURE_TAB_HINT = 342;

// A status of 0 means not signed yet. The badge and the choice of tab both ask here, so they
// agree.
bool signedToday() {
    return Player::getInstance().getDailyStatus(DAILY_IS_SIGNED) != 0;
}

bool activitiesUnread() {
    return Player::getInstance().activitybox().getUnreadStatus();
}

bool noticesUnread() {
    return Player::getInstance().systemNoticebox().getUnreadStatus();
}

} // namespace

void LeftToolsView::init() {
    Node::init();
    setPositionX(MARGIN);
    addDailyAwards();
    addActivities();
    addTasks();
    addLottery();
    addOnlineAward();
    addFleet();
    addWarning();
}

// The button joins the end of the column but is not placed yet; that is left to updataAlign().
Ref<ToolsButton> LeftToolsView::addButton(std::string_view normal, std::string_view pressed, Callback<> tapped) {
    auto button = add<ToolsButton>(ToolsButton::Badge::None, normal, pressed);
    button->onTap(std::move(tapped));
    return button;
}

void LeftToolsView::addDailyAwards() {
    daily_ = addButton("main_dailysign_btn.png", "main_dailysign_btn_actived.png",
                       handler(this, &LeftToolsView::openDailyAwards));
    addEvent(COMMAND_DAILYSIGN_UPDATE, handler(this, &LeftToolsView::refreshDailyBadge));
    addEvent(COMMAND_LUCKYCOIN_COUNT_CHANGE, handler(this, &LeftToolsView::refreshDailyBadge));
    refreshDailyBadge();
}

void LeftToolsView::addActivities() {
    activities_ = addButton("main_activity_btn.png", "main_activity_btn_actived.png",
                            handler(this, &LeftToolsView::openActivities));
    // Two sources share this badge. Each event carries the state of its own source only, so the
    // other is asked as well; otherwise reading the last notice would clear the badge while an
    // activity is still unread.
    addEvent(COMMAND_ACTIVITY_UNREAD,
             handler(this, [this](bool unread) { showExclamation(*activities_, unread || noticesUnread()); }));
    addEvent(COMMAND_SYSTEM_NOTICE_UNREAD,
             handler(this, [this](bool unread) { showExclamation(*activities_, unread || activitiesUnread()); }));
    showExclamation(*activities_, Player::getInstance().activitybox().checkStartActivity() || noticesUnread());
}

void LeftToolsView::addTasks() {
    tasks_ = addButton("main_mission_green_btn.png", "main_mission_btn_actived.png", handler(this, [] {
                           GuideManager::getInstance().finishStep(GuideSteps::TASKS);
                           display::showWindow(windows::taskMainWindow);
                       }));
    const auto& player = Player::getInstance();
    // Tasks and achievements share one badge, so either kind of change recomputes it from both.
    const auto refresh = handler(this, &LeftToolsView::refreshTaskBadge);
    player.taskContainer().TASK_UPDATEALL.addEventListener(refresh);
    player.taskContainer().TASK_UPDATEDAILYONE.addEventListener(refresh);
    player.achievement().ACHIEVEMENT_UPDATE.addEventListener(refresh);
    refreshTaskBadge();
}

void LeftToolsView::addLottery() {
    lottery_ = addButton("main_leftequip_btn.png", "main_leftequip_btn_actived.png",
                         handler(this, [] { display::showWindow(windows::EquipLotteryWindow); }));
    addEvent(COMMAND_MACHE_EQUIP_LOTTERY, handler(this, [this](bool free) { showExclamation(*lottery_, free); }));
    showExclamation(*lottery_, Player::getInstance().macheEquipBox().getCanLottert());
}

void LeftToolsView::addOnlineAward() {
    // The button is made only while awards are left, so onlineAward_ may be null. The listener is
    // added in both cases, since a later update can bring the button back.
    if (!OnlineAwardBox::getInstance().overflag) {
        onlineAward_ = add<OnlineAwardToolButton>();
    }
    addEvent(COMMAND_ONLINEAWARD_UPDATE, handler(this, &LeftToolsView::followOnlineAward), MAX_PRORITY);
}

/// The button leaves with the day's last award, and comes back to its place when a new day brings more.
void LeftToolsView::followOnlineAward() {
    const bool over = OnlineAwardBox::getInstance().overflag;
    if (onlineAward_ && over) {
        // The member is emptied in the same step as the button leaves, so that a null onlineAward_
        // keeps meaning that no button is shown.
        std::exchange(onlineAward_, nullptr)->removeFromParent();
    } else if (!onlineAward_ && !over) {
        // A new button lands at the end of the column, below the fleet and the warning. Adding
        // those two again, in their old order, puts them back beneath it.
        onlineAward_ = add<OnlineAwardToolButton>();
        for (const auto& below : {fleet_, warning_}) {
            addChild(below);
        }
    } else {
        // The button already matches the state, so the column needs no new layout.
        return;
    }
    updataAlign();
}

void LeftToolsView::addFleet() {
    fleet_ = add<FleetToolButton>();
    addEvent(COMMAND_FLEET_UPDATA, handler(this, [this] {
                 // The refresh comes first, so that the layout goes by the button's size and
                 // visibility as they are afterwards.
                 fleet_->refresh();
                 updataAlign();
             }));
}

void LeftToolsView::addWarning() {
    warning_ = add<ToolsButton>(ToolsButton::Badge::Text, "main_notice_attick.png");
    warning_->onTap(handler(this, [] { create<noticeAttickView>()->show(baseShowView::Closing::OnTap); }));
    auto& warnings = Player::getInstance().noticeAttack();
    // A changed list can show or hide the button and so needs a new layout, while a change of time
    // alone only rewrites the text.
    warnings.UPDATE_NOTICE.addEventListener(handler(this, &LeftToolsView::refreshWarning));
    warnings.UPDATETIME_NOTICE.addEventListener(handler(this, &LeftToolsView::refreshWarningTime));
    refreshWarning();
}

// Needs init() to have run, as it reads tasks_. The position is set before the guide saves the
// button's place, or the guide would point at the old one. The online award, fleet and warning
// buttons stand below the tasks button, so their coming and going does not move it.
void LeftToolsView::setTop(float y) {
    setPositionY(y);
    GuideManager::getInstance().saveStepRectByTarget(GuideSteps::TASKS, *tasks_);
}

void LeftToolsView::refreshDailyBadge() {
    // Two reasons light the badge: today's sign-in is still open, or there is at least one lucky
    // coin to spend.
    showExclamation(*daily_, !signedToday() || Player::getInstance().bundle().getPropCount(ITEM_LUCKY_COIN) > 0);
}

void LeftToolsView::refreshTaskBadge() {
    const auto& player = Player::getInstance();
    showExclamation(*tasks_, player.taskContainer().isTaskComplete() || player.achievement().isComplete());
}

void LeftToolsView::refreshWarning() {
    warning_->setVisible(!Player::getInstance().noticeAttack().datas.empty());
    refreshWarningTime();
    updataAlign();
}

void LeftToolsView::refreshWarningTime() {
    // The countdown is that of the first warning in the list. With an empty list there is no front
    // to read, and refreshWarning() has hidden the button anyway.
    if (const auto& warnings = Player::getInstance().noticeAttack().datas; !warnings.empty()) {
        warning_->refreshtext(timeFormat(warnings.front()->timeMeter(ServerTimer::getInstance().time())));
    }
}

void LeftToolsView::updataAlign() {
    float top = 0;
    for (const auto& button : getChildren()) {
        if (button->isVisible()) {
            // y grows upwards, so the column runs into negative values. With heights 80 and 60 the
            // first button is placed at -40, top drops to -82, and the second is placed at -112. A
            // hidden button takes no space.
            button->setPosition({BUTTON_X, top - button->getSize().h / 2});
            top -= button->getSize().h + GAP;
        }
    }
}

void LeftToolsView::openDailyAwards() {
    // Read once, so that the guide's hint and the opened tab belong to the same choice.
    const bool signIn = !signedToday();
    funguideManager::getInstance().jumpNext(signIn ? SIGN_IN_TAB_HINT : TREASURE_TAB_HINT);
    display::showWindow(windows::DailyAwardWindows,
                        {signIn ? DailyAwardArguments::SignIn : DailyAwardArguments::Treasure});
}

void LeftToolsView::openActivities() {
    // Opening the window does not by itself clear the badge; it goes only when neither source has
    // anything unread.
    if (!activitiesUnread() && !noticesUnread()) {
        showExclamation(*activities_, false);
    }
    // Activities come first: with both unread the window opens on them, and the notices tab is
    // chosen only when notices alone are unread.
    const bool notices = !activitiesUnread() && noticesUnread();
    display::showWindow(windows::ActivityEntranceWindow,
                        {notices ? ActivityEntranceArguments::Notices : ActivityEntranceArguments::Activities});
}

} // namespace ironshoal
