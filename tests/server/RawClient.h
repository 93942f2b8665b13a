/// A client that speaks the protocol by hand and shares nothing with the real one.
#pragma once

#include "base/Frame.h"
#include "server/core/Protocol.h"
#include "server/core/Result.h"

#include <functional>
#include <optional>

namespace ironshoal::server {

/// How bytes get to a server and back.
class Wire {
public:
    virtual ~Wire() = default;
    virtual void send(const Bytes& bytes) = 0;
    /// Empty when no more will come unless something else happens first.
    virtual Bytes receive() = 0;
    virtual bool isOpen() = 0;
};

/// What came of one request.
struct Answer {
    Result result = Result::Ok;
    /// After the result code.
    ByteBuffer body;
    /// The pushes that came before the reply.
    std::vector<Frame> pushes;

    /// The last push of a kind before the reply, after its kind byte.
    std::optional<ByteBuffer> push(Push kind) const;
};

/// The last push of a kind, after its kind byte.
std::optional<ByteBuffer> lastPush(const std::vector<Frame>& pushes, Push kind);

/// A request's body: `body(2).writeShort(7)`.
inline ByteBuffer body(int type) {
    return ByteBuffer().writeByte(type);
}

class RawClient {
public:
    RawClient(std::unique_ptr<Wire> wire, std::string serverKey)
        : wire_(std::move(wire)), serverKey_(std::move(serverKey)) {}

    /// The whole login as a visitor, making a commander called `name` when the account has none.
    void enter(const std::string& name);
    /// The certify code and the user check. False when it is turned down.
    bool check(const std::string& credential);
    Answer createCommander(const std::string& name, const std::string& portrait = "10001");
    /// From the login request to the chat cache, after which pushes flow.
    void load();
    /// The login request and the login record: the commander is online, but its pushes are held back until it asks
    /// for the chat cache.
    void logIn();

    /// For a reply that begins with a result code. Throws when none comes.
    Answer ask(Port port, const ByteBuffer& request);
    Result resultOf(Port port, const ByteBuffer& request) { return ask(port, request).result; }
    /// The reply or error text as it is; nothing when the server hangs up instead.
    std::optional<Frame> exchange(Port port, const ByteBuffer& request = {});
    /// The pushes that no `Answer` holds: those after a reply, and those that came unasked.
    std::vector<Frame> takePushes();

    Bytes sealed(int certifyCode, const std::string& credential) const;
    Wire& wire() { return *wire_; }

    /// The commander's, once logged in.
    int id = 0;
    ByteBuffer loginRecord;

private:
    std::optional<Frame> nextFrame();

    std::unique_ptr<Wire> wire_;
    std::string serverKey_;
    std::string loginCode_;
    FrameReader reader_;
    std::vector<Frame> pushes_;
    int lastSerial_ = 0;
};

inline std::string visitor(const std::string& visitorId) {
    return "@uid@" + visitorId + ':' + visitorId;
}

} // namespace ironshoal::server
