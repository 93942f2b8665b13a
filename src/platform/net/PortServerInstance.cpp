/*
 * Carries requests and their answers over one link. `send` frames a message and files its reply
 * handler under a serial; `poll` feeds arrived bytes to the reader and passes each complete frame
 * to `deliver`, which finds the handler by serial for a reply and by channel for a push. Protocol
 * errors and lost links both end in `fail`, which the channel handlers and the serial counter
 * survive.
 */
#include "platform/net/PortServerInstance.h"

#include "base/Log.h"
#include "engine/Scheduler.h"
#include "platform/Crypto.h"

#include <fmt/format.h>

#include <limits>

namespace ironshoal {

PortServerInstance::PortServerInstance(Dialer dialer, std::string serverKey)
    : dialer_(std::move(dialer)), serverKey_(std::move(serverKey)) {
    Scheduler::getInstance().schedule(handler(this, &PortServerInstance::poll));
}

void PortServerInstance::openSocket(const std::string& address) {
    closeSocket();
    link_ = dialer_(address);
}

void PortServerInstance::closeSocket() {
    link_.reset();
    reader_ = {};
    awaited_.clear();
}

void PortServerInstance::send(FrameKind kind, int port, const ByteBuffer& body, ReplyHandler onReply) {
    if (!link_) {
        return;
    }
    Frame frame{kind, port, 0, body.bytes()};
    if (onReply) {
        // Serials run from 1 to the largest int and then start again: 0 gives 1, and so does
        // 2147483647, whose remainder is 0. Serial 0 is left for messages that await no reply.
        frame.serial = lastSerial_ = lastSerial_ % std::numeric_limits<int>::max() + 1;
        awaited_[frame.serial] = {port, std::move(onReply)};
    }
    link_->write(frame.encode());
}

void PortServerInstance::registerChannel(int channel, PushHandler handler) {
    channels_[channel] = std::move(handler);
}

void PortServerInstance::encode(ByteBuffer& body, std::string_view credential, int certifyCode) const {
    const Bytes plain = ByteBuffer().writeInt(certifyCode).writeUTF(credential).bytes();
    const auto box = crypto::sealTo(serverKey_, std::string(plain.begin(), plain.end()));
    if (!box) {
        throw WireError("the server's key is missing or malformed");
    }
    body.writeBytes(Bytes(box->begin(), box->end()));
}

void PortServerInstance::poll() {
    if (!link_) {
        return;
    }
    reader_.feed(link_->read());
    try {
        // A handler that closes or replaces the connection empties the reader, which ends the loop.
        while (auto frame = reader_.next()) {
            deliver(std::move(*frame));
        }
    } catch (const WireError& error) {
        ASSERT(fmt::format("<PortServerInstance> bad message: {}", error.what()), DEBUG_ERROR);
        fail(LinkLoss::Malformed);
    } catch (const std::exception& error) {
        globalErrorHandler(error);
        return; // The frames behind the failed one are handled at the next poll.
    }
    // Asked only after the frames are handled, so the peer's last messages are delivered before
    // the loss is reported. After a malformed message `link_` is already null here, which prevents
    // a second report.
    if (link_ && link_->lost()) {
        fail(LinkLoss::Broken);
    }
}

void PortServerInstance::deliver(Frame frame) {
    ByteBuffer body(std::move(frame.body));
    switch (frame.kind) {
    case FrameKind::Reply: deliverReply(frame, body); break;
    case FrameKind::Push:
        if (const auto channel = channels_.find(frame.port); channel != channels_.end()) {
            channel->second(body);
        }
        break;
    case FrameKind::ErrorText:
        // The error stands in for the reply, so the request's handler is dropped without being
        // run.
        awaited_.erase(frame.serial);
        NoticeToolkit::getInstance().notify(ErrorText{body.readUTF()});
        break;
    case FrameKind::KeepAlive:
    case FrameKind::Request: throw WireError("a client's frame from the server");
    }
}

void PortServerInstance::deliverReply(const Frame& frame, ByteBuffer& body) {
    // Taken out of the map before the call, so the handler may send or close the connection while
    // the node keeps it alive.
    const auto request = awaited_.extract(frame.serial);
    if (!request) {
        NoticeToolkit::getInstance().notify(fmt::format("unasked reply on port {}", frame.port));
        return;
    }
    if (request.mapped().port != frame.port) {
        throw WireError("a reply on another port than its request");
    }
    request.mapped().handler(body);
}

void PortServerInstance::fail(LinkLoss reason) {
    // Closed before the notice, so that a listener may open a new connection at once and keep it.
    closeSocket();
    NoticeToolkit::getInstance().notify(reason);
}

} // namespace ironshoal
