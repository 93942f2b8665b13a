/*
 * Checks when a notice reaches its listeners: at once, on a later frame, or when the centre wakes.
 * `Bus` builds a fresh log, scheduler and centre for each test, and most listeners write to the
 * shared `heard`, so its contents show who was called and in what order. Deferred sends wait for
 * `scheduler.step()`.
 */
#include "framework/api/NoticeCenter.h"

#include "base/Log.h"

#include <gmock/gmock.h>

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EventId<int> CHANGED{1};
constexpr EventId<int> ROUTE{2, Deferral::Separate};
constexpr EventId<> PLAIN{3};

struct Listener : Owner, IEventListener {};

struct Bus : testing::Test {
    /// Records the payload plus `mark`, which tells the listeners apart.
    void listen(Listener& listener, EventId<int> id, int mark, int priority = DEFAULT_PRIORITY) {
        listener.addEvent(id, handler(&listener, [this, mark](int value) { heard.push_back(mark + value); }), priority);
    }

    Log log;
    Scheduler scheduler;
    NoticeCenter bus;
    Listener first, second, third;
    std::vector<int> heard;
};

TEST_F(Bus, DeliversByPriorityAndSurvivesAFailingListener) {
    int faults = 0;
    log.faulted.addEventListener(handler(&first, [&] { ++faults; }));
    listen(first, CHANGED, 10, MIN_PRORITY);
    // The exception costs this listener its own call and no more: 11 still arrives, and the log
    // reports one fault.
    second.addEvent(CHANGED, handler(&second, [] { throw std::runtime_error("broken"); }));
    listen(third, CHANGED, 30, MAX_PRORITY);
    sendEvent(CHANGED, 1);
    EXPECT_THAT(heard, ElementsAre(31, 11));
    EXPECT_EQ(faults, 1);
}

TEST_F(Bus, SkipsListenersThatAreInactiveRemovedOrGone) {
    first.addEvent(PLAIN, handler(&first, [this] { second.removeEvent(PLAIN); }));
    auto gone = std::make_unique<Listener>();
    for (Listener* listener : {&second, &third, gone.get()}) {
        listener->addEvent(PLAIN, handler(listener, [this] { heard.push_back(0); }));
    }
    third.setActivity(false);
    sendEvent(PLAIN, Delivery::NextFrame);
    // Destroyed between the send and its delivery, so the centre must not keep a call to a dead
    // listener.
    gone.reset();
    scheduler.step();
    third.setActivity(true);
    scheduler.step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Bus, MergesDeferredSendsUnlessEveryPayloadMatters) {
    listen(first, CHANGED, 10);
    listen(third, ROUTE, 30);
    sendEvent(CHANGED, 1, Delivery::NextFrame);
    listen(second, CHANGED, 20);
    sendEvent(CHANGED, 2, Delivery::NextFrame);
    sendEvent(ROUTE, 1, Delivery::NextFrame);
    sendEvent(ROUTE, 2, Delivery::NextFrame);
    EXPECT_THAT(heard, IsEmpty());
    scheduler.step();
    // The merged CHANGED carries the first payload, 10 + 1 and 20 + 1, and also reaches `second`,
    // which joined after that send. ROUTE is declared Separate and arrives twice.
    EXPECT_THAT(heard, ElementsAre(11, 21, 31, 32));
}

TEST_F(Bus, HoldsSendsWhileAsleepAndDropsThemOnASecondSleep) {
    listen(first, CHANGED, 10);
    bus.sleep();
    sendEvent(CHANGED, 1);
    // Discards the 1 held so far, so waking delivers 10 + 2 alone.
    bus.sleep();
    sendEvent(CHANGED, 2);
    scheduler.step();
    EXPECT_THAT(heard, IsEmpty());
    bus.awake();
    EXPECT_THAT(heard, ElementsAre(12));
}

} // namespace
} // namespace ironshoal
