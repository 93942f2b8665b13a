#include "app/connect/team/TeamConnects.h"

#include "app/data/RecordList.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "app/data/team/teamListManager.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

enum Type {
    SCIENCES = 1,
    OWN_ALLIANCE,
    LIST,
    FIND,
    CREATE,
    APPLY,
    CANCEL_APPLICATION,
    AGREE,
    REFUSE,
    EXPEL,
    LEAVE,
    TRANSFER,
    SET_POSITION,
    EDIT,
    DONATE,
    REFUSE_ALL,
    SIGN,
    SIGN_AWARD,
};

/// The sign-in rewards before this one are the player's own.
constexpr int ALLIANCE_SIGN_AWARD = 4;

teamBox& team() {
    return Player::getInstance().team();
}

void setPosition(int playerId, TeamPosition position) {
    if (const auto member = team().getMemberByid(playerId)) {
        member->updatePosition(position);
    }
}

} // namespace

teamGetTeamConnect::teamGetTeamConnect(int offset, int count) : ResultConnect(Port::TEAM, LIST) {
    writeData().writeShort(offset).writeByte(count);
}

void teamGetTeamConnect::onSuccess(ByteBuffer& reply) {
    teamListManager::getInstance().bytesRead(reply);
}

teamFindTeamConnect::teamFindTeamConnect(std::string_view name) : ValueConnect(Port::TEAM, FIND) {
    writeData().writeUTF(name);
}

std::vector<Ref<teamLookInfo>> teamFindTeamConnect::readValue(ByteBuffer& reply) {
    return readRecords<teamLookInfo>(reply, reply.readUnsignedShort());
}

teamCreateConnect::teamCreateConnect(std::string_view name, std::string_view declaration, JoinMode mode,
                                     bool withDiamonds)
    : SuccessConnect(Port::TEAM, CREATE) {
    writeData().writeUTF(name).writeUTF(declaration).writeByte(static_cast<int>(mode)).writeBoolean(withDiamonds);
}

void teamCreateConnect::onSuccess(ByteBuffer& reply) {
    team().bytesRead(reply);
}

void teamCreateConnect::onFailure(int result, ByteBuffer& reply) {
    showTipsOrRefusedWord(result, reply);
}

teamApplyConnect::teamApplyConnect(int allianceId) : ResultConnect(Port::TEAM, APPLY), allianceId_(allianceId) {
    writeData().writeInt(allianceId);
}

/// The rule that the list showed may have changed since. An open alliance has already told the player its name.
void teamApplyConnect::onSuccess(ByteBuffer&) {
    if (!Player::getInstance().isTeam()) {
        team().addApplys(allianceId_);
    }
}

teamApplyCancelConnect::teamApplyCancelConnect(int allianceId)
    : ResultConnect(Port::TEAM, CANCEL_APPLICATION), allianceId_(allianceId) {
    writeData().writeInt(allianceId);
}

void teamApplyCancelConnect::onSuccess(ByteBuffer&) {
    team().cancelApplys(allianceId_);
}

teamGetSelfTeamConnect::teamGetSelfTeamConnect(Wait wait) : SuccessConnect(Port::TEAM, OWN_ALLIANCE, wait) {}

void teamGetSelfTeamConnect::onSuccess(ByteBuffer& reply) {
    team().bytesRead(reply);
}

teamGetScienceConnect::teamGetScienceConnect() : ResultConnect(Port::TEAM, SCIENCES) {}

void teamGetScienceConnect::onSuccess(ByteBuffer& reply) {
    team().bytesScience(reply);
}

teamDonationConnect::teamDonationConnect(int scienceSid, Resource resource, bool withDiamonds)
    : SuccessConnect(Port::TEAM, DONATE), scienceSid_(scienceSid), resource_(resource), withDiamonds_(withDiamonds) {
    writeData().writeShort(scienceSid).writeByte(static_cast<int>(resource)).writeBoolean(withDiamonds);
}

void teamDonationConnect::onSuccess(ByteBuffer&) {
    team().bookDonation(scienceSid_, resource_, withDiamonds_);
}

TeamDailySignConnect::TeamDailySignConnect() : ResultConnect(Port::TEAM, SIGN) {}

void TeamDailySignConnect::onSuccess(ByteBuffer& reply) {
    team().setDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES, reply.readShort());
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_ALLIANCE_SIGN_TIMES,
                          std::int64_t{player.getDailyStatus(DAILY_ALLIANCE_SIGN_TIMES)} + 1);
}

TeamGetDailyAwardConnect::TeamGetDailyAwardConnect(int index) : ResultConnect(Port::TEAM, SIGN_AWARD), index_(index) {
    writeData().writeByte(index);
}

void TeamGetDailyAwardConnect::onSuccess(ByteBuffer&) {
    if (index_ >= ALLIANCE_SIGN_AWARD) {
        team().setDailyStates(ALLIANCE_DAILYSTATES_SIGN_AWARD, 1);
        return;
    }
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_ALLIANCE_SIGN_AWARD,
                          player.getDailyStatus(DAILY_ALLIANCE_SIGN_AWARD) | 1 << (index_ - 1));
}

teamOutConnect::teamOutConnect() : SuccessConnect(Port::TEAM, LEAVE) {}

ApplicantConnect::ApplicantConnect(int type, int playerId) : SuccessConnect(Port::TEAM, type), playerId_(playerId) {
    writeData().writeInt(playerId);
}

void ApplicantConnect::onSuccess(ByteBuffer&) {
    team().removeApplyMember(playerId_);
}

teamApplyAgreeConnect::teamApplyAgreeConnect(int playerId) : ApplicantConnect(AGREE, playerId) {}

teamApplyRefuseConnect::teamApplyRefuseConnect(int playerId) : ApplicantConnect(REFUSE, playerId) {}

teamApplyRefuseAllConnect::teamApplyRefuseAllConnect() : SuccessConnect(Port::TEAM, REFUSE_ALL) {}

void teamApplyRefuseAllConnect::onSuccess(ByteBuffer&) {
    team().removeApplyMemberALL();
}

teamExpelConnect::teamExpelConnect(int playerId) : SuccessConnect(Port::TEAM, EXPEL) {
    writeData().writeInt(playerId);
}

teamTransferConnect::teamTransferConnect(int playerId) : SuccessConnect(Port::TEAM, TRANSFER), playerId_(playerId) {
    writeData().writeInt(playerId);
}

void teamTransferConnect::onSuccess(ByteBuffer&) {
    setPosition(Player::getInstance().id(), TeamPosition::Member);
    setPosition(playerId_, TeamPosition::Leader);
}

teamUpgradeConnect::teamUpgradeConnect(int playerId, TeamPosition position)
    : SuccessConnect(Port::TEAM, SET_POSITION), playerId_(playerId), position_(position) {
    writeData().writeInt(playerId).writeByte(static_cast<int>(position));
}

void teamUpgradeConnect::onSuccess(ByteBuffer&) {
    setPosition(playerId_, position_);
}

teamEditConnect::teamEditConnect(std::string announcement, std::string declaration, JoinMode mode)
    : SuccessConnect(Port::TEAM, EDIT), announcement_(std::move(announcement)), declaration_(std::move(declaration)),
      mode_(mode) {
    writeData().writeUTF(announcement_).writeUTF(declaration_).writeByte(static_cast<int>(mode));
}

void teamEditConnect::onSuccess(ByteBuffer&) {
    team().edit(announcement_, declaration_, mode_);
}

void teamEditConnect::onFailure(int result, ByteBuffer& reply) {
    showTipsOrRefusedWord(result, reply);
}

} // namespace ironshoal
