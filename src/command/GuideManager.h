/// The step machine of the new-player guide. It knows no screen: each measures its own targets and reports its taps.
#pragma once

#include "app/config/GuideRows.h"
#include "base/Ref.h"
#include "command/GuideSteps.h"
#include "engine/Scheduler.h"

#include <map>

namespace ironshoal {

class Node;

using GuideStep = GuideRow;

/// What becomes of the step after a finished one: it waits for its screen to show it, or is shown at once.
enum class NextStep { Wait, Launch };

/// Every call is harmless while the guide is over or stands at another step, so a hook needs no guard.
class GuideManager : public Service<GuideManager>, public Owner {
public:
    using OverlayMaker = Ref<Node> (*)(const GuideStep& step, std::optional<Rect> target);

    explicit GuideManager(OverlayMaker makeOverlay);

    /// Resumes at the saved step, or further on if the player has done what it asks. A step on screen goes on instead.
    void setCurrentStep(int savedStep);

    /// Also true before the first login.
    bool isover() const { return !currentStep_; }
    bool check(StepGroup steps) const { return currentStep_ && steps.contains(currentStep_->sid); }

    /// Keeps the node's present place on the screen as the target of the steps.
    void saveStepRectByTarget(StepGroup steps, const Node& target);

    // These four tell whether they acted.

    /// Shows the current step at the next frame.
    bool launchStep();
    bool launchStep(StepGroup steps) { return check(steps) && launchStep(); }
    /// Ends the current step, and has the server save it if it is a milestone.
    bool finishStep(NextStep next);
    bool finishStep(StepGroup steps, NextStep next = NextStep::Wait) { return check(steps) && finishStep(next); }

    /// Ends the guide for good, and sends `COMMAND_GUIDE_OVER`.
    void overGuide();

private:
    void moveTo(int step);
    void showOverlay();
    void removeOverlay();

    OverlayMaker makeOverlay_;
    std::optional<GuideStep> currentStep_;
    std::map<int, Rect> rects_;
    Weak<Node> guideUtils_;
    Weak<Node> blocker_;
    TimerHandle launch_ = TimerHandle::None;
};

} // namespace ironshoal
