/// Finding, founding, joining and running an alliance.
#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/social/Mail.h"

namespace ironshoal::server {
namespace {

// The values are the request numbers on `Port::Alliance`, counted on from 1, so a new entry in the
// middle would renumber those after it. 15 is left out because the contribution rules answer it on
// the same port.
enum AllianceRequest {
    OWN_SCIENCES = 1,
    OWN_ALLIANCE,
    LIST,
    FIND,
    CREATE,
    APPLY,
    WITHDRAW,
    ACCEPT,
    REFUSE,
    EXPEL,
    LEAVE,
    TRANSFER,
    SET_POSITION,
    EDIT,
    REFUSE_ALL = 16,
};

constexpr std::size_t MAX_NAME_LENGTH = 12;
constexpr std::size_t MAX_NOTICE_LENGTH = 80;
constexpr std::size_t MAX_MATCHES = 50;

constexpr int FOUNDING_RESOURCES = 500'000;
constexpr int FOUNDING_DIAMONDS = 50;

constexpr int TEXT_EXPELLED = 618112;
constexpr int TEXT_EXPELLED_BODY = 618113;

std::string readNotice(Context& context) {
    std::string text = context.request().readUTF();
    requireFitText(text, MAX_NOTICE_LENGTH);
    return text;
}

JoinMode readJoinMode(Context& context) {
    // The cast accepts any byte, so the check after it is what keeps a value such as 0 or 3 from
    // being stored as a join mode.
    const auto mode = static_cast<JoinMode>(context.request().readUnsignedByte());
    require(mode == JoinMode::ByApproval || mode == JoinMode::Open);
    return mode;
}

Alliance& readAlliance(Context& context) {
    // The client's id is looked up for reading first, so that an id without an alliance is refused
    // before anything is opened for change.
    return context.store().edit<Alliance>(existing(context.store().find<Alliance>(context.request().readInt())).id);
}

// Takes only an id from this alliance's own list, so an officer cannot act on a commander who
// never applied here. What comes back is the applicant's context, not the officer's, as accepting
// and dropping an application both expect.
Context& readApplicant(Context& context, const Alliance& alliance) {
    const int id = context.request().readInt();
    require(std::ranges::count(alliance.applicants, id) > 0, Result::NoSuchApplication);
    return context.as(id);
}

/// Nobody may act on their own place in the alliance.
Member& readOtherMember(Context& context, Alliance& alliance) {
    Member& member = alliance.member(context.request().readInt());
    require(member.id != context.id(), Result::NoRight);
    return member;
}

// The key by which the store looks alliances up by name. `create` folds the wanted name in the
// same way, so two names that fold alike count as one.
std::string foldedAllianceName(const Alliance& alliance) {
    return folded(alliance.name);
}

// Writes the rows alone. The caller writes their count first, each in its own form.
void writePage(Context& context, const StandingsPage& page) {
    for (const auto& [alliance, standing] : page.rows) {
        writeAllianceSummary(context.reply(), context, *alliance, standing);
    }
}

void tellOwnAlliance(Context& context) {
    writeAlliance(context.reply(), context, ownAlliance(context));
}

void tellOwnSciences(Context& context) {
    writeSciences(context.reply(), context, ownAlliance(context));
}

void tellPage(Context& context) {
    const int offset = context.request().readUnsignedShort();
    const int wanted = context.request().readUnsignedByte();
    // Offset 0 has the list taken afresh, and any other offset goes on with the list that the
    // first page left.
    const StandingsPage page = listFrom(context, offset, wanted, offset == 0);
    context.reply().writeShort(page.total).writeByte(page.rows.size());
    writePage(context, page);
}

void find(Context& context) {
    const std::string part = folded(context.request().readUTF());
    const StandingsPage matches = findAlliances(context, part, MAX_MATCHES);
    // The count is of the rows sent, at most 50, whereas `tellPage` also sends the total of all
    // alliances.
    context.reply().writeShort(matches.rows.size());
    writePage(context, matches);
}

// Diamonds replace the resources altogether: 50 of them, or none from VIP level 1 up. Otherwise
// the price is 500,000 each of four resources, and no coin.
Assets foundingPrice(const Context& context, bool withDiamonds) {
    if (withDiamonds) {
        return {.diamonds = context.peek<Profile>().vipLevel > 0 ? 0 : FOUNDING_DIAMONDS};
    }
    constexpr int EACH = FOUNDING_RESOURCES;
    return {.resources = {.metail = EACH, .oil = EACH, .ti = EACH, .ura = EACH}};
}

void create(Context& context) {
    const std::string name = context.request().readUTF();
    requireFitText(name, MAX_NAME_LENGTH);
    requireFitName(name, 2 * MAX_NAME_LENGTH);
    require(context.store().idsWhere<foldedAllianceName>(folded(name)).empty(), Result::NameTaken);
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated: read inside the call below, the declaration and the join mode could be taken from
    // the request the wrong way round.
    const std::string declaration = readNotice(context);
    const Alliance& alliance = foundAlliance(context, name, declaration, readJoinMode(context));
    // The choice of payment is the request's last field, so it can be read only after the join
    // mode.
    pay(context, foundingPrice(context, context.request().readBoolen()));
    writeAlliance(context.reply(), context, alliance);
}

void apply(Context& context) {
    Alliance& alliance = readAlliance(context);
    // An open alliance takes the commander in at once, and no application is ever filed.
    if (alliance.joinMode == JoinMode::Open) {
        admit(context, alliance);
    } else {
        context.bookedByClient([&] { fileApplication(context, alliance); });
    }
}

void withdraw(Context& context) {
    // Set before the request is read, so that it also covers a refusal over the alliance's id.
    context.onRefusal(pushApplications);
    context.bookedByClient([&] { dropApplication(context, readAlliance(context)); });
}

void acceptApplicant(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    // The officer's rank is checked before the applicant is read, and from here on the work is
    // done in the applicant's context.
    acceptApplication(readApplicant(context, alliance), alliance);
}

void refuseApplicant(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    dropApplication(readApplicant(context, alliance), alliance);
}

void refuseAll(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    // Each pass looks at the list anew, since `dropApplication` shortens it. The loop ends only
    // because every call takes its applicant off `applicants`.
    while (!alliance.applicants.empty()) {
        dropApplication(context.as(alliance.applicants.back()), alliance);
    }
}

void expel(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    const Member member = readOtherMember(context, alliance);
    // Strictly lower: an officer (2) may expel a member (0) but not another officer, while the
    // leader (3) may expel both.
    require(member.position < alliance.member(context.id()).position, Result::NoRight);
    Context& expelled = context.as(member.id);
    leaveAlliance(expelled);
    postLetter(expelled, {.title = context.text(TEXT_EXPELLED), .body = context.text(TEXT_EXPELLED_BODY)});
}

void transfer(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Leader);
    // Reading the other member can refuse, so the successor is found and raised before the old
    // leader steps down. The alliance thus ends with one leader, and the old one becomes a plain
    // member, not an officer.
    readOtherMember(context, alliance).position = Position::Leader;
    alliance.member(context.id()).position = Position::Member;
}

void setPosition(Context& context) {
    Member& member = readOtherMember(context, ownAlliance(context, Position::Officer));
    const auto position = static_cast<Position>(context.request().readUnsignedByte());
    // This check and the next keep leadership out of reach here: the leader cannot be lowered and
    // nobody can be made a second one. It passes on through `transfer`, or when the leader leaves.
    require(member.position != Position::Leader, Result::NoRight);
    require(position == Position::Member || position == Position::Officer, Result::NoRight);
    member.position = position;
}

void edit(Context& context) {
    Alliance& alliance = ownAlliance(context, Position::Officer);
    // The request carries the announcement before the declaration. Both are such texts of at most
    // 80, so a swap would go unnoticed by the checks.
    alliance.announcement = readNotice(context);
    alliance.declaration = readNotice(context);
    alliance.joinMode = readJoinMode(context);
}

} // namespace

void addAllianceRules(Rules& rules) {
    keepAllianceStandings(rules);
    // The result is dropped: the lookup is run for its own sake as the server starts, with the
    // same key that `create` uses to find taken names.
    rules.onStart([](const Context& world) { world.store().idsWhere<foldedAllianceName>(std::string()); });
    rules.on(Port::Alliance, OWN_SCIENCES, tellOwnSciences);
    rules.on(Port::Alliance, OWN_ALLIANCE, tellOwnAlliance);
    rules.on(Port::Alliance, LIST, tellPage);
    rules.on(Port::Alliance, FIND, find);
    rules.on(Port::Alliance, CREATE, create);
    rules.on(Port::Alliance, APPLY, apply);
    rules.on(Port::Alliance, WITHDRAW, withdraw);
    rules.on(Port::Alliance, ACCEPT, acceptApplicant);
    rules.on(Port::Alliance, REFUSE, refuseApplicant);
    rules.on(Port::Alliance, REFUSE_ALL, refuseAll);
    rules.on(Port::Alliance, EXPEL, expel);
    // The shared function is the handler itself, and `expel` calls it too, in the expelled
    // member's context.
    rules.on(Port::Alliance, LEAVE, leaveAlliance);
    rules.on(Port::Alliance, TRANSFER, transfer);
    rules.on(Port::Alliance, SET_POSITION, setPosition);
    rules.on(Port::Alliance, EDIT, edit);
}

} // namespace ironshoal::server
