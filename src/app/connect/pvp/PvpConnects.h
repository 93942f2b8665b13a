/// The requests of the arena.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/friend/PlayerClub.h"
#include "app/data/player/Formation.h"

#include <vector>

namespace ironshoal {

class FightScene;

struct ArenaStanding {
    /// Whether the player has set an arena formation. Until then the rest is empty.
    bool enterStatus = false;
    int rank = 0;
    int yesterdatRank = 0;
    Formation troops;
};

class PvpMyRankConnect : public ValueConnect<ArenaStanding> {
public:
    PvpMyRankConnect();

private:
    ArenaStanding readValue(ByteBuffer& reply) override;
};

/// The callback gets the four opponents on offer.
class PvpFighterGroup : public ValueConnect<std::vector<Ref<PlayerClub>>> {
public:
    PvpFighterGroup();

private:
    std::vector<Ref<PlayerClub>> readValue(ByteBuffer& reply) override;
};

/// A refusal means that the opponent has moved, and sends `COMMAND_PVP_FIGHTER_INVALID`.
class PvpFightConnect : public ValueConnect<Ref<FightScene>> {
public:
    explicit PvpFightConnect(const PlayerClub& opponent);

private:
    Ref<FightScene> readValue(ByteBuffer& reply) override;
    void onFailure(int result, ByteBuffer& reply) override;
};

/// The callback gets the players on `count` places from `first` (from 1).
class PvpRankConnect : public ValueConnect<std::vector<Ref<PlayerClub>>> {
public:
    PvpRankConnect(int first, int count);

private:
    std::vector<Ref<PlayerClub>> readValue(ByteBuffer& reply) override;
};

struct PvpBattleFormationConnect : ResultConnect {
    explicit PvpBattleFormationConnect(const Formation& formation);
};

/// Takes the award for yesterday's rank.
class PvpAwardGetConnect : public ResultConnect {
public:
    PvpAwardGetConnect();

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Ends the wait for the next fight, for diamonds.
class PvpFlushTime : public ResultConnect {
public:
    PvpFlushTime();

private:
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
