/*
 * Shows a cycle of daily sign-ins as a list with a row for each day, of which only today's can be
 * claimed. Both windows hand their canvas and the cycle to showCycle, which fills the list and
 * scrolls it to today. The rows share one SignActivity, and a successful claim is booked there.
 * The VIP rows differ from the normal ones in their lettering and in checking the player's level
 * before they claim.
 */
#include "uiscript/window/activity/SignWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/SignActivities.h"
#include "app/data/player/Player.h"
#include "engine/Widgets.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/window/OpeningEffect.h"
#include "uiscript/control/PropControl.h"
#include "uiscript/control/activity/RewardRow.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int DAY_NUMBER = 1173;
constexpr int VIP_NEEDED = 10117;

class SignAwardItem : public RewardRow {
protected:
    SignAwardItem(std::string layout, Ref<SignActivity> cycle, SignActivity::awardStruct day)
        : RewardRow(std::move(layout)), cycle_(std::move(cycle)), day_(std::move(day)) {}

    int day() const { return day_.index; }

    void init() override {
        RewardRow::init();
        getChild<Text>("label_day")->setString(display::trans(DAY_NUMBER, day()));
        getChild("label_tomorrow")->setVisible(day_.isNextDay());
        getChild("today")->setVisible(day_.isToday());
        // Past and coming days are never on offer. For today the reached flag is simply true, as
        // the date is the only condition at this point, and the cycle tells whether the sign has
        // been made.
        showClaim(day_.isToday() ? claimState(cycle_->isSignedToday(), true) : ClaimState::NotOffered);
        addRewards();
    }

    void claim() override { ConnectManager::connect<GetActivityAwardConnect>(day_.id, day(), answer()); }

private:
    void addRewards() {
        constexpr double CELL_SCALE = 0.85;
        constexpr double CELL_PITCH = 130;
        const auto strip = getChild("rewards");
        // The anchor in the lower left corner lets the place alone set a cell's left edge,
        // whatever its scale: three rewards start at 0, 130 and 260.
        for (int place = 0; const auto& reward : day_.proplist) {
            const auto cell = strip->add<PropControl>(reward, PropLook{.count = true, .clickable = true});
            cell->setAnchorPoint({0, 0});
            cell->setScale(CELL_SCALE);
            cell->setPosition({CELL_PITCH * place++, 0});
        }
    }

    void onClaimed() override {
        // Booked on the shared cycle and not on this row's copy of the day, because init asks the
        // cycle whether today is signed.
        cycle_->bookSign();
        TipsManager::showAwardTips(day_.proplist);
    }

    Ref<SignActivity> cycle_;
    SignActivity::awardStruct day_;
};

class NormalSignAwardItem : public SignAwardItem {
public:
    NormalSignAwardItem(Ref<SignActivity> cycle, SignActivity::awardStruct day)
        : SignAwardItem("normalSignItem", std::move(cycle), std::move(day)) {}

private:
    void init() override {
        constexpr std::array RICH_DAYS{3, 7};
        SignAwardItem::init();
        if (std::ranges::count(RICH_DAYS, day()) > 0) {
            getChild<Text>("label_day")->setColor(COLOR_YELLOW);
        }
    }
};

// The day number is also the VIP level asked for: the row of day 4 is lettered "VIP 4" and can be
// claimed from level 4 upwards.
class VipSignAwardItem : public SignAwardItem {
public:
    VipSignAwardItem(Ref<SignActivity> cycle, SignActivity::awardStruct day)
        : SignAwardItem("vipSignItem", std::move(cycle), std::move(day)) {}

private:
    void init() override {
        SignAwardItem::init();
        getChild<Text>("ribbon/label_vip")->setString("VIP " + std::to_string(day()));
    }

    // The level is checked at the tap and not when the row is built, so a level gained in the
    // meantime counts. Below it no claim is sent, and the popup leads to the recharge window.
    void claim() override {
        if (Player::getInstance().vipLevel() >= day()) {
            SignAwardItem::claim();
            return;
        }
        display::showPop({.info = display::trans(VIP_NEEDED, day()),
                          .mask = true,
                          .onConfirm = handler(this, [] { display::showWindow(windows::rachargeWindow); })});
    }
};

/// Letters the poster and lists the days, with today's at the top as far as the list scrolls.
template <class Row>
void showCycle(const Node& canvas, const Ref<SignActivity>& cycle, const std::string& lettering) {
    canvas.getChild<Sprite>("poster/lettering")->loadTexture(imageLanguageurl() + lettering);
    const auto list = canvas.getChild<ListView>("listview");
    // Rows are added without clearing the list, so this must run only once for a canvas.
    for (const auto& day : cycle->getAwards()) {
        list->addItem<Row>(cycle, day);
    }
    // The rows' positions are read next, so the view is brought up to date once all of them are
    // in.
    list->refreshView();
    // Days count from 1 and items from 0. Without a row for today the list stays where it is.
    if (const auto today = list->getItem(cycle->today() - 1)) {
        // The first row has the highest y: if it lies at 900 and today's at 700, the content has
        // to move up by 200.
        const float rowsAbove = list->getItem(0)->getPosition().y - today->getPosition().y;
        list->scrollTo(list->getInnerPosition() + Vec2(0, rowsAbove));
    }
}

} // namespace

void NormalSignActivityWindow::build() {
    showCycle<NormalSignAwardItem>(content(), activity<SignActivity>(), "normalsign_event_title.png");
}

// Not being an ActivityWindow, this window passes itself as the canvas and casts the activity on
// its own. The cast is unchecked, so the arguments must carry a SignActivity.
void VipSignActivityWindow::init() {
    BaseWindow::init();
    const std::string background = isTallDesign() ? "res/images/pvp/dynamic_vipsign_window_bg_1136_565.png"
                                                  : "res/images/pvp/dynamic_vipsign_window_bg_565.png";
    setBackGroundImage(background);
    getChild<Text>("label_title")->setString(activity_->getName());
    showCycle<VipSignAwardItem>(*this, std::static_pointer_cast<SignActivity>(activity_), "vipsign_event_title.png");
    uieffect(*this, {.titleBackground = getChild("title_background"),
                     .titleTextBackground = getChild("titletext_bg"),
                     .titleLabel = getChild("label_title"),
                     .closeButton = backButton(),
                     .coverSize = {getSize().w, getSize().h - TITLE_BAR_HEIGHT},
                     .coverImage = background});
}

} // namespace ironshoal
