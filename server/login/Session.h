/// One client's connection, and how far its login has come.
#pragma once

#include "base/Frame.h"
#include "server/core/Protocol.h"

namespace ironshoal::server {

struct Session {
    enum class Stage {
        Greeting,
        /// The account is known.
        Checked,
        LoggedIn,
        /// It has the login record, so every change must reach it, but it may not listen for pushes yet.
        Loaded,
        Listening,
    };

    void send(const Frame& frame);
    void reply(const Frame& request, const ByteBuffer& body);
    /// Sends, holds back or drops it, as the stage asks.
    void push(Channel channel, const ByteBuffer& body);
    void startListening();
    void dismiss(Dismissal reason);

    Stage stage = Stage::Greeting;
    bool isOpen = true;
    FrameReader incoming;
    bool hasUnreadBytes = false;
    Bytes outgoing;
    Bytes heldPushes;
    std::optional<int> certifyCode;
    std::string loginCode;
    int accountId = 0;
    /// From `Stage::LoggedIn` on.
    int commanderId = 0;
};

} // namespace ironshoal::server
