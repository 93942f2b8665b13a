/// Tells the player, once for each, of the buildings and systems that a new level has opened.
#pragma once

#include "framework/api/IEventListener.h"

namespace ironshoal {

class SystemAnnouncer : public Owner, IEventListener {
public:
    /// The name under which the device keeps what was announced to a player.
    static constexpr const char* ANNOUNCED_KEY = "openSystemPop";

    void lanuch();
    /// Also drops the checks that are waiting.
    void stop();

private:
    enum class Kind { Building, LevelSystem };

    void announce(Kind kind);
    void announceAfter(Kind kind, double seconds);

    bool running_ = false;
};

} // namespace ironshoal
