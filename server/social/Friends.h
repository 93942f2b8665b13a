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

/// The commander of that name, to write to. Refuses an unknown name and the writer's own.
Context& addressee(Context& writer, std::string_view name);

void writeFriends(ByteBuffer& out, const Context& context);

} // namespace ironshoal::server
