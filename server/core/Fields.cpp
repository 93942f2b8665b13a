/*
 * Turns numbers, texts and fields into bytes and back. A field is its tag, its content's length
 * and the content, so a reader can step over a tag it does not know. Reads all go through take,
 * which moves rest_ forward and throws rather than pass its end.
 */
#include "server/core/Fields.h"

#include <stdexcept>

namespace ironshoal::server {
namespace {

// A number takes seven bits a byte, lowest first, with its sign moved to the lowest bit.
constexpr int DIGIT_BITS = 7;
constexpr int NUMBER_BITS = 64;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;

} // namespace

void FieldWriter::writeNumber(std::int64_t number) {
    // Small numbers of either sign stay short: -1 becomes 1, one byte; 64 becomes 128, the bytes
    // 0x80 and 0x01.
    auto rest = (static_cast<std::uint64_t>(number) << 1) ^ static_cast<std::uint64_t>(number >> (NUMBER_BITS - 1));
    for (; rest >= MORE_FOLLOWS; rest >>= DIGIT_BITS) {
        bytes_.push_back(static_cast<char>(rest | MORE_FOLLOWS));
    }
    bytes_.push_back(static_cast<char>(rest));
}

void FieldWriter::writeText(std::string_view text) {
    write(text.size());
    bytes_.append(text);
}

std::size_t FieldWriter::beginField(std::uint32_t tag) {
    writeNumber(tag);
    return bytes_.size();
}

void FieldWriter::endField(std::size_t start) {
    // The length is known only now, so it is inserted at start, shifting the content along.
    FieldWriter length;
    length.write(bytes_.size() - start);
    bytes_.insert(start, length.bytes_);
}

std::int64_t FieldReader::readNumber() {
    std::uint64_t number = 0;
    for (int shift = 0; shift < NUMBER_BITS; shift += DIGIT_BITS) {
        const auto digit = static_cast<std::uint8_t>(take(1).front());
        number |= static_cast<std::uint64_t>(digit & ~MORE_FOLLOWS) << shift;
        if ((digit & MORE_FOLLOWS) == 0) {
            break;
        }
    }
    return static_cast<std::int64_t>(number >> 1) ^ -static_cast<std::int64_t>(number & 1);
}

std::string_view FieldReader::readText() {
    // A negative length becomes a huge count, which take refuses.
    return take(static_cast<std::size_t>(readNumber()));
}

std::string_view FieldReader::take(std::size_t count) {
    if (count > rest_.size()) {
        throw std::runtime_error("a stored record is damaged");
    }
    // Views the caller's bytes without copying, so those must outlive it.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

} // namespace ironshoal::server
