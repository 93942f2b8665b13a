/// What a run of the client is started with.
#pragma once

#include "engine/TextureCache.h"
#include "framework/GlobalEnum.h"
#include "platform/SoundManager.h"
#include "platform/SystemManager.h"
#include "platform/net/HttpUtils.h"
#include "platform/net/Link.h"

#include <string>

namespace ironshoal {

/// The defaults are those of a test, which wants no devices and no threads.
struct Options {
    Edition edition = Edition::English;
    /// In pixels; its shape chooses the design size.
    Size view = TALL_DESIGN;
    Platform platform = Platform::Phone;
    /// The address of the HTTP services; empty for the embedded server.
    std::string services;
    std::string dataDir;
    /// The embedded server offers a developed base in place of a new commander.
    bool sample = false;
    /// The folder that holds the shipped "res".
    std::string shippedDir;
    Audio audio = Audio::Silent;
    Preloading preloading = Preloading::Skipped;
    /// Whether the desktop's secret service, notifications and browser are used.
    bool useDesktop = false;

    // These take the place of the `ServiceSettings` of the same meaning, unless they are empty.
    std::string serverKey;
    std::string updateKey;
    std::string testServer;
    // And these that of the real network.
    Dialer dialer;
    Fetcher fetcher;
};

} // namespace ironshoal
