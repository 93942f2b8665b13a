#include "framework/SceneExtend.h"

#include "engine/Text.h"
#include "framework/Flags.h"
#include "framework/GlobalEnum.h"
#include "framework/debug/DebugUI.h"
#include "framework/debug/MemoryReport.h"

namespace ironshoal {

void SceneExtend::init() {
    Scene::init();
    uiLayer_ = add<Node>(getSize());
    if (Flags::getInstance().DEBUG_TAG) {
        debuglog();
    }
}

void SceneExtend::onCleanup() {
    MemoryReport::logTextures();
}

void SceneExtend::debuglog() {
    constexpr float FONT_SIZE = 36;
    constexpr float FROM_TOP = 30;
    const auto button = add<Text>("Debug Log", FONT_SIZE);
    button->setPosition({getSize().w / 2, getSize().h - FROM_TOP});
    button->setZOrder(FRONTMOST_ORDER);
    button->onTap(handler(this, [] { DebugUI::show(); }));
}

} // namespace ironshoal
