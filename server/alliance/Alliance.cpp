#include "server/alliance/Alliance.h"

#include "app/config/GameTables.h"
#include "server/core/EntriesByKey.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"
#include "server/social/Chat.h"
#include "server/social/Mail.h"

#include <climits>
#include <limits>
#include <variant>

namespace ironshoal::server {
namespace {

constexpr std::size_t MAX_APPLICANTS = 50;
constexpr std::size_t MAX_APPLICATIONS = 10;

constexpr int TEXT_ACCEPTED = 618110;
constexpr int TEXT_ACCEPTED_BODY = 618111;

void disband(Context& context, Alliance& alliance) {
    for (const int applicant : std::vector(alliance.applicants)) {
        dropApplication(context.as(applicant), alliance);
    }
    context.store().erase<ChatLog>(alliance.id);
    context.store().erase<Alliance>(alliance.id);
}

void writeHeader(ByteBuffer& out, const Alliance& alliance) {
    out.writeInt(alliance.id).writeUTF(alliance.name).writeByte(alliance.level);
    out.writeInt(alliance.ranking).writeInt(alliance.power).writeByte(static_cast<int>(alliance.joinMode));
    out.writeUTF(alliance.declaration);
}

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

int Alliance::leaderId() const {
    const auto leader = std::ranges::find(members, Position::Leader, &Member::position);
    return leader != members.end() ? leader->id : 0;
}

Member& Alliance::member(int commanderId) {
    const auto found = std::ranges::find(members, commanderId, &Member::id);
    require(found != members.end(), Result::NoSuchMember);
    return *found;
}

const Alliance* allianceOf(const Context& context) {
    return context.store().find<Alliance>(context.peek<Membership>().allianceId);
}

std::string allianceNameOf(const Context& context) {
    const Alliance* alliance = allianceOf(context);
    return alliance ? alliance->name : "";
}

Alliance& ownAlliance(Context& context, Position least) {
    auto& alliance = context.store().edit<Alliance>(existing(allianceOf(context), Result::NoAlliance).id);
    require(alliance.member(context.id()).position >= least, Result::NoRight);
    return alliance;
}

Alliance& foundAlliance(Context& founder, std::string name, std::string declaration, JoinMode mode) {
    const int id = founder.store().nextNumber(Alliance::KIND);
    auto& alliance = founder.store().edit<Alliance>(id);
    alliance.id = id;
    alliance.name = std::move(name);
    alliance.declaration = std::move(declaration);
    alliance.joinMode = mode;
    alliance.sciences[LEVEL_SCIENCE].level = alliance.level;
    admit(founder, alliance);
    alliance.member(founder.id()).position = Position::Leader;
    return alliance;
}

void admit(Context& newcomer, Alliance& alliance) {
    require(!allianceOf(newcomer), Result::InAllianceAlready);
    require(alliance.room() > 0, Result::AllianceFull);
    for (const int appliedTo : std::vector(newcomer.peek<Membership>().applications)) {
        dropApplication(newcomer, newcomer.store().edit<Alliance>(appliedTo));
    }
    alliance.members.push_back({.id = newcomer.id()});
    newcomer.state<Membership>().allianceId = alliance.id;
    pushAllianceName(newcomer);
    newcomer.announce({DeedKind::JoinedAlliance, alliance.id});
}

void leaveAlliance(Context& context) {
    Alliance& alliance = ownAlliance(context);
    const bool led = alliance.leaderId() == context.id();
    std::erase_if(alliance.members, [&](const Member& member) { return member.id == context.id(); });
    if (alliance.members.empty()) {
        disband(context, alliance);
    } else if (led) {
        const auto seniority = [](const Member& member) { return std::pair(member.position, member.contribution); };
        std::ranges::max_element(alliance.members, {}, seniority)->position = Position::Leader;
    }
    context.state<Membership>().allianceId = 0;
    pushAllianceName(context);
}

void fileApplication(Context& applicant, Alliance& alliance) {
    require(!allianceOf(applicant), Result::InAllianceAlready);
    require(alliance.room() > 0, Result::AllianceFull);
    require(std::ranges::count(alliance.applicants, applicant.id()) == 0, Result::AlreadyDone);
    require(alliance.applicants.size() < MAX_APPLICANTS, Result::ListFull);
    auto& membership = applicant.state<Membership>();
    require(membership.applications.size() < MAX_APPLICATIONS, Result::TooManyApplications);
    alliance.applicants.push_back(applicant.id());
    membership.applications.push_back(alliance.id);
    membership.appliedAt = applicant.now();
    pushApplications(applicant);
}

void dropApplication(Context& applicant, Alliance& alliance) {
    require(std::erase(alliance.applicants, applicant.id()) > 0, Result::NoSuchApplication);
    std::erase(applicant.state<Membership>().applications, alliance.id);
    pushApplications(applicant);
}

void acceptApplication(Context& applicant, Alliance& alliance) {
    dropApplication(applicant, alliance);
    admit(applicant, alliance);
    postLetter(applicant, {.title = applicant.text(TEXT_ACCEPTED), .body = applicant.text(TEXT_ACCEPTED_BODY)});
}

namespace {

int powerOfMembers(const Context& context, const Alliance& alliance) {
    std::int64_t power = 0;
    for (const Member& member : alliance.members) {
        power += cardOf(context, member.id).power;
    }
    return static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

/// Every alliance's stored power, strongest first, kept as they are committed, in a sorted vector so that a place is
/// found by halving rather than by counting.
class AlliancePowers
    : public EntriesByKey<AlliancePowers, Alliance, SortedMap<std::pair<int, int>, KeyEntries<std::monostate>>> {
public:
    using EntriesByKey::EntriesByKey;

    static void entriesOf(const Context& world, int id, const auto& put) {
        if (const Alliance* alliance = world.store().find<Alliance>(id)) {
            put(keyOf(id, alliance->power), std::monostate());
        }
    }

    /// From 1: after every other alliance of more power.
    int placeFor(int id, int power) const {
        const auto stronger = byKey().lower_bound(keyOf(INT_MIN, power)) - byKey().begin();
        // Its own stored power, where more, is among the stronger.
        const auto* own = keysOf(id);
        return static_cast<int>(stronger) + 1 - (own && -own->front().first > power ? 1 : 0);
    }

private:
    static std::pair<int, int> keyOf(int id, int power) { return {-power, id}; }
};

} // namespace

void rankAlliance(const Context& context, Alliance& alliance) {
    alliance.power = powerOfMembers(context, alliance);
    alliance.ranking = context.kept<AlliancePowers>().placeFor(alliance.id, alliance.power);
}

void keepAlliancesRanked(Rules& rules) {
    rules.keep<AlliancePowers>();
}

void rankAlliances(Context& context) {
    std::vector<Alliance*> all;
    for (const int id : context.store().ids<Alliance>()) {
        Alliance& alliance = context.store().edit<Alliance>(id);
        alliance.power = powerOfMembers(context, alliance);
        all.push_back(&alliance);
    }
    std::ranges::stable_sort(all, std::greater(), &Alliance::power);
    for (int place = 1; Alliance * alliance : all) {
        alliance->ranking = place++;
    }
}

void writeAllianceSummary(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    writeHeader(out, alliance);
    out.writeUTF(cardOf(context, alliance.leaderId()).name).writeByte(alliance.members.size());
}

void writeAlliance(ByteBuffer& out, const Context& context, const Alliance& alliance) {
    const Card leader = cardOf(context, alliance.leaderId());
    writeHeader(out, alliance);
    out.writeUTF(alliance.announcement).writeInt(leader.id).writeUTF(leader.name);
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
