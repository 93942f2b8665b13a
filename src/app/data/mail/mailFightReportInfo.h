/// A report in the mailbox: of a battle, seen from one of its two sides, or of a spying trip.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "app/data/mail/mailInfo.h"
#include "app/data/map/MapGrid.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

struct Report;

enum class FightReportType {
    BaseBattle = 1,
    IslandBattle,
    Spy,             ///< Filed by the client: only `name`, `time` and `data` are set.
    TargetGone,      ///< Shown as a letter with the fixed text 2384.
    TargetProtected, ///< Shown as a letter with the fixed text 2385.
    ArenaAttack,
    ArenaDefence,
};

enum class FightCamp { Attacker = 1, Defender };
enum class FightResult { Won = 1, Lost };

struct MechaLoss {
    std::string name;
    int count = 0;
};

/// Every cell is held as the player sees it, counted from 1.
struct mailFightReportInfo : MailEntry {
    FightReportType type = FightReportType::BaseBattle;

    std::string fightName; ///< The place fought at.
    std::string fightUnion;
    int fightX = 0;
    int fightY = 0;

    int attackId = 0;
    std::string attackName;
    std::string attackUnion;
    int attackX = 0;
    int attackY = 0;

    int defendId = 0;
    std::string defendName;
    std::string defendUnion;
    int defendX = 0;
    int defendY = 0;

    FightResult baseresult = FightResult::Lost; ///< For the attacker.
    int honor = 0;                              ///< The attacker's change of honour.
    int defhonor = 0;
    std::optional<FighterAward> award;
    ResourceAmounts resource; ///< What was taken.
    std::vector<MechaLoss> atthurt;
    std::vector<MechaLoss> defhurt;
    bool isLogFight = false; ///< There is a replay.

    // The viewer's side and how it fared.
    FightCamp camp = FightCamp::Attacker;
    FightResult result = FightResult::Lost;
    /// The viewer, when that is another player who shared this report.
    std::optional<int> playerclubID;

    /// A spy entry's findings.
    Ref<Report> data;

    void bytesRead(ByteBuffer& buffer);
    /// Turns the report to the side of the player who shared it.
    void setPlayerclubID(int playerId);

    bool isArena() const { return type == FightReportType::ArenaAttack || type == FightReportType::ArenaDefence; }
    /// For display only, like `getFightPositionString`: the names in it are made literal.
    std::string getFightTitle() const;
    std::string getResult() const;
    Cell getFightPosition() const { return {fightX, fightY}; }
    std::string getFightPositionString() const;
    const std::string& getEnemy() const { return attacked() ? defendName : attackName; }
    /// Whether the other side is a player on the map, who can be answered.
    bool getEnemyIsPayer() const { return !isArena() && (attacked() ? defendId : attackId) > 0; }
    int getHonor() const { return attacked() ? honor : defhonor; }
    std::string getHonorName() const;

private:
    bool attacked() const { return camp == FightCamp::Attacker; }
    void viewAs(int playerId);
};

} // namespace ironshoal
