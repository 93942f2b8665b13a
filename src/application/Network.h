/// The ways from the client to its server, which is the embedded one unless the options or the settings name another.
#pragma once

#include "app/login/ServiceSettings.h"
#include "application/Options.h"

namespace ironshoal {

class Network {
public:
    /// Throws, with a line for the player, when the server cannot start or its key is not known.
    explicit Network(const Options& options);
    ~Network();

    const ServiceSettings& settings() const { return settings_; }
    Dialer dialer() const { return dialer_; }
    Fetcher fetcher() const { return fetcher_; }

    /// Makes the account record forget its servers if they came from other services than this run's.
    void dropForeignServers() const;

private:
    struct Embedded;

    void embed(const Options& options);

    ServiceSettings settings_;
    Dialer dialer_;
    Fetcher fetcher_;
    std::unique_ptr<Embedded> embedded_;
};

} // namespace ironshoal
