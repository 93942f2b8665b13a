/// The requests that start fights, collect their awards, and send fleets out and call them back.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/map/MapGrid.h"
#include "app/data/player/Formation.h"

namespace ironshoal {

class FightScene;
class fleet;

/// The base of the requests that the server answers with a fight.
class FightConnect : public ValueConnect<Ref<FightScene>> {
protected:
    using ValueConnect::ValueConnect;

    Ref<FightScene> readValue(ByteBuffer& reply) override;
};

/// A battle of the campaign.
struct fightEnterConnect : FightConnect {
    fightEnterConnect(const Formation& formation, int battleSid);
};

/// It also books the copies passed today and the wait for the next one.
struct UniverseCopiesFightConnect : FightConnect {
    UniverseCopiesFightConnect(const Formation& formation, int copySid);
    Ref<FightScene> readValue(ByteBuffer& reply) override;
};

/// Buys off the wait between universe copies.
struct UniverserFightIntervalResetConnect : ResultConnect {
    UniverserFightIntervalResetConnect();
    void onSuccess(ByteBuffer& reply) override;
};

/// The fight that opens the new-player guide, as a replay.
struct fightNewGuideConnect : FightConnect {
    fightNewGuideConnect();
    Ref<FightScene> readValue(ByteBuffer& reply) override;
};

/// For trying a server out: the same question, with the answer read as an ordinary fight, or not at all.
struct fightEnterTestConnect : FightConnect {
    fightEnterTestConnect();
};

struct FightTest : Connect<> {
    FightTest();
    void readData(ByteBuffer&) override {}
};

struct fightAwardConnect : ResultConnect {
    explicit fightAwardConnect(const FightScene& fight);
};

/// Sends a fleet to a cell of the world map.
struct fightMapConnect : ResultConnect {
    fightMapConnect(const Formation& formation, Cell target);
};

/// The base of the two ways home. A fleet that leaves its cell takes the warnings for that cell with it.
class FleetReturnConnect : public SuccessConnect {
protected:
    FleetReturnConnect(MapFightRequest type, const fleet& returning);

private:
    void onSuccess(ByteBuffer& reply) override;

    Cell cell_;
};

/// Ends a march at once, for diamonds.
struct fightMapQuickBackConnect : FleetReturnConnect {
    explicit fightMapQuickBackConnect(const fleet& returning);
};

/// Recalls a fleet that is gathering.
struct fightMapBackConnect : FleetReturnConnect {
    explicit fightMapBackConnect(const fleet& returning);
};

} // namespace ironshoal
