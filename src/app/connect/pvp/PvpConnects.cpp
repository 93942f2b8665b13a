/*
 * Builds the arena's requests and turns their replies into values or into changes of the player's
 * state. A constructor writes the request body, and the reply comes back later through
 * `readValue`, `onSuccess` or `onFailure`. Fields are read in the order in which they arrive, so
 * moving one read shifts those behind it. The fight and the paid end of the wait share one daily
 * status, the time of the last fight.
 */
#include "app/connect/pvp/PvpConnects.h"

#include "app/Presenter.h"
#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/ServerTimer.h"
#include "app/data/fight/FightScene.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

constexpr int OPPONENT_COUNT = 4;

constexpr int TEXT_OPPONENT_MOVED = 10109;

} // namespace

PvpMyRankConnect::PvpMyRankConnect() : ValueConnect(PvpRequest::STANDING) {}

ArenaStanding PvpMyRankConnect::readValue(ByteBuffer& reply) {
    ArenaStanding standing;
    standing.enterStatus = reply.readBoolen();
    // Without an arena formation the reply is read no further than the flag, and the defaults
    // stay.
    if (standing.enterStatus) {
        standing.rank = reply.readInt();
        standing.yesterdatRank = reply.readInt();
        standing.troops = readFormation(reply);
    }
    return standing;
}

PvpFighterGroup::PvpFighterGroup() : ValueConnect(PvpRequest::OPPONENTS) {}

std::vector<Ref<PlayerClub>> PvpFighterGroup::readValue(ByteBuffer& reply) {
    // The number of records is fixed here and not read from the reply, unlike in the ranking
    // below.
    return readRecords(reply, OPPONENT_COUNT, &PlayerClub::bytesReadByPvp);
}

PvpFightConnect::PvpFightConnect(const PlayerClub& opponent) : ValueConnect(PvpRequest::FIGHT) {
    writeData().writeInt(opponent.rank).writeInt(opponent.id);
}

Ref<FightScene> PvpFightConnect::readValue(ByteBuffer& reply) {
    // Both numbers stand before the fight in the reply, so they are read first, but they are
    // booked after the fight has been read.
    const int foughtAt = reply.readInt();
    const int fightsToday = reply.readByte();
    auto fight = readRecord<FightScene>(reply);
    auto& player = Player::getInstance();
    player.setDailyStatus(DAILY_JJC_FIGHT_DATE, foughtAt);
    player.setDailyStatus(DAILY_JJC_FIGHT_TIMES, fightsToday);
    return fight;
}

void PvpFightConnect::onFailure(int, ByteBuffer&) {
    showToast(TEXT_OPPONENT_MOVED);
    // Waiting for the next frame lets this handler return before listeners react, for example by
    // asking for new opponents.
    sendEvent(COMMAND_PVP_FIGHTER_INVALID, Delivery::NextFrame);
}

PvpRankConnect::PvpRankConnect(int first, int count) : ValueConnect(PvpRequest::RANKING) {
    writeData().writeByte(first).writeByte(count);
}

std::vector<Ref<PlayerClub>> PvpRankConnect::readValue(ByteBuffer& reply) {
    // The count comes from the reply and may be smaller than the one asked for, as at the end of
    // the ranking.
    return readPresentRecords(reply, reply.readByte(), &PlayerClub::pvpRankBytesRead);
}

PvpBattleFormationConnect::PvpBattleFormationConnect(const Formation& formation)
    : ResultConnect(PvpRequest::FORMATION) {
    writeFormation(writeData(), formation);
}

PvpAwardGetConnect::PvpAwardGetConnect() : ResultConnect(PvpRequest::AWARD) {}

void PvpAwardGetConnect::onSuccess(ByteBuffer&) {
    // The reply gives no date, so the claim is stamped with the time that `ServerTimer` holds.
    Player::getInstance().setStatus(STATUS_PVP_AWARD_GET_DATE, ServerTimer::getInstance().time());
}

PvpFlushTime::PvpFlushTime() : ResultConnect(PvpRequest::END_WAIT) {}

void PvpFlushTime::onSuccess(ByteBuffer&) {
    // Clears the time that a fight has set, which leaves nothing to wait for. The number of
    // today's fights stays as it is.
    Player::getInstance().setDailyStatus(DAILY_JJC_FIGHT_DATE, 0);
}

} // namespace ironshoal
