/*
 * Shows one hint at a time and remembers which comes next. showRadar puts up a hint and notes its
 * successor; closing it with Keep makes that successor pending, and checkNext then shows it. The
 * constructor registers checkNext with Guidance, through which others reach it.
 */
#include "command/funguideManager.h"

#include "app/config/ConfigManager.h"
#include "app/config/GuideRows.h"
#include "framework/GlobalEnum.h"
#include "framework/Guidance.h"
#include "framework/SceneChild.h"

#include <array>

namespace ironshoal {

funguideManager::funguideManager(HintMaker makeHint) : makeHint_(makeHint) {
    Guidance::getInstance().checkNext = handler(this, &funguideManager::checkNext);
}

void funguideManager::showRadar(int code) {
    closeRadar(HintChain::Cancel);
    // Needed besides Cancel, because closeRadar returns early when no hint is up and would leave
    // an old pending code.
    next_.reset();
    if (const FunguideRow* hint = ConfigManager::getFunguide(code)) {
        const auto view = makeHint_(*hint);
        radar_ = view;
        afterRadar_ = hint->next;
        addSceneChild(view, MODAL_ORDER);
    }
}

void funguideManager::closeRadar(HintChain chain) {
    // The early return leaves next_ alone, so a pending hint survives until a later checkNext.
    const auto view = std::exchange(radar_, {}).lock();
    if (!view || !view->isRunning()) {
        return;
    }
    next_ = chain == HintChain::Keep ? afterRadar_ : std::nullopt;
    view->removeFromParent();
    MOVE_CITY.dispatchEvent(std::nullopt);
    MOVE_BOTTOM_LEFT.dispatchEvent(false);
}

void funguideManager::checkNext() {
    closeRadar(HintChain::Keep);
    if (next_) {
        showRadar(*next_);
    }
}

void funguideManager::jumpNext(int code) {
    closeRadar(HintChain::Keep);
    // In a chain 5, 6, 7 with 5 on show, jumpNext(6) leaves 7 pending.
    if (next_ == code) {
        const FunguideRow* skipped = ConfigManager::getFunguide(code);
        next_ = skipped ? skipped->next : std::nullopt;
    }
}

void funguideManager::cityViewdispatch(int direction) const {
    // The city clamps these, which brings its top right, bottom left or top left corner into view.
    constexpr std::array<Vec2, 3> PLACES{{{0, 0}, {800, 800}, {800, 0}}};
    // Directions run from 1 to 3; any other makes at() throw.
    MOVE_CITY.dispatchEvent(PLACES.at(static_cast<std::size_t>(direction - 1)));
}

} // namespace ironshoal
