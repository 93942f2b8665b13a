/// Alliances, which their members share, and each commander's ties to them.
#pragma once

#include "server/core/Context.h"

namespace ironshoal::server {

enum class Position { Member = 0, Officer = 2, Leader = 3 };
enum class JoinMode { ByApproval = 1, Open = 2 };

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
    int id = 0;
    std::string name;
    int level = 1;
    /// Its place among the alliances, and its members' fight values together, as last worked out.
    int ranking = 0;
    int power = 0;
    JoinMode joinMode = JoinMode::ByApproval;
    std::string declaration;
    std::string announcement;
    /// One of them is the leader.
    std::vector<Member> members;
    std::vector<int> applicants;
    std::map<int, Science> sciences;
    /// The day's values by the client's keys: 1 the sign-ins, 2 whether their award was taken.
    std::map<int, int> daily;
    STORED_FIELDS(id, name, level, ranking, power, joinMode, declaration, announcement, members, applicants, sciences,
                  daily)

    Science science(int sid) const { return sciences.contains(sid) ? sciences.at(sid) : Science{}; }
};

struct Membership {
    static constexpr auto KIND = "membership";
    /// 0 for none.
    int allianceId = 0;
    /// The alliances applied to.
    std::vector<int> applications;
    /// Today's, for each resource from coin to uranium.
    std::array<int, 5> donations{};
    STORED_FIELDS(allianceId, applications, donations)
};

/// Null outside an alliance.
const Alliance* allianceOf(const Context& context);
/// Empty outside an alliance.
std::string allianceNameOf(const Context& context);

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
