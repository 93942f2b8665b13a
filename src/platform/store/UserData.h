/// The app's user-data file, which holds one message buffer.
#pragma once

#include "base/ByteBuffer.h"
#include "platform/store/SealedFile.h"

namespace ironshoal {

// Converts between the byte buffer and the string that `SealedFile` works with, and keeps no copy
// of the data itself.
class UserData {
public:
    explicit UserData(const std::string& folder) : file_(folder, "userdata") {}

    std::optional<ByteBuffer> loadLocalData() const {
        const auto content = file_.read();
        // A file that decrypts to no bytes gives an empty buffer, which callers can tell from
        // nothing.
        return content ? std::optional(ByteBuffer(Bytes(content->begin(), content->end()))) : std::nullopt;
    }
    void save(const ByteBuffer& data) const { file_.write(std::string(data.bytes().begin(), data.bytes().end())); }
    void setAside() const { file_.setAside(); }

private:
    SealedFile file_;
};

} // namespace ironshoal
