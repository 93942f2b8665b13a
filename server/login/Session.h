/// One client's connection, and how far its login has come.
#pragma once

#include "base/Frame.h"
#include "server/core/Protocol.h"
#include "server/core/Waiting.h"
#include "server/login/Flow.h"

#include <limits>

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
    /// What waits for the client to take it, queued and being written.
    std::size_t outputSize() const { return outgoing.size() + taken; }
    /// All the output that it holds, with the pushes held back until it listens.
    std::size_t heldSize() const { return outputSize() + heldPushes.size(); }

    /// Password work that the session waits for, which holds up the frames after it: for a user check, or for a
    /// request that sets a password.
    struct PasswordCheck {
        /// A user check's without its body, which is not needed again.
        Frame request;
        /// The hash that is compared, as it was then.
        std::optional<std::string> hash;
        /// For a user check: the account of the user, if any, and the user, folded.
        std::optional<int> accountId;
        std::string user;
    };

    Stage stage = Stage::Greeting;
    bool isOpen = true;
    /// The peer's IP address, or nothing for one in the same process.
    std::string address;
    FrameReader incoming;
    /// Whether its socket is read and whether it waits for a turn; `Turns` makes every move.
    Flow flow = Flow::Reading;
    /// The game thread's time that it has used of late, as `Turns` counts it; none at first.
    double recentUse = -std::numeric_limits<double>::infinity();
    /// What its requests have used beyond what `recentUse` counts yet, in the same units: none at first.
    double owedUse = -std::numeric_limits<double>::infinity();
    /// Whether it last joined the queue at the place last served, having used less of late than any that waited then.
    bool joinedAtFront = false;
    /// Where and when it last joined the queue of those that wait for a turn.
    double queuedAt = 0;
    std::uint64_t queuedAs = 0;
    /// Its output as the bound of all sessions last counted it.
    std::size_t countedOutput = 0;
    /// A request that waits for the timed work of those whom it sees, to be answered before any later one, and what it
    /// keeps between its attempts.
    std::optional<Frame> waitingForTimedWork;
    Waiting waiting;
    /// The bytes fed that no whole frame has taken yet, and how many frames have been taken.
    std::size_t unreadSize = 0;
    std::uint64_t framesRead = 0;
    /// Whether the reader has held a large frame, whose room it keeps.
    bool readerGrew = false;
    std::optional<PasswordCheck> passwordCheck;
    /// The commander under whom the reception lists it as online.
    int listedAs = 0;
    Bytes outgoing;
    /// What the host took from `outgoing` last; it holds that while it writes it, until it takes again.
    std::size_t taken = 0;
    Bytes heldPushes;
    std::optional<int> certifyCode;
    std::string loginCode;
    int accountId = 0;
    /// From `Stage::LoggedIn` on.
    int commanderId = 0;
};

} // namespace ironshoal::server
