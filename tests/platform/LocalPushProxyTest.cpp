/*
 * Checks which local notifications come due, by sending several, stepping time by hand and
 * comparing the texts that were announced.
 */
#include "platform/LocalPushProxy.h"

#include "base/Clock.h"
#include "engine/Scheduler.h"
#include "platform/KeyStore.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

TEST(LocalPushProxy, ShowsEachNotificationOnceUnlessReplacedCancelledOrSwitchedOff) {
    ManualClock clock;
    Scheduler scheduler;
    KeyStore keys;
    LocalPushProxy proxy;
    Scope scope;
    std::vector<std::string> shown;
    proxy.due.addEventListener(handler(&scope, [&](const std::string& text) { shown.push_back(text); }));

    proxy.setBuildState(true);
    proxy.send(LocalPushKind::Construction, "replaced", 1, "1");
    // Same kind and id as the line before, so this text takes the other's place, with the later
    // time.
    proxy.send(LocalPushKind::Construction, "built", 2, "1");
    proxy.send(LocalPushKind::Production, "cancelled", 1, "1");
    proxy.send(LocalPushKind::Production, "not yet", 9, "2");
    proxy.send(LocalPushKind::Energy, "switched off", 1, "1");
    proxy.cancel(LocalPushKind::Production, "1");
    // Clock and scheduler move together, frame by frame. Five seconds pass the times 1 and 2 but
    // not 9, so "not yet" must stay out.
    while (scheduler.elapsed() < 5) {
        clock.advance(FRAME_TIME);
        scheduler.step();
    }
    EXPECT_THAT(shown, testing::ElementsAre("built"));
}

} // namespace
} // namespace ironshoal
