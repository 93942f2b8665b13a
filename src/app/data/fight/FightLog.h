/// The course of a recorded fight: rounds of attacks, each made of the attacker's action and those of its targets.
#pragma once

#include <optional>
#include <vector>

namespace ironshoal {

class ByteBuffer;

enum class FightActionType { Fire = 1, Hit = 2, Kill = 4, CriticalHit = 5, Miss = 6, CriticalKill = 9 };

class FightLogAction {
public:
    void bytesRead(ByteBuffer& data);

    /// The fighter that it concerns.
    int getId() const { return id_; }
    FightActionType getType() const { return type_; }
    int getSid() const { return sid_; }
    /// Negative for damage; nothing for a miss.
    std::optional<int> getChangeLife() const;
    bool getIscrit() const { return type_ == FightActionType::CriticalHit || type_ == FightActionType::CriticalKill; }
    bool getIsDie() const { return type_ == FightActionType::Kill || type_ == FightActionType::CriticalKill; }

private:
    int id_ = 0;
    FightActionType type_ = FightActionType::Fire;
    int sid_ = 0;
    int changeLife_ = 0;
};

/// One attack.
struct FightLogFight {
    std::optional<FightLogAction> attickAction;
    std::vector<FightLogAction> defActions;

    void bytesRead(ByteBuffer& data);
};

class FightLogRound {
public:
    void bytesRead(ByteBuffer& data);

    int getRoundNum() const { return roundNum_; }
    const std::vector<FightLogFight>& getFightLogs() const { return fightlogs_; }

private:
    int roundNum_ = 0;
    std::vector<FightLogFight> fightlogs_;
};

class FightLogContainer {
public:
    void bytesRead(ByteBuffer& data);
    const std::vector<FightLogRound>& getFightRounds() const { return rounds_; }

private:
    std::vector<FightLogRound> rounds_;
};

} // namespace ironshoal
