#include "command/GuideManager.h"

#include "app/config/GameTables.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/player/PlayerConnects.h"
#include "app/data/EventType.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/task/taskContainer.h"
#include "base/Log.h"
#include "engine/TextureCache.h"
#include "framework/Guidance.h"
#include "framework/SceneChild.h"
#include "framework/ScreenMask.h"
#include "framework/api/NoticeCenter.h"
#include "framework/display.h"
#include "framework/mComponent/MUIAlter.h"
#include "framework/mComponent/MUILoading.h"
#include "framework/window/WindowManager.h"

namespace ironshoal {
namespace {

constexpr int CAMP_TASK = 368;
constexpr int BATTLE_TASK = 1;
constexpr int FIRST_SKILL = 1;
constexpr int CAMP_WAIT_STEP = 1003;
constexpr std::string_view GUIDE_TEXTURE = "res/sheets/guide.png";

BuildingBox& buildings(const Player& player) {
    return player.island().getBuildBox();
}

/// A resume point that is passed over when its work is done already.
struct SkipRule {
    int from;
    int to;
    bool (*isDone)(const Player& player);
};

/// In ascending order, so that one pass follows a chain of them.
constexpr SkipRule SKIP_RULES[] = {
    {1001, 1101, [](const Player& player) { return buildings(player).getLevelByIndex(BUILD_INDEX_7) > 0; }},
    {1201, 1301, [](const Player& player) { return player.battleContainer().getStarCount() > 0; }},
    {1301, 1401, [](const Player& player) { return buildings(player).getBuildCount(BUILD_METAIL) > 0; }},
    {1401, 1501, [](const Player& player) { return buildings(player).getBuildCount(BUILD_OIL) > 0; }},
    {1501, 1601, [](const Player& player) { return buildings(player).getBuildCount(BUILD_TI) > 0; }},
    {1601, 1701, [](const Player& player) { return !player.taskContainer().getTaskBysid(CAMP_TASK); }},
    {1701, 1801, [](const Player& player) { return !player.taskContainer().getTaskBysid(BATTLE_TASK); }},
    {1801, 1901, [](const Player& player) { return player.leaderlevel() > 0; }},
    {1901, 2001, [](const Player& player) { return player.skillBox().getSkillBySid(FIRST_SKILL)->level > 0; }},
    {2001, 2101, [](const Player& player) { return player.bundle().getPropCount(GUIDE_BOOST_ITEM) <= 0; }},
};

bool isCampOrdered(const Player& player) {
    const auto camp = buildings(player).getBuildingByIndex(BUILD_INDEX_7);
    return camp->level > 0 || camp->isbuild();
}

int skipWhatIsDone(int step) {
    // The camp's order is saved as sent, so a refused order that was followed by a restart left no camp to resume at.
    if (step == 1101 && !isCampOrdered(Player::getInstance())) {
        ASSERT("<GuideManager> goes back from 1101 to 1001", DEBUG_WARN);
        step = 1001;
    }
    for (const SkipRule& rule : SKIP_RULES) {
        if (step == rule.from && rule.isDone(Player::getInstance())) {
            ASSERT("<GuideManager> skips from " + std::to_string(step) + " to " + std::to_string(rule.to), DEBUG_WARN);
            step = rule.to;
        }
    }
    return step;
}

/// The guide goes on without the server's word, but nothing after the wait can be done if the camp's order was lost.
int stepAfter(const GuideStep& step) {
    if (step.sid == CAMP_WAIT_STEP) {
        if (const auto camp = buildings(Player::getInstance()).getBuildingByIndex(BUILD_INDEX_7); camp->level == 0) {
            return camp->isbuild() || MUILoading::isUp() ? step.sid : GuideSteps::CAMP_BUILD;
        }
    }
    return step.nextstep;
}

} // namespace

GuideManager::GuideManager(OverlayMaker makeOverlay) : makeOverlay_(makeOverlay) {
    Guidance& hooks = Guidance::getInstance();
    hooks.setCurrentStep = handler(this, &GuideManager::setCurrentStep);
    hooks.isRunning = handler(this, [this] { return !isover(); });
    hooks.check = handler(this, [this](int step) { return check(step); });
    hooks.finishStep = handler(this, [this](int step) { finishStep(step, NextStep::Launch); });
    hooks.launchStepAt = handler(this, [this](int step, Node& target) {
        saveStepRectByTarget(step, target);
        launchStep(step);
    });
}

void GuideManager::setCurrentStep(int savedStep) {
    if (const auto overlay = guideUtils_.lock(); overlay && overlay->isRunning()) {
        return;
    }
    // A re-login under an open window, as in the guided fight: the saved step is ahead, and nothing would show it.
    if (!isover() && WindowManager::getInstance().getRunningWindow()) {
        return;
    }
    moveTo(savedStep == 0 ? GuideSteps::INTRO_FIGHT : skipWhatIsDone(savedStep));
}

void GuideManager::saveStepRectByTarget(StepGroup steps, const Node& target) {
    if (isover()) {
        return;
    }
    for (const int step : steps.steps) {
        rects_[step] = getWorldRect(target);
    }
}

bool GuideManager::launchStep() {
    if (isover()) {
        return false;
    }
    removeOverlay();
    // A tap in the frame before the overlay is built would reach any control, and so leave the course.
    const auto blocker = create<Node>(UI_VSIZE());
    blocker->setTouchEnabled(true);
    blocker_ = blocker;
    addSceneChild(blocker, GUIDE_ORDER);
    launch_ = Scheduler::getInstance().performWithDelay(handler(this, &GuideManager::showOverlay));
    return true;
}

bool GuideManager::finishStep(NextStep next) {
    if (isover()) {
        return false;
    }
    // A wait that has run its time but not seen its end goes on as it is shown, and ends in the frame that sees it,
    // rather than keeping every tap out for a whole wait more.
    if (next == NextStep::Launch && stepAfter(*currentStep_) == currentStep_->sid && guideUtils_.lock()) {
        Scheduler::getInstance().unschedule(launch_);
        launch_ = Scheduler::getInstance().performWithDelay(handler(this, [this] { finishStep(NextStep::Launch); }));
        return true;
    }
    removeOverlay();
    if (currentStep_->savestep == GUIDE_FINISHED_STEP) {
        overGuide();
        return true;
    }
    if (currentStep_->savestep) {
        ConnectManager::connect<GuideSaveConnect>(*currentStep_->savestep);
    }
    moveTo(next == NextStep::Launch ? stepAfter(*currentStep_) : currentStep_->nextstep);
    if (next == NextStep::Launch) {
        launchStep();
    }
    return true;
}

void GuideManager::overGuide() {
    currentStep_.reset();
    removeOverlay();
    ConnectManager::connect<GuideSaveConnect>(GUIDE_FINISHED_STEP);
    sendEvent(COMMAND_GUIDE_OVER);
    TextureCache::getInstance().removeTexture(GUIDE_TEXTURE);
}

// A number without a row could never be finished, so it counts as the end, as the finished step does.
void GuideManager::moveTo(int step) {
    const GuideStep* row = gameTables().guide_config.find(step);
    currentStep_ = row ? std::optional(*row) : std::nullopt;
}

void GuideManager::showOverlay() {
    if (isover()) {
        removeOverlay();
        return;
    }
    std::optional<Rect> target;
    if (currentStep_->rect) {
        target = currentStep_->rect->onScreen(UI_VSIZE().h);
    } else if (const auto measured = rects_.find(currentStep_->sid); measured != rects_.end()) {
        target = measured->second;
    }
    // A window's opening or closing, a page being built or a request's busy overlay keeps taps out, unseen, and a
    // dialog, such as the rewards of a claimed task, takes the next tap wherever it falls. A step shown meanwhile would
    // not take that tap, and the player would find the guide deaf: one that waits for a tap, on its target or on its
    // last words, shows once a tap can reach it. The step is current all the while.
    const bool waitsForTap = target || currentStep_->savestep == GUIDE_FINISHED_STEP;
    if (waitsForTap && (ScreenMask::isShown() || MUILoading::isUp() || MUIAlter::isUp())) {
        launch_ = Scheduler::getInstance().performWithDelay(handler(this, &GuideManager::showOverlay));
        return;
    }
    removeOverlay();
    const auto overlay = makeOverlay_(*currentStep_, target);
    guideUtils_ = overlay;
    addSceneChild(overlay, GUIDE_ORDER);
}

void GuideManager::removeOverlay() {
    Scheduler::getInstance().unschedule(launch_);
    for (Weak<Node>* layer : {&blocker_, &guideUtils_}) {
        if (const auto shown = std::exchange(*layer, {}).lock()) {
            shown->removeFromParent();
        }
    }
}

} // namespace ironshoal
