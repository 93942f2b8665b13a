/*
 * Shows the incoming attacks as a list with running countdowns, and opens a popup of an attacking
 * fleet on demand. The view rebuilds its rows from the player's attack container on every
 * UPDATE_NOTICE, while each row listens to UPDATETIME_NOTICE by itself and rewrites only its
 * arrival time. A tap on a row's look button sends a request, and a successful reply ends in
 * showFleet.
 */
#include "uiscript/view/main/noticeAttickView.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/data/ServerTimer.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/Player.h"
#include "engine/ListView.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/mComponent/PopupTitle.h"
#include "uiscript/control/army/TroopComponent.h"

namespace ironshoal {
namespace {

constexpr int ARRIVES_IN = 2388;
constexpr int PLACE = 2389;
constexpr int FLEET_TITLE = 2390;
constexpr int TITLE = 611001;

// A failed reply opens nothing, and the list stays as it was.
void showFleet(const Outcome<Formation>& fleet) {
    if (!fleet.ok()) {
        return;
    }
    display::showPop({.info = newTroopGrid(fleet.value, FrontRow::Left),
                      .title = FLEET_TITLE,
                      .flag = PopButtons::None,
                      .infoflag = PopContent::Scrolling,
                      .mask = true});
}

class noticeAttickItem : public Layout {
public:
    explicit noticeAttickItem(Ref<noticeAttackInfo> warning) : warning_(std::move(warning)) {}

protected:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "noticeAttickItem");
        getChild<LabelElement>("label_attack")->setString(warning_->getTitle());
        // Positions count from 0 in the data and from 1 on the screen, so x 4, y 9 reads as 5, 10.
        getChild<Text>("label_place")->setString(display::trans(PLACE, warning_->x + 1, warning_->y + 1));
        getChild<Button>("btn_look")->onTap(handler(this, &noticeAttickItem::look));
        Player::getInstance().noticeAttack().UPDATETIME_NOTICE.addEventListener(
            handler(this, &noticeAttickItem::updateTime));
        // Writes the first countdown at once, without waiting for the next time event.
        updateTime();
    }

private:
    void updateTime() {
        const int seconds = warning_->timeMeter(ServerTimer::getInstance().time());
        getChild<Text>("label_arrival")->setString(display::trans(ARRIVES_IN, timeFormat(seconds)));
    }

    // The reply is the list's, since the rows are made anew whenever a warning comes or goes.
    void look() {
        ConnectManager::connect<noticeLookConnect>(warning_->pid, warning_->fid, handler(getParent(), &showFleet));
    }

    Ref<noticeAttackInfo> warning_;
};

} // namespace

void noticeAttickView::init() {
    baseShowView::init();
    panel_ = Command::createNodeByjsonName("noticeAttickView");
    addPopupTitle(*panel_, display::trans(TITLE));
    addChild(panel_);
    display::center(*panel_, *this);
    list_ = panel_->getChild<ListView>("listview_content");
    panel_->getChild<Button>("btn_cancel")->onTap(handler(this, &noticeAttickView::close));
    Player::getInstance().noticeAttack().UPDATE_NOTICE.addEventListener(handler(this, &noticeAttickView::refresh));
    // Fills in the warnings that were there before the view opened; panel_ and list_ must be set
    // by now, since refresh uses both.
    refresh();
}

void noticeAttickView::refresh() {
    const auto& warnings = Player::getInstance().noticeAttack().datas;
    // Without this, each event would append the whole container again below the old rows.
    list_->removeAllItems();
    for (const auto& warning : warnings) {
        list_->addItem<noticeAttickItem>(warning);
    }
    panel_->getChild("label_empty")->setVisible(warnings.empty());
}

} // namespace ironshoal
