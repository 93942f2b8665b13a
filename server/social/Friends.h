/// The commanders whom one has befriended or blocked. No push carries them: the client books each change.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

struct Friends {
    static constexpr auto KIND = "friends";
    std::vector<int> friends;
    std::vector<int> blocked;
    STORED_FIELDS(friends, blocked)
};

void writeFriends(ByteBuffer& out, const Context& context);

} // namespace ironshoal::server
