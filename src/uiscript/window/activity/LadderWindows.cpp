/*
 * Shows ladders of milestones that pay diamonds, as lists whose rows each claim their own step.
 * All three windows fill their list through showSteps, which makes a row for each award the
 * activity hands out; the row takes its threshold and its reached flag from that award and sends
 * the claim itself. The plan window adds a purchase, and a successful one leads back to refresh,
 * which rebuilds the rows. The star window fills its list in onEnter, the other two do so from
 * build.
 */
#include "uiscript/window/activity/LadderWindows.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/data/activity/LadderActivities.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "command/windows/CombatWindows.h"
#include "engine/Widgets.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/activity/RewardRow.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {
namespace {

constexpr int DIAMONDS = 1064;
constexpr int PLAN_TERMS = 1198;
constexpr int PLAN_OWNED = 1200;
constexpr int BOUGHT = 1218;
constexpr int VIP_TOO_LOW = 10048;
constexpr int RACE_ENDS = 20101;
constexpr int STAR_HUNT = 20115;
constexpr int STARS_HELD = 20116;

// Keeps its own copy of the step, so later changes to the activity's awards do not reach a row
// that is already built. Only the LadderStep part of an award is kept, which is why the threshold
// and the reached flag are passed in separately.
class MilestoneRow : public RewardRow {
protected:
    MilestoneRow(const LadderStep& step, int threshold, bool isReached)
        : RewardRow("milestoneItem"), step_(step), threshold_(threshold), isReached_(isReached) {}

    const LadderStep& step() const { return step_; }
    void claim() override { ConnectManager::connect<GetActivityAwardConnect>(step_.id, step_.index, answer()); }

private:
    void init() override {
        RewardRow::init();
        getChild<Text>("label_threshold")->setString(std::to_string(threshold_));
        getChild<LabelElement>("label_diamonds")->setString(display::trans(DIAMONDS, thousandsFormat(step_.diamond)));
        showClaim(claimState(step_.hadGetAward(), isReached_));
    }

    LadderStep step_;
    int threshold_;
    bool isReached_;
};

class BattleStarAwardItem : public MilestoneRow {
public:
    explicit BattleStarAwardItem(const BattleActivity::awardStruct& step)
        : MilestoneRow(step, step.limit, step.canGetAward()) {}
};

class GrowActivityItem : public MilestoneRow {
public:
    // The type is noted here because one row class serves both the free ladder and the plan, whose
    // claims differ.
    explicit GrowActivityItem(const GrowActivity::awardStruct& step)
        : MilestoneRow(step, step.level, step.canGetAward()), isOfPlan_(step.type == DIAMOND_GROW_ACTIVITY) {}

private:
    void claim() override {
        // A step of the plan names its action, since the same connect also carries the purchase in
        // buy.
        if (isOfPlan_) {
            ConnectManager::connect<GetActivityAwardConnect>(step().id, GrowPlanAction::TakeStep, step().index,
                                                             answer());
        } else {
            MilestoneRow::claim();
        }
    }

    bool isOfPlan_;
};

template <class Row>
void showSteps(ListView& list, const auto& steps) {
    // Clearing first lets this run again on a filled list without doubling its rows.
    list.removeAllItems();
    for (const auto& step : steps) {
        list.addItem<Row>(step);
    }
}

} // namespace

void GrowActivityWindow::build() {
    showEmblem();
    setRichText("title_panel/text", display::trans(RACE_ENDS, monthDayAndTime(activity()->endtime)));
    showSteps<GrowActivityItem>(list(), activity<GrowActivity>()->getAwards());
}

void DiamondGrowActivityWindow::build() {
    constexpr int RETURN_FACTOR = 4;
    const auto plan = activity<GrowActivity>();
    content().mount<IconControl>("icon", plan->getIcon());
    // For a cost of 500 the text receives the cost, the VIP level that buy asks for, 400 as the
    // percentage and 2000 as the total.
    setRichText("terms/text", display::trans(PLAN_TERMS, thousandsFormat(plan->cost), plan->limit,
                                             NumberStyle::running().percent(RETURN_FACTOR * 100),
                                             thousandsFormat(plan->cost * RETURN_FACTOR)));
    content().getChild<Button>("btn_charge")->onTap(handler(this, &DiamondGrowActivityWindow::buy));
    standPlanTall();
    refresh();
}

// The head takes the room that a tall screen adds. There the plan's picture stands large under the heading, and the
// terms, as wide as ever, with the button sit at the head's foot.
void DiamondGrowActivityWindow::standPlanTall() {
    constexpr float MARGIN = 12;
    constexpr float MOST_GROWTH = 1.6F;
    const Layout& head = content();
    const auto icon = head.getChild("icon");
    const Rect heading = head.getChild("titletext")->getBoundingBox();
    const Rect row = head.getChild("terms")->getBoundingBox();
    // The y axis points upwards: the terms may sink until their lower edge stands MARGIN above the
    // lower edge of the head.
    const float headFoot = head.getChild("head")->getBoundingBox().y + MARGIN;
    const float rowDrop = row.y - headFoot;
    // The height left between the heading and the sunken terms, less a margin on either side. With
    // the head's foot at 0, the terms from 100 to 160 and the heading at 400, the drop is 88, the
    // terms' top comes to 72 and 304 remains. An icon 150 high could then more than double, so
    // MOST_GROWTH holds it to 1.6.
    const float room = heading.y - (row.top() - rowDrop) - 2 * MARGIN;
    const float growth = std::min(MOST_GROWTH, room / icon->getSize().h);
    // Nothing has been moved up to here, so a head without spare room keeps the layout as it was
    // loaded.
    if (growth <= 1) {
        return;
    }
    // The terms take the place at the left that the picture leaves.
    const float leftward = row.x - icon->getBoundingBox().x;
    for (const std::string_view part : {"terms", "btn_charge"}) {
        const auto node = head.getChild(part);
        node->setPosition(node->getPosition() - Vec2(part == "terms" ? leftward : 0, rowDrop));
    }
    // With the anchor in the centre the position names the picture's middle: in the example above
    // (400 + 72) / 2 = 236, so a height of 240 reaches from 116 to 356.
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setScale(growth);
    icon->setPosition({head.getSize().w / 2, (heading.y + row.top() - rowDrop) / 2});
}

// Runs from build and again after a purchase. It only ever switches the button off, and it makes
// the rows anew so that they take their state from the current awards.
void DiamondGrowActivityWindow::refresh() {
    if (GrowActivity::isPlanBought()) {
        const auto button = content().getChild<Button>("btn_charge");
        button->setEnabled(false);
        button->setTitleText(display::trans(BOUGHT));
    }
    showSteps<GrowActivityItem>(list(), activity<GrowActivity>()->getAwards());
}

// The first obstacle decides the answer: the VIP level, then a plan already owned, then too few
// diamonds. A level equal to the limit and a balance equal to the cost both suffice.
void DiamondGrowActivityWindow::buy() {
    const auto plan = activity<GrowActivity>();
    const Player& player = Player::getInstance();
    if (player.vipLevel() < plan->limit) {
        display::showPop({.info = display::trans(VIP_TOO_LOW, plan->limit, player.vipLevel()),
                          .flag = PopButtons::Both,
                          .mask = true,
                          .onConfirm = handler(this, [] { display::showWindow(windows::rachargeWindow); })});
    } else if (GrowActivity::isPlanBought()) {
        display::showMsg(PLAN_OWNED);
    } else if (player.diamond() < plan->cost) {
        TipsManager::diamondTip(plan->cost);
    } else {
        ConnectManager::connect<GetActivityAwardConnect>(plan->id, GrowPlanAction::Buy,
                                                         handler(this, [this](int result) {
                                                             // On any other result this handler leaves the button
                                                             // and the rows as they are.
                                                             if (result == RESULT_OK) {
                                                                 refresh();
                                                             }
                                                         }));
    }
}

void BattleActivityWindow::build() {
    showEmblem();
    setRichText("title_panel/text", display::trans(STAR_HUNT, period()));
    content().getChild<Button>("rechargeBtn")->onTap(handler(this, [] {
        display::showWindow(windows::campaignScene);
    }));
}

// The star count and the rows are set here and not in build, so that coming back to the window,
// say from the campaign, shows the current figures.
void BattleActivityWindow::onEnter() {
    ActivityWindow::onEnter();
    setRichText("desc_panel/text", display::trans(STARS_HELD, Player::getInstance().battleContainer().getStarCount()));
    showSteps<BattleStarAwardItem>(list(), activity<BattleActivity>()->getAwards());
}

} // namespace ironshoal
