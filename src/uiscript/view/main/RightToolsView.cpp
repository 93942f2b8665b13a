/*
 * Builds the fixed head and, below it, the folding stack of buttons, and keeps that stack in step
 * with the player's buildings. The order of `stack_` is the order on screen from the top down, and
 * an entry's index decides its unfolded place. `initButton` rebuilds the whole stack, while
 * `addProductionButton` inserts one button into it. Both finish a change with `refreshAlign`,
 * which puts the buttons in place at once according to `expanded_`; `toggle` flips that flag and
 * moves them there by animation.
 */
#include "uiscript/view/main/RightToolsView.h"

#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/windows/BuildWindows.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/GlobalEnum.h"
#include "uiscript/view/TipsManager.h"
#include "uiscript/view/main/RewardPopups.h"
#include "uiscript/view/main/ToolsButton.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr float WIDTH = 100;
/// The height of the screen that the stack leaves to the bars and the toggle.
constexpr float RESERVED_HEIGHT = 260;
constexpr float STACK_TOP = -88;
constexpr float GAP = 2;
constexpr float PARKING_HEIGHT = 60;
constexpr double AWARD_SPARKLE_SCALE = 1.4;

// The buttons drop one after another, all overshoot at about the same moment, and then settle.
constexpr double DROP_STEP = 0.05;
// Slightly more than DROP_STEP, so that a lower button reaches its overshoot 0.001 s after the one
// above it.
constexpr double DROP_STAGGER = 0.051;
constexpr double SHORTEST_DROP = 0.11;
constexpr Vec2 OVERSHOOT{0, -30};
constexpr double SETTLE_TIME = 0.1;
constexpr double CONTRACT_TIME = 0.3;

} // namespace

void RightToolsView::init() {
    Node::init();
    setPositionX(UI_VSIZE().w - WIDTH);
    const auto head = Command::createNodeByjsonName("RightToolsView");
    // `showAllianceAwardButton` finds its button by a path that starts with this name.
    head->setName("head");
    head->setAnchorPoint(ANCHOR_TOP_RIGHT);
    head->setPosition({WIDTH, 0});
    addChild(head);
    toggle_ = head->getChild<Button>("btn_toggle_tools");
    toggle_->onTap(handler(this, &RightToolsView::toggle));
    head->getChild<Button>("btn_buff_show")->onTap(handler(this, [] { display::showWindow(windows::BuffShowWindow); }));
    const auto award = head->getChild<Button>("btn_alliance_award");
    award->onTap(handler(this, &JoinAllianceTipView::show));
    addSparkle(*award, AWARD_SPARKLE_SCALE);

    clip_ = add<Node>(Size(WIDTH, UI_VSIZE().h - RESERVED_HEIGHT));
    // Puts the upper edge of the clipping area at STACK_TOP: with a screen 720 high the area is
    // 460 high and starts at -548, so it ends at -88.
    clip_->setPositionY(STACK_TOP - clip_->getSize().h);
    clip_->setClippingEnabled(true);
    // Needs `clip_`, which it empties and fills.
    initButton();
    showAllianceAwardButton();

    addEvent(COMMAND_BUILDINGBOX_UPDATE, handler(this, &RightToolsView::initButton));
    addEvent(COMMAND_BUILDING_UPDATE,
             handler(this, [this](const Ref<Building>& building) { addProductionButton(*building); }));
    addEvent(COMMAND_BUILDQUEUE_ADD, handler(this, [this] {
                 // Only the last queue changes the stack, because the button that offers another
                 // one then has to go. Below that limit the build button recounts by itself on the
                 // same event.
                 if (Player::getInstance().getBuildCount() >= MAX_BUILD_QUEUE) {
                     initButton();
                 }
             }));
    addEvent(COMMAND_BUILD_CENTER_UPDATE, handler(this, &RightToolsView::showAllianceAwardButton));
    addEvent(COMMAND_GET_JOIN_ALLIANCE_AWARD, handler(this, &RightToolsView::showAllianceAwardButton));
}

void RightToolsView::initButton() {
    clip_->removeAllChildren();
    stack_ = {
        {clip_->add<SourceBuffToolButton>()}, {clip_->add<FightBuffToolButton>()}, {clip_->add<BuildToolButton>()}};
    const auto& player = Player::getInstance();
    // Each of these goes in directly ahead of the build button, so the order of the slots is the
    // order on screen: machines, then technology, then building.
    for (const int slot : {BUILD_INDEX_7, BUILD_INDEX_2}) {
        if (const auto building = player.getBuildByIndex(slot)) {
            addProductionButton(*building);
        }
    }
    if (player.getBuildCount() < MAX_BUILD_QUEUE) {
        addQueueButton();
    }
    refreshAlign();
}

void RightToolsView::addQueueButton() {
    const auto button =
        clip_->add<ToolsButton>(ToolsButton::Badge::None, "main_buildqueue.png", "main_buildqueue_actived.png");
    button->onTap(handler(this, [] { TipsManager::offerBuildQueue(PopColor::Yellow); }));
    stack_.push_back({button});
}

void RightToolsView::addProductionButton(const Building& building) {
    if (building.level == 0) {
        return;
    }
    Ref<Node> button;
    // Building updates arrive again and again for the same slot. The search by name keeps a second
    // button from being added; the names come from the image names given to the buttons'
    // constructors.
    if (building.index == BUILD_INDEX_7 && !clip_->getChildByName("main_machine_btn")) {
        button = clip_->add<MachineProductToolButton>();
    } else if (building.index == BUILD_INDEX_2 && !clip_->getChildByName("main_technology_btn")) {
        button = clip_->add<TechnologyToolButton>();
    } else {
        return;
    }
    // Without a build button the search would give the end of the stack, and the new button would
    // go last. Inserting shifts the indices that running expansions have captured, so
    // `refreshAlign` has to follow and stop them.
    stack_.insert(std::ranges::find(stack_, clip_->getChild("main_build_btn"), &Entry::button), {button});
    refreshAlign();
}

void RightToolsView::showAllianceAwardButton() {
    const auto& player = Player::getInstance();
    const auto hall = player.getBuildByIndex(BUILD_INDEX_6);
    getChild("head/btn_alliance_award")
        ->setVisible(player.getStatus(STATUS_ALLAICE_AWARD) == 0 && hall && hall->checkOpenAndShowtips(false));
}

Vec2 RightToolsView::expandedPlace(std::size_t index) const {
    const float height = stack_[index].button->getSize().h;
    // The place is the button's middle. In an area 460 high, buttons 80 high stand at 420, 338 and
    // 256. The step is taken from the button's own height, so even gaps depend on equal heights.
    return {WIDTH / 2, clip_->getSize().h - static_cast<float>(index) * (height + GAP) - height / 2};
}

Vec2 RightToolsView::collapsedPlace() const {
    // The middle lies 60 above the clipping edge, which hides buttons up to 120 high completely.
    return {WIDTH / 2, clip_->getSize().h + PARKING_HEIGHT};
}

void RightToolsView::refreshAlign() {
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        // A move still running would carry the button away from the place set next.
        stack_[i].button->stopAllActions();
        stack_[i].button->setPosition(expanded_ ? expandedPlace(i) : collapsedPlace());
    }
}

void RightToolsView::toggle() {
    expanded_ = !expanded_;
    toggle_->loadTextures(expanded_ ? "main_right_contract_btn.png" : "main_right_expand_btn.png");
    if (expanded_) {
        expandAction();
    } else {
        contractAction();
    }
}

void RightToolsView::expandAction() {
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        auto& [button, moving] = stack_[i];
        // A button whose last expansion was cut short still counts as moving and starts without a
        // wait.
        const double wait = moving ? 0 : DROP_STAGGER * static_cast<double>(i + 1) - DROP_STEP;
        // The later a button starts, the shorter its drop. Of four, the first waits 0.001 s and
        // drops for 0.26 s, the last waits 0.154 s and drops for 0.11 s; they overshoot at 0.261 s
        // and 0.264 s.
        const double drop = SHORTEST_DROP + DROP_STEP * static_cast<double>(stack_.size() - i - 1);
        button->stopAllActions();
        button->runAction(action::sequence({action::delay(wait), action::moveTo(drop, expandedPlace(i) + OVERSHOOT),
                                            action::moveTo(SETTLE_TIME, expandedPlace(i)),
                                            action::call(handler(this, [this, i] { stack_[i].moving = false; }))}));
        moving = true;
    }
}

void RightToolsView::contractAction() {
    for (const auto& entry : stack_) {
        // This also drops the call that would clear `moving`, so the flag stays set for the next
        // expansion to see.
        entry.button->stopAllActions();
        entry.button->runAction(action::moveTo(CONTRACT_TIME, collapsedPlace()));
    }
}

} // namespace ironshoal
