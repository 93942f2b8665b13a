#include "server/alliance/Alliance.h"

#include "app/config/GameTables.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

void writeScience(ByteBuffer& out, const Alliance& alliance, int sid) {
    const Science science = alliance.science(sid);
    out.writeShort(sid).writeByte(science.level).writeInt(science.points);
}

/// The computer's commanders were always here a moment ago.
Timestamp lastLoginOf(const Context& context, int id) {
    const Profile* profile = context.store().find<Profile>(id);
    return profile ? profile->lastLogin : context.now();
}

} // namespace

const Alliance* allianceOf(const Context& context) {
    return context.store().find<Alliance>(context.peek<Membership>().allianceId);
}

std::string allianceNameOf(const Context& context) {
    const Alliance* alliance = allianceOf(context);
    return alliance ? alliance->name : "";
}

void writeAlliance(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    const auto leader = std::ranges::find(alliance.members, Position::Leader, &Member::position);
    const Card leaderCard = leader != alliance.members.end() ? cardOf(context, leader->id) : Card{};
    out.writeInt(alliance.id).writeUTF(alliance.name).writeByte(alliance.level);
    out.writeInt(alliance.ranking).writeInt(alliance.power).writeByte(static_cast<int>(alliance.joinMode));
    out.writeUTF(alliance.declaration)
        .writeUTF(alliance.announcement)
        .writeInt(leaderCard.id)
        .writeUTF(leaderCard.name);
    writePool(out, {}); // Lasting values, of which the client reads none.
    writePool(out, alliance.daily);
    writeList(out, alliance.members, [&](ByteBuffer& out, const Member& member) {
        const Card card = cardOf(context, member.id);
        out.writeUTF(card.name).writeInt(card.id).writeInt(static_cast<int>(member.position)).writeInt(card.level);
        out.writeInt(card.power).writeInt(member.contribution).writeInt(lastLoginOf(context, card.id));
    });
    writeList(out, alliance.applicants, [&](ByteBuffer& out, int id) {
        const Card card = cardOf(context, id);
        out.writeInt(id).writeUTF(card.name).writeInt(card.level).writeInt(card.power);
    });
    writeSciences(out, context, alliance);
}

void writeSciences(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    for (const TeamScienceRow& row : context.tables().teamScience_config) {
        writeScience(out, alliance, row.sid);
    }
}

void writeDonations(ByteBuffer& out, const Membership& membership) {
    for (const int count : membership.donations) {
        out.writeByte(count);
    }
}

void pushAllianceName(Context& context) {
    context.push(Push::AllianceName).writeUTF(allianceNameOf(context)).writeInt(context.peek<Membership>().allianceId);
}

void pushApplications(Context& context) {
    writeList(context.push(Push::Applications), context.peek<Membership>().applications, writeId);
}

void pushDonations(Context& context) {
    writeDonations(context.push(Push::Donations), context.peek<Membership>());
}

void pushScience(Context& context, const Alliance& alliance, int sid) {
    writeScience(context.push(Push::Science), alliance, sid);
}

} // namespace ironshoal::server
