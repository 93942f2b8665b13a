/*
 * Sends the requests of alliances and books their success in the player's `teamBox`. Replies that
 * carry data, such as the alliance or its sciences, are read straight into the box. Where the
 * server merely agrees, the change is made from arguments that the request has kept since it was
 * built. Lists of alliances go elsewhere: pages to `teamListManager`, and search results to the
 * callback.
 */
#include "app/connect/team/TeamConnects.h"

#include "app/data/RecordList.h"
#include "app/data/player/Player.h"
#include "app/data/team/teamBox.h"
#include "app/data/team/teamListManager.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

/// The sign-in rewards before this one are the player's own.
constexpr int ALLIANCE_SIGN_AWARD = 4;

// Fetched anew for each use, so no request holds on to a box between sending and reply.
teamBox& team() {
    return Player::getInstance().team();
}

void setPosition(int playerId, TeamPosition position) {
    // The member may have left the box before the reply came, and is then passed over.
    if (const auto member = team().getMemberByid(playerId)) {
        member->updatePosition(position);
    }
}

} // namespace

teamGetTeamConnect::teamGetTeamConnect(int offset, int count) : ResultConnect(TeamRequest::LIST) {
    writeData().writeShort(offset).writeByte(count);
}

void teamGetTeamConnect::onSuccess(ByteBuffer& reply) {
    teamListManager::getInstance().bytesRead(reply);
}

teamFindTeamConnect::teamFindTeamConnect(std::string_view name) : ValueConnect(TeamRequest::FIND) {
    writeData().writeUTF(name);
}

std::vector<Ref<teamLookInfo>> teamFindTeamConnect::readValue(ByteBuffer& reply) {
    // The count stands before the records, and 0 gives an empty list.
    return readRecords<teamLookInfo>(reply, reply.readUnsignedShort());
}

teamCreateConnect::teamCreateConnect(std::string_view name, std::string_view declaration, JoinMode mode,
                                     bool withDiamonds)
    : SuccessConnect(TeamRequest::CREATE) {
    writeData().writeUTF(name).writeUTF(declaration).writeByte(static_cast<int>(mode)).writeBoolean(withDiamonds);
}

void teamCreateConnect::onSuccess(ByteBuffer& reply) {
    team().bytesRead(reply);
}

void teamCreateConnect::onFailure(int result, ByteBuffer& reply) {
    // The reply is handed on with the result because a name or a declaration can be refused for a
    // word in it.
    showTipsOrRefusedWord(result, reply);
}

teamApplyConnect::teamApplyConnect(int allianceId) : ResultConnect(TeamRequest::APPLY), allianceId_(allianceId) {
    writeData().writeInt(allianceId);
}

/// The rule that the list showed may have changed since. An open alliance has already told the player its name.
void teamApplyConnect::onSuccess(ByteBuffer&) {
    // Decided by the player's state when the reply arrives: whoever is in an alliance by now has
    // no open application to book.
    if (!Player::getInstance().isTeam()) {
        team().addApplys(allianceId_);
    }
}

teamApplyCancelConnect::teamApplyCancelConnect(int allianceId)
    : ResultConnect(TeamRequest::CANCEL_APPLICATION), allianceId_(allianceId) {
    writeData().writeInt(allianceId);
}

void teamApplyCancelConnect::onSuccess(ByteBuffer&) {
    team().cancelApplys(allianceId_);
}

teamGetSelfTeamConnect::teamGetSelfTeamConnect(Wait wait) : SuccessConnect(TeamRequest::OWN_ALLIANCE, wait) {}

void teamGetSelfTeamConnect::onSuccess(ByteBuffer& reply) {
    team().bytesRead(reply);
}

teamGetScienceConnect::teamGetScienceConnect() : ResultConnect(TeamRequest::SCIENCES) {}

void teamGetScienceConnect::onSuccess(ByteBuffer& reply) {
    team().bytesScience(reply);
}

teamDonationConnect::teamDonationConnect(int scienceSid, Resource resource, bool withDiamonds)
    : SuccessConnect(TeamRequest::DONATE), scienceSid_(scienceSid), resource_(resource), withDiamonds_(withDiamonds) {
    writeData().writeShort(scienceSid).writeByte(static_cast<int>(resource)).writeBoolean(withDiamonds);
}

void teamDonationConnect::onSuccess(ByteBuffer&) {
    // The reply is not read, so the donation is booked from the three values that were sent.
    team().bookDonation(scienceSid_, resource_, withDiamonds_);
}

TeamDailySignConnect::TeamDailySignConnect() : ResultConnect(TeamRequest::SIGN) {}

void TeamDailySignConnect::onSuccess(ByteBuffer& reply) {
    // The alliance's total comes from the server, because other members sign in too. The player's
    // own count is simply raised by one.
    team().setDailyStates(ALLIANCE_DAILYSTATES_SIGN_TIMES, reply.readShort());
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_ALLIANCE_SIGN_TIMES,
                          std::int64_t{player.getDailyStatus(DAILY_ALLIANCE_SIGN_TIMES)} + 1);
}

TeamGetDailyAwardConnect::TeamGetDailyAwardConnect(int index) : ResultConnect(TeamRequest::SIGN_AWARD), index_(index) {
    writeData().writeByte(index);
}

void TeamGetDailyAwardConnect::onSuccess(ByteBuffer&) {
    // The alliance's reward is a plain flag in the box, while the player's own rewards share one
    // number as bits.
    if (index_ >= ALLIANCE_SIGN_AWARD) {
        team().setDailyStates(ALLIANCE_DAILYSTATES_SIGN_AWARD, 1);
        return;
    }
    auto& player = Player::getInstance();
    // Rewards 1, 2 and 3 set the bits 1, 2 and 4. With reward 1 taken, claiming 3 gives 1 | 4 = 5,
    // and a repeated claim changes nothing. The shift needs an index of at least 1.
    player.setDailyStatus(DAILY_ALLIANCE_SIGN_AWARD,
                          player.getDailyStatus(DAILY_ALLIANCE_SIGN_AWARD) | 1 << (index_ - 1));
}

teamOutConnect::teamOutConnect() : SuccessConnect(TeamRequest::LEAVE) {}

ApplicantConnect::ApplicantConnect(TeamRequest type, int playerId) : SuccessConnect(type), playerId_(playerId) {
    writeData().writeInt(playerId);
}

void ApplicantConnect::onSuccess(ByteBuffer&) {
    // Either answer takes the applicant off the list. Agreeing does not add a member here.
    team().removeApplyMember(playerId_);
}

teamApplyAgreeConnect::teamApplyAgreeConnect(int playerId) : ApplicantConnect(TeamRequest::AGREE, playerId) {}

teamApplyRefuseConnect::teamApplyRefuseConnect(int playerId) : ApplicantConnect(TeamRequest::REFUSE, playerId) {}

teamApplyRefuseAllConnect::teamApplyRefuseAllConnect() : SuccessConnect(TeamRequest::REFUSE_ALL) {}

void teamApplyRefuseAllConnect::onSuccess(ByteBuffer&) {
    team().removeApplyMemberALL();
}

teamExpelConnect::teamExpelConnect(int playerId) : SuccessConnect(TeamRequest::EXPEL) {
    writeData().writeInt(playerId);
}

teamTransferConnect::teamTransferConnect(int playerId) : SuccessConnect(TeamRequest::TRANSFER), playerId_(playerId) {
    writeData().writeInt(playerId);
}

void teamTransferConnect::onSuccess(ByteBuffer&) {
    // The old leader steps down first. Should both ids be the same, the second call still leaves
    // that player as leader.
    setPosition(Player::getInstance().id(), TeamPosition::Member);
    setPosition(playerId_, TeamPosition::Leader);
}

teamUpgradeConnect::teamUpgradeConnect(int playerId, TeamPosition position)
    : SuccessConnect(TeamRequest::SET_POSITION), playerId_(playerId), position_(position) {
    writeData().writeInt(playerId).writeByte(static_cast<int>(position));
}

void teamUpgradeConnect::onSuccess(ByteBuffer&) {
    // The reply does not repeat the position, so the one that was asked for is applied.
    setPosition(playerId_, position_);
}

teamEditConnect::teamEditConnect(std::string announcement, std::string declaration, JoinMode mode)
    : SuccessConnect(TeamRequest::EDIT), announcement_(std::move(announcement)), declaration_(std::move(declaration)),
      mode_(mode) {
    // The texts must come from the members here, because the parameters have been moved from. The
    // mode was copied, so its parameter is still good.
    writeData().writeUTF(announcement_).writeUTF(declaration_).writeByte(static_cast<int>(mode));
}

void teamEditConnect::onSuccess(ByteBuffer&) {
    // The box takes the texts as they were sent, and not before the server has accepted them.
    team().edit(announcement_, declaration_, mode_);
}

void teamEditConnect::onFailure(int result, ByteBuffer& reply) {
    // Both texts are the player's own words, so a refusal is shown in the same way as when an
    // alliance is created.
    showTipsOrRefusedWord(result, reply);
}

} // namespace ironshoal
