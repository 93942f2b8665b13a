/// The commander's skills.
#pragma once

#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

struct Skills {
    static constexpr auto KIND = "skills";
    // From a skill's sid to its level. A skill not yet learnt has no entry and counts as level 0.
    Tally levels;
    STORED_FIELDS(levels)
};

inline void writeSkills(ByteBuffer& out, const Skills& skills) {
    writeList(out, skills.levels, writeSidAndLevel);
}

inline void pushSkills(Context& context) {
    writeSkills(context.push(Push::Skills), context.peek<Skills>());
}

// Sends the level as stored, so call it after the change, as raiseSkill does.
inline void pushSkill(Context& context, int sid) {
    writeSidAndLevel(context.push(Push::Skill), {sid, numberIn(context.peek<Skills>().levels, sid)});
}

} // namespace ironshoal::server
