/// The one full-screen touch blocker, which keeps taps out while a short animation runs.
#pragma once

#include "engine/Layout.h"
#include "framework/GlobalEnum.h"

namespace ironshoal::ScreenMask {

/// Replaces any mask that is up. This one goes by itself when `shownBy` leaves the scene, so that a screen which is
/// removed in mid-animation cannot lock the game. Whatever is no node names the running scene.
Ref<Layout> show(Node& shownBy, int opacity = 0, int zOrder = MASK_ORDER);
/// Ends the blocking, whoever began it.
void hide();
bool isShown();

} // namespace ironshoal::ScreenMask
