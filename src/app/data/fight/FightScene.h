/// One fight as the server decided it, ready to be played back.
#pragma once

#include "app/data/fight/FightLog.h"
#include "app/data/fight/Fighter.h"
#include "app/data/fight/FighterAward.h"

#include <optional>
#include <string>

namespace ironshoal {

/// The kinds of fight that the client tells apart; others occur.
enum class FightType { Campaign = 1, Guide = 10 };

class FightScene {
public:
    /// The record of a replay lacks the id, the battle and the repair flag.
    explicit FightScene(bool isbackPlay = false) : isbackPlay(isbackPlay) {}

    bool isbackPlay;
    bool isRepair = false;  ///< The fight left damaged mechas.
    bool isVictory = false; ///< The left side won.
    // Both or neither: only a fight that pays out has them.
    std::optional<int> star;
    std::optional<FighterAward> award;

    void bytesRead(ByteBuffer& data);
    /// Books the stars of a campaign battle; does nothing for any other fight.
    void addStar() const;

    int getId() const { return id_; }
    /// The campaign battle.
    int getDuplicateSid() const { return duplicateSid_; }
    FightType getFighttype() const { return fighttype_; }
    int getMaxRound() const { return maxRound_; }

    const std::string& getLeftName() const { return left_.name; }
    const std::string& getLeftStyle() const { return left_.style; }
    int getLeftlevel() const { return left_.level; }
    const std::string& getRightname() const { return right_.name; }
    const std::string& getRightstyle() const { return right_.style; }
    int getRightlevel() const { return right_.level; }

    const FighterContainer& getLeftContainer() const { return leftContainer_; }
    const FighterContainer& getRightContainer() const { return rightContainer_; }
    const FightLogContainer& getFightlogContainer() const { return fightlogContainer_; }

private:
    struct Commander {
        std::string name;
        std::string style;
        int level = 0;

        void bytesRead(ByteBuffer& data);
    };

    int id_ = 0;
    int duplicateSid_ = 0;
    FightType fighttype_{};
    int maxRound_ = 0;
    Commander left_;
    Commander right_;
    FighterContainer leftContainer_;
    FighterContainer rightContainer_;
    FightLogContainer fightlogContainer_;
};

} // namespace ironshoal
