/// Chooses the background music for the client's three moods, and keeps the main theme coming back.
#pragma once

#include "engine/Scheduler.h"

namespace ironshoal {

class musicManager : public Service<musicManager>, public Owner {
public:
    void playMain();
    void playFight() { loop("fight"); }
    void playLogin() { loop("login"); }
    /// The main theme no longer comes back.
    void removeMain();

private:
    void loop(std::string_view key);

    TimerHandle replay_ = TimerHandle::None;
};

} // namespace ironshoal
