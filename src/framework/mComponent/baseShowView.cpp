/*
 * Pops a full-screen panel in over the running scene. `show` starts the pop, and once that has
 * ended the guide is launched at `btn_go`, so a view has to fill in `btn_go` by then. A tap
 * removes the view first and runs its hook afterwards.
 */
#include "framework/mComponent/baseShowView.h"

#include "engine/Action.h"
#include "framework/GlobalEnum.h"
#include "framework/Guidance.h"
#include "framework/SceneChild.h"

namespace ironshoal {

namespace {

constexpr int VEIL_OPACITY = 200;
constexpr double POP_TIME = 0.1;
constexpr double POP_SCALE = 1.1;
constexpr int GUIDE_STEP_GO = 1206;

} // namespace

baseShowView::baseShowView() : Layout(UI_VSIZE(), COLOR_BLACK.withAlpha(VEIL_OPACITY)) {}

void baseShowView::show(Closing closing) {
    setAnchorPoint(ANCHOR_CENTER);
    setPosition(UI_VSIZE().center());
    setTouchEnabled(true);
    if (closing == Closing::OnTap) {
        onTap(handler(this, &baseShowView::closeByTap));
    }
    // Grows to 1.1 and settles back to 1 in 0.1 seconds each, so the guide comes 0.2 seconds after
    // `show`.
    runAction(action::sequence({action::scaleTo(POP_TIME, POP_SCALE), action::scaleTo(POP_TIME, 1),
                                action::call(handler(this, &baseShowView::launchGuide))}));
    addSceneChild(shared_from_this(), MODAL_ORDER);
}

void baseShowView::closeByTap() {
    close();
    onClosedByTap();
}

void baseShowView::launchGuide() {
    if (btn_go && Guidance::getInstance().check(GUIDE_STEP_GO)) {
        Guidance::getInstance().launchStepAt(GUIDE_STEP_GO, *btn_go);
    }
}

} // namespace ironshoal
