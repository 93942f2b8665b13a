#include "framework/IMETools.h"

#include "engine/Action.h"
#include "framework/GlobalEnum.h"
#include "framework/SceneChild.h"

namespace ironshoal::IMETools {
namespace {

constexpr double LIFT_TIME = 0.3;
constexpr float KEYBOARD_HEIGHT = 500;

struct KeyboardOverlay : Layout {
    KeyboardOverlay(TextField& input, bool lifted)
        : Layout(UI_VSIZE()), input(input.sharedAs<TextField>()), lifted(lifted) {}

    Weak<TextField> input;
    bool lifted;
};

void moveScene(float height) {
    Director::getInstance().getRunningScene()->runAction(action::moveTo(LIFT_TIME, {0, height}));
}

} // namespace

void show(TextField& input, float lift) {
    const auto& scene = Director::getInstance().getRunningScene();
    if (!scene || findSceneChild<KeyboardOverlay>()) {
        return;
    }
    const auto overlay = create<KeyboardOverlay>(input, lift > 0);
    // The tap that puts the keyboard away also reaches what lies under it: a player who types and taps Send or a tab
    // means the tap, and one swallowed here would leave the line unsent.
    overlay->setSwallowTouches(false);
    overlay->onTap(handler(overlay.get(), hide));
    scene->addChild(overlay, FRONTMOST_ORDER);
    if (overlay->lifted) {
        moveScene(lift);
    }
}

void hide() {
    const auto overlay = findSceneChild<KeyboardOverlay>();
    if (!overlay) {
        return;
    }
    // It goes first, because detaching the keyboard calls back here.
    overlay->removeFromParent();
    if (const auto input = overlay->input.lock()) {
        input->detachWithIME();
    }
    if (overlay->lifted) {
        moveScene(0);
    }
}

void follow(TextField& input, TextFieldEvent event) {
    if (event == TextFieldEvent::Attach) {
        // A keyboard of the desktop's own covers nothing.
        if (!Director::getInstance().isKeyboardOnScreen()) {
            show(input);
            return;
        }
        // The scene may still be on its way down from the last field.
        const auto& scene = Director::getInstance().getRunningScene();
        show(input, KEYBOARD_HEIGHT - scene->convertToNodeSpace(input.getWorldBox().origin()).y);
    } else if (event == TextFieldEvent::Detach) {
        hide();
    }
}

} // namespace ironshoal::IMETools
