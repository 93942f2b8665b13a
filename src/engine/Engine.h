/// All of the engine's services. It needs `Resources` running, and no display: a `Screen` is only for looking at it.
#pragma once

#include "engine/Director.h"
#include "engine/Font.h"
#include "engine/LayoutLoader.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

namespace ironshoal {

struct Engine {
    explicit Engine(Size designSize, Preloading preloading = Preloading::Skipped)
        : textures(preloading), director(designSize) {}

    Scheduler scheduler;
    Font font;
    TextureCache textures;
    SpriteFrameCache frames;
    AnimationCache animations;
    LayoutLoader layouts;
    Director director;
};

} // namespace ironshoal
