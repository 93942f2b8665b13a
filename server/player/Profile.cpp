/*
 * Turns experience into levels and bought diamonds into VIP levels, and tells the client. Both
 * gains finish changing Profile before they push, so the client receives the final values. vipOf
 * then looks up the benefits of the VIP level that addCharge has set.
 */
#include "server/player/Profile.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/player/Status.h"

namespace ironshoal::server {

const VipRow& vipOf(const Context& context) {
    // VIP levels start at 0 and rows at 1, so level 0 reads row 1.
    return context.tables().vip_config.at(context.peek<Profile>().vipLevel + 1);
}

void gainExperience(Context& context, std::int64_t amount) {
    auto& profile = context.state<Profile>();
    profile.experience += amount;
    // One gain can pass several levels: if the next two cost 100 and 150, then 270 points pass
    // both and leave 20 towards the third.
    while (profile.level < MAX_PLAER_LEVEL && profile.experience >= levelExperience(profile.level)) {
        profile.experience -= levelExperience(profile.level);
        ++profile.level;
        context.announce({.kind = DeedKind::ReachedLevel, .amount = profile.level});
    }
    // Matters at the top level, where the loop no longer takes anything off: experience stops at
    // one level's worth.
    profile.experience = std::min<std::int64_t>(profile.experience, levelExperience(profile.level));
    context.push(Push::Level).writeByte(profile.level).writeInt(profile.experience);
}

void addCharge(Context& context, int diamonds) {
    constexpr int MAX_CHARGE = 2'000'000'000;
    auto& profile = context.state<Profile>();
    // Adds no more than the room that is left, so the sum cannot overflow an int.
    profile.charge += std::min(diamonds, MAX_CHARGE - profile.charge);
    for (const VipRow& row : context.tables().vip_config) {
        if (profile.charge >= row.diamond) {
            // The last row reached wins, so the rows must come in rising order of diamonds.
            profile.vipLevel = row.viplevel;
        }
    }
    // The client adds two counters up; one is all that is needed.
    context.push(Push::Charge).writeInt(profile.charge).writeInt(0).writeByte(profile.vipLevel);
}

void pushLeadership(Context& context) {
    context.push(Push::Leadership).writeByte(context.peek<Profile>().leadership);
}

void pushGlory(Context& context) {
    const auto& profile = context.peek<Profile>();
    ByteBuffer& out = context.push(Push::Glory).writeInt(profile.attackGlory).writeInt(profile.defenceGlory);
    out.writeInt(statusOf(context, DAILY_ATTACK_GLORY)).writeInt(statusOf(context, DAILY_DEFEND_GLORY));
}

} // namespace ironshoal::server
