/// How messages travel on the game connection: int body length, byte kind, ushort port, int serial, body.
#pragma once

#include "base/ByteBuffer.h"

#include <optional>

namespace ironshoal {

enum class FrameKind {
    KeepAlive = 2, ///< Client to server, on port 0.
    Request = 4,   ///< Client to server. Serial 0 asks for no reply.
    Reply = 5,     ///< Server to client, with the port and serial of its request.
    Push = 6,      ///< Server to client; the port is the channel.
    ErrorText = 7, ///< Server to client in place of a reply; the body is one text.
};

struct Frame {
    static constexpr std::size_t HEADER_SIZE = 11;
    static constexpr std::size_t MAX_BODY_SIZE = 1 << 20;

    FrameKind kind = FrameKind::Request;
    int port = 0;
    int serial = 0;
    Bytes body;

    /// Throws `WireError` for an oversized body.
    Bytes encode() const;

    bool operator==(const Frame&) const = default;
};

/// Finds the frames in a stream of bytes, however it was cut up on the way.
class FrameReader {
public:
    void feed(std::span<const std::uint8_t> bytes);

    /// The next whole frame, if one has arrived. Throws `WireError` as soon as a header is impossible.
    std::optional<Frame> next();
    /// Whether a whole frame has arrived that `next` has not taken yet, or the header of one too large, which it
    /// refuses.
    bool holdsFrame() const;

private:
    Bytes pending_;
    std::size_t consumed_ = 0;
};

} // namespace ironshoal
