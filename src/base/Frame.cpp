/*
 * Turns frames into bytes and a stream of bytes back into frames. `feed` appends what arrived, and
 * `next` takes one frame off the front by moving `consumed_` past it; the bytes themselves stay
 * until the following `feed`. One `feed` may complete several frames, so `next` has to be called
 * until it returns nothing. The same size limit holds in both directions.
 */
#include "base/Frame.h"

#include <utility>

namespace ironshoal {
namespace {

void checkBodySize(std::size_t size) {
    if (size > Frame::MAX_BODY_SIZE) {
        throw WireError("oversized frame");
    }
}

FrameKind checkedKind(int number) {
    // The cast accepts any number, so the switch is what admits only the named kinds; 3, for one,
    // throws.
    const auto kind = static_cast<FrameKind>(number);
    switch (kind) {
    case FrameKind::KeepAlive:
    case FrameKind::Request:
    case FrameKind::Reply:
    case FrameKind::Push:
    case FrameKind::ErrorText: return kind;
    }
    throw WireError("unknown frame kind");
}

} // namespace

Bytes Frame::encode() const {
    checkBodySize(body.size());
    ByteBuffer out;
    out.writeInt(std::ssize(body)).writeByte(static_cast<int>(kind)).writeShort(port).writeInt(serial).writeBytes(body);
    return out.bytes();
}

void FrameReader::feed(std::span<const std::uint8_t> bytes) {
    // Drops the frames already taken and resets `consumed_` with them, since offsets now count
    // from the new front. Doing it here moves the leftover bytes once per feed, not once per
    // frame.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed_, 0)));
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::next() {
    const auto unread = std::span(pending_).subspan(consumed_);
    if (unread.size() < Frame::HEADER_SIZE) {
        return std::nullopt;
    }
    ByteBuffer header(Bytes(unread.begin(), unread.begin() + Frame::HEADER_SIZE));
    // Read as unsigned, a negative length becomes a huge one, which the size check then refuses.
    const std::size_t bodySize = static_cast<std::uint32_t>(header.readInt());
    checkBodySize(bodySize);
    // Braces evaluate from left to right, which keeps these reads in the order of the header.
    Frame frame{checkedKind(header.readUnsignedByte()), header.readUnsignedShort(), header.readInt(), {}};
    if (unread.size() < Frame::HEADER_SIZE + bodySize) {
        // `consumed_` has not moved, so the next call starts again at this same header.
        return std::nullopt;
    }
    const auto body = unread.subspan(Frame::HEADER_SIZE, bodySize);
    frame.body.assign(body.begin(), body.end());
    consumed_ += Frame::HEADER_SIZE + bodySize;
    return frame;
}

bool FrameReader::holdsFrame() const {
    const auto unread = std::span(pending_).subspan(consumed_);
    if (unread.size() < Frame::HEADER_SIZE) {
        return false;
    }
    const std::size_t bodySize =
        static_cast<std::uint32_t>(ByteBuffer(Bytes(unread.begin(), unread.begin() + Frame::HEADER_SIZE)).readInt());
    return bodySize > Frame::MAX_BODY_SIZE || unread.size() >= Frame::HEADER_SIZE + bodySize;
}

} // namespace ironshoal
