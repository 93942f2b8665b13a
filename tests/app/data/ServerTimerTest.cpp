/*
 * Checks how the server clock drives periodic requests, events and local notifications. advance
 * lets time pass with its ticks, whereas clock.advance moves the device clock with no tick in
 * between, which the timer sees as a jump. at(n) writes the time START + n as the server sends it.
 */
#include "app/data/player/island.h"
#include "framework/Format.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;

using ServerTimerTest = ModelFixture;

const Sent ASK_TIME{Port::SERVER_TIME_PORT, {}};
const Sent ASK_RESOURCES{Port::BUILD, {13}};

TEST_F(ServerTimerTest, DutiesComeAtTheirTimesAndFollowACorrection) {
    advance(62);
    EXPECT_TRUE(sentFrames().empty());
    advance(118);
    // Resources fall due every 63 seconds, at 63, 126 and 189, so two requests have gone out by
    // 180.
    EXPECT_THAT((std::array{takeSent(), takeSent(), takeSent()}), ElementsAre(ASK_RESOURCES, ASK_RESOURCES, ASK_TIME));

    // The refresh that was due at 189 stays nine seconds away.
    reply(hex(at(182)));
    advance(8);
    EXPECT_TRUE(sentFrames().empty());
    advance(1);
    EXPECT_EQ(takeSent(), ASK_RESOURCES);
    EXPECT_EQ(serverTimer.time(), START + 191);
}

TEST_F(ServerTimerTest, AJumpOfTheDeviceClockEitherWayStopsItUntilTheServerAnswers) {
    clock.advance(13);
    advance(1);
    // A gap of 14 seconds between ticks is still accepted as elapsed time; the loop below shows
    // that 15 is not.
    EXPECT_EQ(serverTimer.time(), START + 14);

    EventLog ticks(COMMAND_SERVER_DATE);
    for (const int step : {15, -15}) {
        // The first tick of advance adds the missing second, so it sees a gap of exactly 15 or
        // -15.
        clock.advance(step - 1);
        advance(3);
        EXPECT_EQ(serverTimer.time(), 0);
        EXPECT_TRUE(ticks.were());
        EXPECT_EQ(takeSent(), ASK_TIME);
        reply(hex(at(500)));
        advance(1);
        EXPECT_EQ(serverTimer.time(), START + 501);
        EXPECT_TRUE(ticks.were(COMMAND_SERVER_DATE));
    }
}

TEST_F(ServerTimerTest, EnergyIsAskedForOnceAndAnnouncedWhenFull) {
    feed(player, &Player::setGinger, "0012 00" + at(-1795));
    // Energy 18 (0012) needs two points to reach 20, at 1800 seconds each: the first comes at
    // START - 1795 + 1800 = START + 5, the second 1800 later. Notifications are set three seconds
    // after the event.
    EXPECT_NEAR(localPush.find(LocalPushKind::Energy, "1")->dueTime, START + 5 + 1800 + 3, 0.1);
    advance(10);
    EXPECT_EQ(takeSent(), (Sent{Port::ENERGY_PORT, hex("01")}));
    EXPECT_TRUE(sentFrames().empty());

    feed(player, &Player::setGinger, "0014 00 00000000");
    feed(player, &Player::setGinger, "0014 00" + at(0));
    EXPECT_EQ(localPush.find(LocalPushKind::Energy, "1"), nullptr);
}

TEST_F(ServerTimerTest, NotificationsWaitForTheServersTime) {
    serverTimer.stop();
    login({.progress = "000003e8 0a 00000064 0013 00 00",
           .buildings = "01 0006 07 01" + at(100) + "00000e10 01 2711 0005 00000258" + at(200)});
    // Energy is 19 (0013), so one point is missing: START - 600 + 1800 + 3 gives the START + 1203
    // below.
    serverTimer.setGingerTime(START - 600);
    EXPECT_EQ(localPush.find(LocalPushKind::Construction, "7"), nullptr);

    serverTimer.setServerTime(START);
    EXPECT_NEAR(localPush.find(LocalPushKind::Construction, "7")->dueTime, START + 103, 0.1);
    EXPECT_NEAR(localPush.find(LocalPushKind::Production, "6-7-1")->dueTime, START + 203, 0.1);
    EXPECT_NEAR(localPush.find(LocalPushKind::Energy, "1")->dueTime, START + 1203, 0.1);
}

TEST_F(ServerTimerTest, ANewDayIsFollowedOnceAndOnlyAfterTheServersMidnightWork) {
    const Timestamp midnight = START + 14 * 3600;
    EventLog turns(COMMAND_DAILYSIGN_UPDATE);
    serverTimer.setServerTime(midnight - 3);
    // Three seconds past midnight is still too early; six is enough.
    advance(6);
    EXPECT_TRUE(turns.were());
    advance(3);
    EXPECT_TRUE(turns.were(COMMAND_DAILYSIGN_UPDATE));
    serverTimer.setServerTime(midnight - 10);
    advance(30);
    EXPECT_TRUE(turns.were()) << "a correction backwards begins no day again";

    // The clock stops for a device that slept past the next midnight, and the day is followed once it runs again.
    clock.advance(SECONDS_PER_DAY);
    advance(1);
    serverTimer.setServerTime(midnight + SECONDS_PER_DAY + 60);
    advance(1);
    EXPECT_TRUE(turns.were(COMMAND_DAILYSIGN_UPDATE));
}

TEST_F(ServerTimerTest, DaysFollowTheServersZoneAndItsDaylightSaving) {
    serverTimer.setServerTimeZoon(28800, 0, 9);
    EXPECT_EQ(serverTimer.serverTimeZoon(), 32400);
    // Local midnight comes nine hours (32400 seconds) before midnight UTC.
    const Timestamp midnight = 86400 * 20000 - 32400;
    EXPECT_EQ(serverTimer.getDSec(midnight), 0);
    EXPECT_EQ(serverTimer.getDay(midnight), 20000);
    EXPECT_EQ(serverTimer.getDay(midnight - 1), 19999);
}

} // namespace
} // namespace ironshoal
