#include "framework/ScreenMask.h"

#include "framework/SceneChild.h"

namespace ironshoal::ScreenMask {
namespace {

class Mask : public Layout {
public:
    Mask(Node& shownBy, int opacity)
        : Layout(UI_VSIZE(), COLOR_BLACK.withAlpha(opacity)), shownBy_(shownBy.weak_from_this()) {}

private:
    void init() override {
        Layout::init();
        setName("ScreenMask");
        setTouchEnabled(true);
        // The watch has a node of its own, since callers run and stop their actions on the mask.
        add<Node>()->schedule(handler(this, &Mask::goIfAbandoned));
    }

    void goIfAbandoned() {
        if (const auto node = shownBy_.lock(); !node || !node->isRunning()) {
            removeFromParent();
        }
    }

    Weak<Node> shownBy_;
};

} // namespace

Ref<Layout> show(Node& shownBy, int opacity, int zOrder) {
    hide();
    const auto mask = create<Mask>(shownBy, opacity);
    if (const auto& scene = Director::getInstance().getRunningScene()) {
        scene->addChild(mask, zOrder);
    }
    return mask;
}

void hide() {
    if (const auto mask = findSceneChild<Mask>()) {
        mask->removeFromParent();
    }
}

bool isShown() {
    return findSceneChild<Mask>() != nullptr;
}

} // namespace ironshoal::ScreenMask
