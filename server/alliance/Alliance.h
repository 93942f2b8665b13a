/// Alliances, which their members share, and each commander's ties to them.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

class Rules;

enum class Position { Member = 0, Officer = 2, Leader = 3 };
enum class JoinMode { ByApproval = 1, Open = 2 };

/// The science whose level is the alliance's.
inline constexpr int LEVEL_SCIENCE = 1;

/// The keys of `Alliance::daily`, as the client knows them.
enum AllianceDaily { SIGN_INS = 1, SIGN_AWARD_TAKEN };

struct Member {
    int id = 0;
    Position position = Position::Member;
    int contribution = 0;
    STORED_FIELDS(id, position, contribution)
};

struct Science {
    int level = 0;
    /// Towards the next level.
    int points = 0;
    STORED_FIELDS(level, points)
};

/// Stored under its id, which is above 0.
struct Alliance {
    static constexpr auto KIND = "alliance";
    static constexpr int MEMBERS_BEYOND_LEVEL = 19;
    int id = 0;
    std::string name;
    int level = 1;
    JoinMode joinMode = JoinMode::ByApproval;
    std::string declaration;
    std::string announcement;
    /// One of them is the leader.
    std::vector<Member> members;
    std::vector<int> applicants;
    std::map<int, Science> sciences;
    std::map<int, int> daily;
    STORED_FIELDS(id, name, level, joinMode, declaration, announcement, members, applicants, sciences, daily)

    Science science(int sid) const { return sciences.contains(sid) ? sciences.at(sid) : Science{}; }
    int today(AllianceDaily key) const { return daily.contains(key) ? daily.at(key) : 0; }
    int room() const { return level + MEMBERS_BEYOND_LEVEL - static_cast<int>(members.size()); }
    int leaderId() const;
    /// Refuses a commander who is none.
    Member& member(int commanderId);
};

struct Membership {
    static constexpr auto KIND = "membership";
    /// 0 for none.
    int allianceId = 0;
    /// The alliances applied to.
    std::vector<int> applications;
    /// Today's, for each resource from coin to uranium.
    std::array<int, 5> donations{};
    Timestamp appliedAt = 0;
    STORED_FIELDS(allianceId, applications, donations, appliedAt)
};

/// Null outside an alliance.
const Alliance* allianceOf(const Context& context);
/// Empty outside an alliance.
std::string allianceNameOf(const Context& context);

/// To change. Refuses a commander outside an alliance, or in a lower position than `least`.
Alliance& ownAlliance(Context& context, Position least = Position::Member);

/// A new alliance of level 1, led by the commander.
Alliance& foundAlliance(Context& founder, std::string name, std::string declaration, JoinMode mode);
/// Refuses when the alliance is full or the commander has one. All of the commander's applications lapse.
void admit(Context& newcomer, Alliance& alliance);
/// A leader is followed by the most senior member, and the last to go takes the alliance along.
void leaveAlliance(Context& context);

void fileApplication(Context& applicant, Alliance& alliance);
/// Refuses when there is no such application.
void dropApplication(Context& applicant, Alliance& alliance);
/// Admits an applicant, and tells them so in a letter.
void acceptApplication(Context& applicant, Alliance& alliance);

/// An alliance's place among the alliances, from 1, strongest first and by id where equal, and its power: its members'
/// fight values together.
struct Standing {
    int ranking = 0;
    int power = 0;
};

/// Alliances in order of standing, from a place, as they stand in the transaction. Its cost does not grow with the
/// world: the powers of everyone else come from an index that `keepAllianceStandings` keeps.
struct StandingsPage {
    /// Of all alliances.
    int total = 0;
    std::vector<std::pair<const Alliance*, Standing>> rows;
};

/// The alliance's standing as it is now.
Standing standingOf(const Context& context, const Alliance& alliance);
/// From the first place (from 0): the list as it stands now, which the commander's later pages go on with, so that a
/// list shown page by page keeps its order whatever changes meanwhile.
StandingsPage listFrom(const Context& context, int first, int wanted, bool isFirstPage);
/// The first of those whose folded name holds the part, in order of standing.
StandingsPage findAlliances(const Context& context, const std::string& part, std::size_t most);
/// Makes the index of standings as the server starts, keeps it as alliances and their members change, and forgets a
/// commander's list as they log in.
void keepAllianceStandings(Rules& rules);

/// As the list of alliances shows it.
void writeAllianceSummary(ByteBuffer& out, const Context& context, const Alliance& alliance, Standing standing);
void writeAlliance(ByteBuffer& out, const Context& context, const Alliance& alliance);
/// All seven, without a count.
void writeSciences(ByteBuffer& out, const Context& context, const Alliance& alliance);
void writeDonations(ByteBuffer& out, const Membership& membership);

/// The name and the id of the commander's alliance, or that there is none.
void pushAllianceName(Context& context);
void pushApplications(Context& context);
void pushDonations(Context& context);
void pushScience(Context& context, const Alliance& alliance, int sid);

} // namespace ironshoal::server
