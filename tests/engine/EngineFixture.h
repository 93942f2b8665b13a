/// A running engine with an empty scene, and a finger to use on it.
#pragma once

#include "base/Log.h"
#include "base/Resources.h"
#include "base/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"

#include <gmock/gmock.h>

namespace ironshoal {

// Runs a whole engine for one test and fails that test if anything was logged as a fault on the
// way. The constructor's body starts listening once every member is built, and the destructor
// checks what was gathered before any member goes.
struct EngineFixture : testing::Test, Owner {
    EngineFixture() {
        log.faulted.addEventListener(handler(this, [this](std::string_view fault) { faults.emplace_back(fault); }));
        engine.director.replaceScene(scene);
    }

    ~EngineFixture() override { EXPECT_THAT(faults, testing::IsEmpty()); }

    void step(int frames = 1) {
        for (; frames > 0; --frames) {
            engine.director.step();
        }
    }

    TouchDispatcher& touches() { return engine.director.getTouches(); }

    void tap(Vec2 point) {
        touches().press(0, point);
        touches().release(0, point);
    }

    /// Leaves the finger down.
    void dragTo(Vec2 from, Vec2 to, int frames = 10) {
        touches().press(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            touches().move(0, from + (to - from) * frame / frames);
            step();
        }
    }

    // Declared before the log, so it outlives it: a fault logged while the engine is torn down
    // still finds its list.
    std::vector<std::string> faults;
    Log log;
    TempFolder folder;
    Resources resources{{folder.path(), programFolder() + "/.."}};
    Engine engine{{640, 960}};
    Ref<Scene> scene = create<Scene>();
};

} // namespace ironshoal
