/// One of the commander's skills, which are learnt with medals and raise an attribute of the mechas.
#pragma once

#include "app/config/ArmyRows.h"

#include <string>

namespace ironshoal {

class ByteBuffer;

class Skill {
public:
    explicit Skill(const SkillRow& row) : row(row), sid(row.sid) {}

    std::string getName() const;
    std::string getDesc() const;
    std::string getIcon() const;
    /// Markup: the skill, and the player level and the medals that its next level needs, each marked met or not.
    std::string getTipsdesc() const;

    int getLevel() const { return level; }
    int getMedalCost() const { return level + 1; }

    void reset() { level = 0; }
    void byteWrite(ByteBuffer& data) const;

    const SkillRow& row;
    const int sid;
    int level = 0; ///< 0 until it is learnt.
};

} // namespace ironshoal
