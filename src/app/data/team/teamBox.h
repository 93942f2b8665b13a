/// The player's own alliance, and the player's applications and donations.
#pragma once

#include "app/data/team/teamLookInfo.h"
#include "app/data/team/teamMemberInfo.h"
#include "app/data/team/teamScienceInfo.h"
#include "base/Signal.h"

#include <map>
#include <optional>
#include <vector>

namespace ironshoal {

enum AllianceDailyKey : int {
    ALLIANCE_DAILYSTATES_SIGN_TIMES = 1, ///< The sign-ins of all members today.
    ALLIANCE_DAILYSTATES_SIGN_AWARD = 2, ///< 1 once the alliance's sign-in reward was taken.
};

/// An alliance as its members see it.
struct OwnAlliance : AllianceHeader {
    std::string announcement;
    int leaderid = 0;
    std::string leaderName;
    std::map<int, int> states;
    std::map<int, int> dailystates;
    std::vector<Ref<teamMemberInfo>> memberList;
    std::vector<Ref<teamapplyInfo>> applyMemberList;
    std::vector<Ref<teamScienceInfo>> sciences;

    void readRecord(ByteBuffer& data);
};

/// It holds the alliance last read, even after the player has left it: `Player::isTeam` tells whether there is one.
class teamBox : public OwnAlliance {
public:
    /// The donations made today of each resource.
    std::map<Resource, int> contrbute;

    /// With the science's sid after the player's own donation, and with nothing after a push.
    Signal<std::optional<int>> UPDATE_SCEIENCE;

    /// Reads the whole alliance, and gives the alliance building its level.
    void bytesRead(ByteBuffer& data);
    /// Forgets the alliance, which must not reach another player.
    void clear();
    void edit(std::string newAnnouncement, std::string newDeclaration, JoinMode mode);

    // A missing key reads 0.
    int getStates(int key) const;
    int getDailyStates(AllianceDailyKey key) const;
    void setStates(int key, int value) { states[key] = value; }
    void setDailyStates(AllianceDailyKey key, int value) { dailystates[key] = value; }

    // Members. A lookup gives null when there is none, and the sorted lists have the highest first.
    int memberCount() const { return static_cast<int>(memberList.size()); }
    Ref<teamMemberInfo> getSelfMember() const;
    Ref<teamMemberInfo> getMemberByid(int playerId) const;
    std::vector<Ref<teamMemberInfo>> getfightSortMemberList() const;
    std::vector<Ref<teamMemberInfo>> getcnSortMemberList() const;
    void removeApplyMember(int playerId);
    void removeApplyMemberALL() { applyMemberList.clear(); }

    // Sciences.
    void bytesScience(ByteBuffer& data);
    void updateSceienceInfo(ByteBuffer& data);
    /// False when there is no such science.
    bool addSceiencePoint(int sid, int points);
    Ref<teamScienceInfo> getScience(int sid) const;
    /// The points that the alliance adds to a mecha attribute; 0 unless the player is its member.
    int getScienceBuff(EffectType effect) const;

    // Donations.
    void bytesContributeRead(ByteBuffer& data);
    /// The tier, from 1, of the next donation of a resource.
    int getContrbuteCount(Resource resource) const;
    /// Books a donation that the server has accepted.
    void bookDonation(int scienceSid, Resource resource, bool withDiamonds);

    // The player's own applications to alliances.
    void bytesLegionApplysRead(ByteBuffer& data);
    void addApplys(int allianceId) { applys_.push_back(allianceId); }
    void cancelApplys(int allianceId);
    bool isApply(int allianceId) const;

private:
    std::vector<int> applys_;
};

} // namespace ironshoal
