/*
 * Appends writes at the end of one byte vector and reads from a separate position, so writing
 * never moves the reader. All reads, of numbers and texts alike, pass through `readBytes`, which
 * holds the only bounds check.
 */
#include "base/ByteBuffer.h"

#include <limits>

namespace ironshoal {

ByteBuffer& ByteBuffer::writeUTF(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw WireError("text too long for a message");
    }
    writeShort(std::ssize(text));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

ByteBuffer& ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::string ByteBuffer::readUTF() {
    const auto text = readBytes(readNumber(2));
    return {text.begin(), text.end()};
}

std::span<const std::uint8_t> ByteBuffer::readBytes(std::size_t count) {
    if (count > remaining()) {
        throw WireError("message ends too soon");
    }
    // Moves only after the check, so a refused read leaves the position where it was.
    position_ += count;
    return std::span(bytes_).subspan(position_ - count, count);
}

ByteBuffer& ByteBuffer::writeNumber(std::int64_t value, int width) {
    for (int index = width - 1; index >= 0; --index) {
        // The highest byte goes first: 300 in two bytes is pushed as 1, then 44, and `readNumber`
        // rebuilds it as 1 * 256 + 44.
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    return *this;
}

std::uint32_t ByteBuffer::readNumber(std::size_t width) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : readBytes(width)) {
        value = value << 8 | byte;
    }
    return value;
}

} // namespace ironshoal
