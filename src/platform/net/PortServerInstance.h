/// The one game connection: frames what is sent, and hands each reply and push to its handler between two frames.
#pragma once

#include "base/Frame.h"
#include "platform/NoticeToolkit.h"
#include "platform/net/Link.h"

#include <map>

namespace ironshoal {

/// A lost link or a message that breaks the protocol closes the connection and is reported once to `NoticeToolkit`.
class PortServerInstance : public Service<PortServerInstance>, public Owner {
public:
    /// Holds its request alive until the reply comes or the connection closes.
    using ReplyHandler = std::function<void(ByteBuffer&)>;
    using PushHandler = Callback<void(ByteBuffer&)>;

    /// `serverKey` is the X25519 key, in hex, to which credentials are sealed.
    explicit PortServerInstance(Dialer dialer, std::string serverKey = {});

    /// Replaces the connection. Messages may be sent at once.
    void openSocket(const std::string& address);
    /// Forgets the awaited replies and whatever was not yet handled. Raises no notice.
    void closeSocket();
    bool isOpen() const { return link_ != nullptr; }

    /// With no handler no reply is asked for. On a closed connection nothing happens.
    void send(FrameKind kind, int port, const ByteBuffer& body, ReplyHandler onReply = {});
    /// The handler stays through later connections.
    void registerChannel(int channel, PushHandler handler);

    /// Writes the user check's body, which only the server can read and only on this connection accepts. Throws
    /// `WireError` when the server's key is unusable: a credential never leaves unsealed.
    void encode(ByteBuffer& body, std::string_view credential, int certifyCode) const;

    /// Handles what has arrived. The scheduler calls this at every frame.
    void poll();

private:
    struct Awaited {
        int port;
        ReplyHandler handler;
    };

    void deliver(Frame frame);
    void deliverReply(const Frame& frame, ByteBuffer& body);
    void fail(LinkLoss reason);

    Dialer dialer_;
    std::string serverKey_;
    std::unique_ptr<Link> link_;
    FrameReader reader_;
    std::map<int, Awaited> awaited_; ///< By serial.
    std::map<int, PushHandler> channels_;
    int lastSerial_ = 0;
};

} // namespace ironshoal
