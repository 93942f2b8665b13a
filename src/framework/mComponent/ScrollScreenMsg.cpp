/*
 * Shows a message on a panel that sizes itself to its content, plays one animation and removes
 * itself. A text is first made into a label, then takes the same path as any other content. The
 * scene's children serve as the list of open toasts, so no separate record has to be kept in step.
 */
#include "framework/mComponent/ScrollScreenMsg.h"

#include "engine/Action.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/Placement.h"

namespace ironshoal {

namespace {

constexpr int Z_ORDER = TOP_ORDER + 100;
constexpr Rect PANEL_CAPS{315, 40, 10, 8};
constexpr float LEAST_HEIGHT = 88;
constexpr Size PADDING{20, 30};

constexpr double RISE_TIME = 0.1;
constexpr double QUICK = 0.1;
constexpr double SLOW = 0.2;
constexpr double HOLD_TIME = 1;
constexpr double FIRST_SCALE = 0.5;
constexpr double PEAK_SCALE = 1.05;
constexpr double LAST_SCALE = 0.75;

} // namespace

void ScrollScreenMsg::show(const TextId& text, float fontSize) {
    const auto label = create<LabelElement>(display::trans(text), fontSize, DEFAULT_COLOR, cssstyle::alter);
    label->setDimentWidth(UI_VSIZE().w - PADDING.w);
    label->setHorType(ALIGN_CENTER);
    // The label needs its final size now, because init reads its box to set the panel's height.
    label->updataViewRightNow();
    show(label);
}

void ScrollScreenMsg::show(const Ref<Node>& content) {
    const auto toast = create<ScrollScreenMsg>(content);
    // Looked up before the new toast is added, so the list holds just the earlier ones. With two
    // of them, the front one goes and the back one moves up.
    const auto earlier = findSceneChildren<ScrollScreenMsg>();
    if (earlier.size() > 1) {
        earlier.front()->removeFromParent();
    }
    if (!earlier.empty()) {
        earlier.back()->makeWayFor(*toast);
    }
    addSceneChild(toast, Z_ORDER);
}

void ScrollScreenMsg::init() {
    Layout::init();
    setBackGroundImage("public_loading_panel.png", PANEL_CAPS);
    // Content 100 high gives a panel of 130; content 40 high would give 70 and is raised to 88.
    setSize({UI_VSIZE().w, std::max(LEAST_HEIGHT, content_->getBoundingBox().h + PADDING.h)});
    setAnchorPoint(ANCHOR_CENTER);
    setPosition(UI_VSIZE().center());
    addChild(content_);
    centerAt(*content_, getSize().center());
    play();
}

void ScrollScreenMsg::makeWayFor(const ScrollScreenMsg& newer) {
    // Half the sum of both heights makes the panels touch, as they are placed by their centres: 88
    // and 120 give 104. The rise is at least the newer one's full height.
    const float rise = std::max(newer.getSize().h, (newer.getSize().h + getSize().h) / 2);
    // Measured from the newer toast's place, not from its own, so a toast caught in mid-move still
    // ends at the right distance.
    runAction(action::moveTo(RISE_TIME, newer.getPosition() + Vec2(0, rise)));
}

void ScrollScreenMsg::play() {
    using namespace action;
    setScale(FIRST_SCALE);
    setOpacity(0);
    // Grows past full size and settles in 0.3, holds for 1 and leaves in 0.3, so 1.6 in all.
    // Removal must come last: a toast left in the scene would still be counted by show.
    runAction(sequence({
        parallel({sequence({scaleTo(QUICK, PEAK_SCALE), scaleTo(SLOW, 1)}), fadeIn(QUICK + SLOW)}),
        delay(HOLD_TIME),
        parallel({sequence({scaleTo(SLOW, PEAK_SCALE), scaleTo(QUICK, LAST_SCALE)}), fadeOut(QUICK + SLOW)}),
        removeSelf(),
    }));
}

} // namespace ironshoal
