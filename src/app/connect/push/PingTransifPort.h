/// The keep-alive, which finds out that a connection has died while nothing else is being sent.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Callback.h"
#include "base/Clock.h"

namespace ironshoal {

class PingTransifPort : public Owner {
public:
    /// Starts the keep-alive, or starts it afresh.
    void loop();
    void stop();

    void readEcho(ByteBuffer& push);

private:
    void tick();
    void sendPing();

    Timestamp lastPingTime_ = 0;
    bool outstanding_ = false;
};

} // namespace ironshoal
