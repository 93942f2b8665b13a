/*
 * Records taps on a fixed area and compares the whole record with a sequence; the debug flag
 * decides which sequence counts.
 */
#include "uiscript/scene/login/PgmToolkit.h"

#include "app/login/LocalUserdata.h"
#include "base/Log.h"
#include "framework/Flags.h"
#include "framework/GlobalEnum.h"
#include "framework/SceneExtend.h"
#include "framework/display.h"
#include "platform/store/Keychain.h"

namespace ironshoal {

void PgmToolkit::init() {
    constexpr Size AREA{400, 300};
    Layout::init();
    setSize(AREA);
    // Centred, so the middle of the screen is also the middle of the area: at a width of 640 it
    // spans 120 to 520, and a tap at 320 is Right.
    setPosition({(UI_VSIZE().w - AREA.w) / 2, UI_VSIZE().h - AREA.h});
    onTap(handler(this, [this] { pushcode(getTouch().location.x < UI_VSIZE().w / 2 ? Left : Right); }));
}

void PgmToolkit::pushcode(Tap tap) {
    taps_.push_back(tap);
    auto& debugMode = Flags::getInstance().DEBUG_TAG;
    if (debugMode && taps_ == deletionSequence) {
        Keychain::getInstance().remove(LocalUserdata::keychainKey());
        ASSERT("the stored account was deleted", DEBUG_WARN);
    } else if (!debugMode && taps_ == debugSequence) {
        // Empties the record so that the deletion sequence can start afresh.
        taps_.clear();
        debugMode = true;
        if (const auto scene = std::dynamic_pointer_cast<SceneExtend>(display::getRunningScene())) {
            scene->debuglog();
        }
    }
}

} // namespace ironshoal
