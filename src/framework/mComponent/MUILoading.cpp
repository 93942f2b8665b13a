/*
 * Puts a single touch-taking overlay on the scene while something is awaited. `show` does nothing
 * if one is up; `init` takes touches at once and calls `appear` now or after the grace time.
 * `appear` draws the veil with a text or a spinner and starts the timeout, after which `giveUp`
 * removes the overlay and reports.
 */
#include "framework/mComponent/MUILoading.h"

#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/GlobalEnum.h"
#include "framework/SceneChild.h"
#include "framework/mComponent/Overlays.h"
#include "framework/mComponent/ScrollScreenMsg.h"

#include <cmath>

namespace ironshoal {

namespace {

constexpr int Z_ORDER = TOP_ORDER + 200;
constexpr int VEIL_OPACITY = 200;

constexpr double GRACE_TIME = 0.5;
constexpr double REQUEST_TIMEOUT = 18;
constexpr double LONG_TIMEOUT = 60;
constexpr int TEXT_TIMED_OUT = 2368;

constexpr double SPIN_INTERVAL = 0.2;
constexpr double SPIN_STEP = 45;
constexpr double FULL_TURN = 360;

constexpr float TEXT_SIZE = 30;
constexpr float TEXT_MAX_WIDTH = 600;

} // namespace

void MUILoading::show(const TextId& text, LoadingWait wait, LoadingStart start) {
    if (!isUp()) {
        addSceneChild(create<MUILoading>(display::trans(text), wait, start), Z_ORDER);
    }
}

void MUILoading::hide() {
    for (const auto& overlay : findSceneChildren<MUILoading>()) {
        overlay->removeFromParent();
    }
}

bool MUILoading::isUp() {
    return !findSceneChildren<MUILoading>().empty();
}

MUILoading::MUILoading(std::string text, LoadingWait wait, LoadingStart start)
    : Layout(UI_VSIZE()), text_(std::move(text)), wait_(wait), start_(start) {}

void MUILoading::init() {
    Layout::init();
    setTouchEnabled(true);
    if (start_ == LoadingStart::Delayed) {
        performWithDelay(handler(this, &MUILoading::appear), GRACE_TIME);
    } else {
        appear();
    }
}

void MUILoading::appear() {
    setBackGroundColor(COLOR_BLACK.withAlpha(VEIL_OPACITY));
    if (text_.empty()) {
        addSpinner();
    } else {
        addText();
    }
    // The time runs from here, not from `show`: a delayed request gives up 18.5 s after the call.
    performWithDelay(handler(this, &MUILoading::giveUp), wait_ == LoadingWait::Long ? LONG_TIMEOUT : REQUEST_TIMEOUT);
}

void MUILoading::addSpinner() {
    enclose(create<Sprite>("public_loading_background.png"));
    const auto light = create<Sprite>("public_loading_light.png");
    enclose(light);
    const auto turn = [spun = light.get()] {
        // The remainder keeps the angle from growing without end: 315 goes to 360, then to 45.
        // Eight steps of 0.2 s make a full turn.
        spun->setRotation(std::fmod(spun->getRotation(), FULL_TURN) + SPIN_STEP);
    };
    light->schedule(handler(light.get(), turn), SPIN_INTERVAL);
}

void MUILoading::addText() {
    enclose(create<Sprite>("public_loading_panel.png"));
    const auto label = create<Text>(text_, TEXT_SIZE);
    label->setMaxWidth(TEXT_MAX_WIDTH);
    enclose(label);
}

void MUILoading::giveUp() {
    // Removed before the event goes out, so that a listener may show a new overlay; `show` would
    // ignore it while this one is up.
    removeFromParent();
    if (wait_ == LoadingWait::Long) {
        ScrollScreenMsg::show(TEXT_TIMED_OUT);
    } else {
        Overlays::getInstance().requestTimedOut.dispatchEvent();
    }
}

} // namespace ironshoal
