/// The requests of alliances. Each books its effect in the player's `teamBox` before it calls back.
#pragma once

#include "app/config/GameConstants.h"
#include "app/connect/BaseConnect.h"
#include "app/data/team/teamLookInfo.h"
#include "app/data/team/teamMemberInfo.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

// Finding and joining.

/// For `teamListManager`, which screens ask instead. `offset` counts from 0.
class teamGetTeamConnect : public ResultConnect {
public:
    teamGetTeamConnect(int offset, int count);

private:
    void onSuccess(ByteBuffer& reply) override;
};

class teamFindTeamConnect : public ValueConnect<std::vector<Ref<teamLookInfo>>> {
public:
    explicit teamFindTeamConnect(std::string_view name);

private:
    std::vector<Ref<teamLookInfo>> readValue(ByteBuffer& reply) override;
};

class teamCreateConnect : public SuccessConnect {
public:
    teamCreateConnect(std::string_view name, std::string_view declaration, JoinMode mode, bool withDiamonds);

private:
    void onSuccess(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;
};

/// Applies to an alliance; an open one takes the player in at once.
class teamApplyConnect : public ResultConnect {
public:
    explicit teamApplyConnect(int allianceId);

private:
    void onSuccess(ByteBuffer& reply) override;

    int allianceId_;
};

class teamApplyCancelConnect : public ResultConnect {
public:
    explicit teamApplyCancelConnect(int allianceId);

private:
    void onSuccess(ByteBuffer& reply) override;

    int allianceId_;
};

// What every member may do.

/// Reads the whole of the player's alliance.
class teamGetSelfTeamConnect : public SuccessConnect {
public:
    explicit teamGetSelfTeamConnect(Wait wait = Wait::ShowLoading);

private:
    void onSuccess(ByteBuffer& reply) override;
};

class teamGetScienceConnect : public ResultConnect {
public:
    teamGetScienceConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

class teamDonationConnect : public SuccessConnect {
public:
    teamDonationConnect(int scienceSid, Resource resource, bool withDiamonds);

private:
    void onSuccess(ByteBuffer& reply) override;

    int scienceSid_;
    Resource resource_;
    bool withDiamonds_;
};

class TeamDailySignConnect : public ResultConnect {
public:
    TeamDailySignConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Takes a sign-in reward: 1 to 3 are the player's own, and 4 is the alliance's.
class TeamGetDailyAwardConnect : public ResultConnect {
public:
    explicit TeamGetDailyAwardConnect(int index);

private:
    void onSuccess(ByteBuffer& reply) override;

    int index_;
};

/// Leaves the alliance.
struct teamOutConnect : SuccessConnect {
    teamOutConnect();
};

// What leaders do.

/// The base of the two answers to one applicant.
class ApplicantConnect : public SuccessConnect {
protected:
    ApplicantConnect(TeamRequest type, int playerId);

private:
    void onSuccess(ByteBuffer& reply) override;

    int playerId_;
};

struct teamApplyAgreeConnect : ApplicantConnect {
    explicit teamApplyAgreeConnect(int playerId);
};

struct teamApplyRefuseConnect : ApplicantConnect {
    explicit teamApplyRefuseConnect(int playerId);
};

class teamApplyRefuseAllConnect : public SuccessConnect {
public:
    teamApplyRefuseAllConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// The member stays in the box until the alliance is read again.
struct teamExpelConnect : SuccessConnect {
    explicit teamExpelConnect(int playerId);
};

/// Hands the leadership over.
class teamTransferConnect : public SuccessConnect {
public:
    explicit teamTransferConnect(int playerId);

private:
    void onSuccess(ByteBuffer& reply) override;

    int playerId_;
};

/// Makes a member an officer, or an officer a member.
class teamUpgradeConnect : public SuccessConnect {
public:
    teamUpgradeConnect(int playerId, TeamPosition position);

private:
    void onSuccess(ByteBuffer& reply) override;

    int playerId_;
    TeamPosition position_;
};

class teamEditConnect : public SuccessConnect {
public:
    teamEditConnect(std::string announcement, std::string declaration, JoinMode mode);

private:
    void onSuccess(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;

    std::string announcement_;
    std::string declaration_;
    JoinMode mode_;
};

} // namespace ironshoal
