#include "server/login/Session.h"

namespace ironshoal::server {
namespace {

/// A client that lets more pile up is not reading: room for a frame of the greatest size and as much again behind it.
/// The host stops reading requests long before, so only pushes from elsewhere can fill it.
constexpr std::size_t MAX_OUTPUT = 2 * (Frame::HEADER_SIZE + Frame::MAX_BODY_SIZE);

void append(Bytes& stream, const Bytes& more) {
    stream.insert(stream.end(), more.begin(), more.end());
}

Frame pushFrame(Channel channel, const ByteBuffer& body) {
    return {FrameKind::Push, static_cast<int>(channel), 0, body.bytes()};
}

} // namespace

void Session::send(const Frame& frame) {
    // An ended session delivers what it has, and piles up nothing more.
    if (isOpen) {
        append(outgoing, frame.encode());
        isOpen = heldSize() <= MAX_OUTPUT;
    }
}

void Session::reply(const Frame& request, const ByteBuffer& body) {
    if (request.serial != 0) {
        send({FrameKind::Reply, request.port, request.serial, body.bytes()});
    }
}

void Session::push(Channel channel, const ByteBuffer& body) {
    if (stage == Stage::Listening || channel == Channel::KeepAlive) {
        send(pushFrame(channel, body));
    } else if (stage == Stage::Loaded) {
        append(heldPushes, pushFrame(channel, body).encode());
        isOpen = isOpen && heldSize() <= MAX_OUTPUT;
    }
}

void Session::startListening() {
    if (stage == Stage::Loaded) {
        stage = Stage::Listening;
        append(outgoing, std::exchange(heldPushes, {}));
    }
}

void Session::dismiss(Dismissal reason) {
    send(pushFrame(Channel::System, ByteBuffer().writeByte(static_cast<int>(reason))));
    isOpen = false;
}

} // namespace ironshoal::server
