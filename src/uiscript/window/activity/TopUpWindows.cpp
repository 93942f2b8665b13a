/*
 * Lists the items given for thresholds of bought diamonds, for one player or for an alliance. The
 * build of each window calls present, which sets the heading and the button and keeps the text id
 * for the gap. Each onEnter then fetches the progress, after which refresh rebuilds the rows and
 * words the gap, so present must have run before the first refresh. Both windows read their
 * activity as an AccumulatedRechargeActivity.
 */
#include "uiscript/window/activity/TopUpWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/ChargeActivities.h"
#include "app/data/bundle/propInfo.h"
#include "app/data/chat/ChatCache.h"
#include "app/data/chat/ChatElement.h"
#include "engine/Widgets.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/activity/RewardRow.h"
#include "uiscript/view/TipsManager.h"

#include <fmt/format.h>

#include <ranges>

namespace ironshoal {
namespace {

constexpr int RALLY = 1193;
constexpr int CLAIMED = 10104;
constexpr int ALLIANCE_HEADER = 20102;
constexpr int RALLYING_CALL = 20103;
constexpr int OWN_HEADER = 20107;
constexpr int OWN_GAP = 20108;
constexpr int THRESHOLD = 20109;
constexpr int ALLIANCE_GAP = 20110;
constexpr int ALL_REACHED = 20111;
constexpr int GET_DIAMONDS = 620002;

class RechargeAwardItem : public RewardRow {
public:
    explicit RechargeAwardItem(Ref<AccumulatedRechargeActivity::awardstruct> step)
        : RewardRow("rechargeAwardItem"), step_(std::move(step)) {}

private:
    void init() override {
        RewardRow::init();
        mount<IconControl>("icon", step_->prop->getIcon());
        const auto name = getChild<Text>("label_name");
        name->setString(step_->prop->getName());
        name->setColor(nameColor());
        getChild<LabelElement>("label_threshold")
            ->setString(display::trans(THRESHOLD, thousandsFormat(step_->limitdiamond)));
        onTap(handler(this, [this] { TipsManager::showPropTips(*step_->prop); }));
        showClaim(claimState(step_->isGetAward(), step_->canGetAward()));
    }

    Color nameColor() const {
        constexpr Color MINT{112, 255, 213};
        return step_->index == 1 ? DEFAULT_COLOR : step_->index == 2 ? MINT : COLOR_YELLOW;
    }

    void claim() override { ConnectManager::connect<GetActivityAwardConnect>(step_->id, step_->index, answer()); }

    void onClaimed() override {
        // Each step has one bit in the state, counted from index 1: with state 1, claiming step 3
        // gives 1 | 1 << 2 = 5. The index must be at least 1 for the shift to be valid. The row
        // holds the step by Ref, so the mark lands in the object that getAwards handed over and
        // not in a copy.
        step_->setState(step_->state | 1 << (step_->index - 1));
        display::showMsg(CLAIMED);
    }

    Ref<AccumulatedRechargeActivity::awardstruct> step_;
};

} // namespace

void TopUpWindow::present(std::string_view header, int gapText, int buttonText, Callback<> act) {
    // Kept because refresh runs later, as a callback without arguments.
    gapText_ = gapText;
    showEmblem();
    setRichText("title_panel/text", header);
    const auto button = content().getChild<Button>("rechargeBtn");
    button->setTitleText(display::trans(buttonText));
    button->onTap(std::move(act));
}

void TopUpWindow::onEnter() {
    ActivityWindow::onEnter();
    // The rows are made in refresh alone, so the list stays as it was until the progress has come.
    fetchProgress(handler(this, &TopUpWindow::refresh));
}

void TopUpWindow::refresh() {
    const auto ladder = activity<AccumulatedRechargeActivity>();
    list().removeAllItems();
    for (const auto& step : ladder->getAwards()) {
        // Each row goes in at the top, so the steps stand in reverse, with the last of getAwards
        // first.
        list().insertCustomItem(create<RechargeAwardItem>(step), 0);
    }
    // A gap of zero or less is taken to mean that no threshold is left.
    const int gap = ladder->getCloseChargeLevel();
    setRichText("desc_panel/text",
                gap > 0 ? display::trans(gapText_, thousandsFormat(gap)) : display::trans(ALL_REACHED));
}

void AccumulatedRechargeActivityWindow::build() {
    // Its one action buys diamonds.
    content().getChild<Button>("rechargeBtn")->loadTextures("ui_button_gold.png", "ui_button_gold_actived.png");
    const auto& limits = activity<AccumulatedRechargeActivity>()->getLimits();
    // The heading takes the thresholds as one joined string and then their number: three limits
    // give two separators and a count of 3.
    present(display::trans(OWN_HEADER,
                           fmt::format("{}", fmt::join(limits | std::views::transform(thousandsFormat), "、")),
                           limits.size()),
            OWN_GAP, GET_DIAMONDS, handler(this, [] { display::showWindow(windows::rachargeWindow); }));
}

void AllianceChargeActivityWindow::build() {
    // This window's button buys nothing. The chat element is made at the tap, so each tap sends a
    // message of its own.
    const auto rally = [] {
        SEND_CHAT(std::make_shared<ChatElement>(display::trans(RALLYING_CALL), CHANNEL_ALLIANCE));
    };
    present(
        display::trans(ALLIANCE_HEADER, monthDayAndTime(activity()->begantime), monthDayAndTime(activity()->endtime)),
        ALLIANCE_GAP, RALLY, handler(this, rally));
}

} // namespace ironshoal
