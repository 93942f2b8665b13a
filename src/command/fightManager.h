/// The one entry to every fight: it sends the request, loads the fight art and opens the fight window.
#pragma once

#include "app/data/player/Formation.h"
#include "base/Callback.h"
#include "base/Service.h"

#include <optional>

namespace ironshoal {

class FightScene;
struct Cell;
struct DataCopy;
struct PlayerClub;
struct battleInfo;
template <class T>
struct Outcome;

/// A refused request shows its own failure text, and nothing more happens.
class fightManager : public Service<fightManager>, public Owner {
public:
    /// These two close the top window, which is the army's.
    static void battleStart(const Formation& formation, const battleInfo& battle);
    static void universeCopiesFight(const Formation& formation, const DataCopy& copy);

    static void pvpFight(const PlayerClub& opponent);
    static void newGuideStart();
    /// Replays a battle report: the player's own, or one that another player shared.
    static void playback(int reportId, std::optional<int> sharerId = std::nullopt);

    // Nothing is watched after these two.
    static void setDefense(const Formation& formation);
    static void mapBattleStart(const Formation& formation, Cell target, Callback<> onSent = {});

    /// Closes the top window, which is the fight's.
    static void fightOver();

    /// Raises the busy overlay and leaves it up: the next reply or the fight window takes it down.
    static void loadtexture(Callback<> onLoaded = {});
    /// Drops the fight art, but for what other screens share.
    static void removeTexture();

    /// The formations last sent into a campaign battle and into a universe copy, which the army window offers again.
    Formation lastBattleFormation;
    Formation lastCopyFormation;

private:
    using FightOutcome = Outcome<Ref<FightScene>>;

    template <class Request, class... Args>
    void loadThenAsk(Callback<> beforeAsking, Args... args);
    void loadThenWatch(const FightOutcome& outcome, bool isCopy);
    void asyncLoadCallback(std::size_t nextSheet, Callback<> onLoaded);

    bool isCopyFight_ = false;
};

} // namespace ironshoal
