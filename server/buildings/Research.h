/// The technologies that a commander has researched.
#pragma once

#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

struct Research {
    static constexpr auto KIND = "research";
    Tally levels;
    STORED_FIELDS(levels)
};

inline void pushTechnology(Context& context, int sid) {
    writeSidAndLevel(context.push(Push::Technology), {sid, numberIn(context.peek<Research>().levels, sid)});
}

} // namespace ironshoal::server
