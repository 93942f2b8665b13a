/// The whole client. It owns every service, so making and destroying it leaves nothing behind.
#pragma once

#include "application/Options.h"

#include <memory>

namespace ironshoal {

/// Whoever makes it keeps a `Clock` and a `Log` running for as long as it lives. It needs no display.
class Application {
public:
    /// Throws, with a line for the player, when the game's files cannot be read. An empty scene is running afterwards.
    explicit Application(const Options& options);
    ~Application();

    /// Enters the first scene.
    void start();
    /// Plays a sixtieth of a second.
    void frame();
    /// Whether the game has asked for the program to end.
    bool hasEnded() const;

private:
    struct Services;

    void connectServices();
    /// Forgets all that was read from files, since an update has changed them.
    void reloadData();

    std::unique_ptr<Services> services_;
};

} // namespace ironshoal
