/*
 * Runs the whole application twice in turn over one data folder and expects both logins to reach
 * the same commander. Each run is pumped frame by frame to the login stage, launched, and pumped
 * again to the main stage.
 */
#include "app/data/player/Player.h"
#include "app/login/LocalUserdata.h"
#include "app/login/LoginManager.h"
#include "application/Application.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace ironshoal {
namespace {

// The sleep leaves the network time between frames. The frame limit, 20000 × 2 ms or at least 40
// seconds, turns a hang into false.
bool playUntil(Application& application, Stage stage) {
    for (int frames = 20000; frames > 0 && Presenter::getInstance().runningStage() != stage; --frames) {
        application.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Presenter::getInstance().runningStage() == stage;
}

/// The one test over the real HTTP and TCP, whose ports differ from run to run.
TEST(EmbeddedServer, KeepsTheCommanderFromOneRunToTheNext) {
    const SystemClock clock;
    const Log log;
    const TempFolder data;
    std::set<int> commanders;
    for (int run = 0; run < 2; ++run) {
        Application application({.dataDir = data.path(), .sample = true, .shippedDir = programFolder() + "/.."});
        application.start();
        ASSERT_TRUE(playUntil(application, Stage::Login));
        LoginManager::getInstance().launch("", "", LocalUserdata::getInstance().record().loginserver.value());
        ASSERT_TRUE(playUntil(application, Stage::Main));
        commanders.insert(Player::getInstance().id());
    }
    // Equal ids fold into one entry, so a second commander would make this 2.
    EXPECT_EQ(commanders.size(), 1);
}

} // namespace
} // namespace ironshoal
