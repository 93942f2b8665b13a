/*
 * Plays the main theme once and restarts it on a timer, while the other tracks loop in the sound
 * player.
 */
#include "command/musicManager.h"

#include "framework/Command.h"
#include "platform/SoundManager.h"

namespace ironshoal {
namespace {

constexpr double REPLAY_INTERVAL = 71;

void playMainTheme() {
    SoundManager::getInstance().playMusic(Command::getSound("main"), false);
}

} // namespace

void musicManager::playMain() {
    // Otherwise a second call would overwrite the handle of a timer that is still running.
    removeMain();
    playMainTheme();
    replay_ = Scheduler::getInstance().schedule(handler(this, playMainTheme), REPLAY_INTERVAL);
}

void musicManager::removeMain() {
    Scheduler::getInstance().unschedule(replay_);
}

void musicManager::loop(std::string_view key) {
    // A timer left running would bring the main theme back over this track.
    removeMain();
    SoundManager::getInstance().playMusic(Command::getSound(key), true);
}

} // namespace ironshoal
