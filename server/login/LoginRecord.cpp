/*
 * Writes a commander's whole state into one ByteBuffer, as a single record for the client to read
 * at login. The entry point runs through the sections in a fixed order, with two local helpers for
 * the commander's own figures and for the island, and leaves most lists to the writers of the
 * modules that own the data. Nothing written here names or tags a field, so position alone tells
 * the reader what a value is. State is only read, through a const Context.
 */
#include "server/login/LoginRecord.h"

#include "server/alliance/Alliance.h"
#include "server/army/Campaign.h"
#include "server/buffs/Buffs.h"
#include "server/buildings/Buildings.h"
#include "server/buildings/Research.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Energy.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/player/Status.h"
#include "server/social/Friends.h"
#include "server/tasks/Tasks.h"
#include "server/world/Fleets.h"

namespace ironshoal::server {
namespace {

/// For the fields that the client reads and never uses.
constexpr int UNUSED = 0;

// A field the client ignores still gets a zero of its exact width, since leaving it out would
// shift every later value. The zero short near the end is a count: no texts follow it, so the
// metail amount comes straight after. Coin is written early, apart from the other four resources.
void writeStanding(ByteBuffer& out, const Context& context) {
    const auto& profile = context.peek<Profile>();
    const auto& purse = context.peek<Purse>();
    out.writeShort(UNUSED).writeUTF(profile.name).writeInt(context.id()).writeUTF(profile.portrait);
    out.writeInt(purse.resources.coin).writeByte(profile.level).writeInt(profile.experience);
    out.writeShort(context.peek<Energy>().points).writeByte(profile.leadership).writeByte(profile.rank);
    out.writeInt(UNUSED).writeByte(UNUSED); // Reputation and its level.
    out.writeInt(profile.attackGlory).writeInt(profile.defenceGlory).writeInt(purse.diamonds);
    out.writeInt(profile.charge).writeInt(UNUSED).writeByte(profile.vipLevel);
    writeCell(out, context.peek<Home>().cell);
    out.writeInt(context.peek<Membership>().allianceId).writeUTF(allianceNameOf(context));
    out.writeInt(profile.wantsNotifications ? 1 : 0);
    writePool(out, context.peek<StatusPools>().permanent);
    writePool(out, context.peek<StatusPools>().daily);
    out.writeShort(UNUSED); // The number of named texts.
    out.writeInt(purse.resources.metail).writeInt(purse.resources.oil);
    out.writeInt(purse.resources.ti).writeInt(purse.resources.ura);
}

// Army is used twice: its troops go before the fleets, its defence formation after them.
void writeIsland(ByteBuffer& out, const Context& context) {
    const auto& buildings = context.peek<Buildings>();
    out.writeShort(static_cast<int>(IslandKind::Base)).writeByte(buildings.queues).writeByte(UNUSED);
    out.writeByte(buildings.levelAt(BUILD_INDEX_0)).writeByte(UNUSED).writeInt(UNUSED);
    writeBuildings(out, buildings);
    writeTroops(out, context.peek<Army>());
    writeFleets(out, context.peek<Fleets>());
    writeFormation(out, context.peek<Army>().defence);
}

} // namespace

// Membership is spread out: the alliance's id and name go with the standing, applications and
// donations only after the tasks.
void writeLoginRecord(ByteBuffer& out, const Context& context) {
    writeStanding(out, context);
    writeBag(out, context.peek<Bag>());
    writeIsland(out, context);
    writeLongList(out, context.peek<Campaign>().stars, writeSidAndLevel);
    writeList(out, context.peek<Research>().levels, writeSidAndLevel);
    writeList(out, context.peek<Enhancements>().levels, writeSidAndLevel);
    writeSkills(out, context.peek<Skills>());
    writeList(out, context.peek<Bookmarks>().all, writeBookmark);
    writeBuffs(out, context.peek<Buffs>());
    writeMainTasks(out, context.peek<Tasks>());
    writeDailyTasks(out, context.peek<Tasks>());
    writeList(out, context.peek<Membership>().applications, writeId);
    writeDonations(out, context.peek<Membership>());
    writeAchievements(out, context.peek<Achievements>());
    writeFriends(out, context);
    writeWorn(out, context.peek<Equipment>());
    writeSpare(out, context.peek<Equipment>());
}

} // namespace ironshoal::server
