/// The body of one message, written and read strictly in order.
///
/// Numbers are big-endian two's complement, and a write keeps the low bits of a value that does not fit. A boolean is
/// one byte, true unless 0. A text is its length in bytes as an unsigned short, then its UTF-8. Nothing is tagged or
/// padded. A read past the end throws `WireError`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

using Bytes = std::vector<std::uint8_t>;

/// A message that breaks the protocol. The connection that carried it cannot be trusted any further.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(Bytes bytes) : bytes_(std::move(bytes)) {}

    ByteBuffer& writeByte(std::int64_t value) { return writeNumber(value, 1); }
    ByteBuffer& writeShort(std::int64_t value) { return writeNumber(value, 2); }
    ByteBuffer& writeInt(std::int64_t value) { return writeNumber(value, 4); }
    ByteBuffer& writeBoolean(bool value) { return writeByte(value ? 1 : 0); }
    /// Throws `WireError` for a text of more than 65535 bytes.
    ByteBuffer& writeUTF(std::string_view text);
    ByteBuffer& writeBytes(std::span<const std::uint8_t> bytes);

    int readByte() { return static_cast<std::int8_t>(readNumber(1)); }
    int readUnsignedByte() { return static_cast<int>(readNumber(1)); }
    int readShort() { return static_cast<std::int16_t>(readNumber(2)); }
    int readUnsignedShort() { return static_cast<int>(readNumber(2)); }
    int readInt() { return static_cast<std::int32_t>(readNumber(4)); }
    bool readBoolen() { return readNumber(1) != 0; }
    std::string readUTF();
    /// The view lasts until the next write.
    std::span<const std::uint8_t> readBytes(std::size_t count);

    /// The number of bytes not yet read.
    std::size_t remaining() const { return bytes_.size() - position_; }
    /// The whole message, read or not.
    const Bytes& bytes() const { return bytes_; }

private:
    ByteBuffer& writeNumber(std::int64_t value, int width);
    std::uint32_t readNumber(std::size_t width);

    Bytes bytes_;
    std::size_t position_ = 0;
};

} // namespace ironshoal
