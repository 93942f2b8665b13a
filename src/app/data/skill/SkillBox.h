/// Every skill of the table, at the level that the player has in it.
#pragma once

#include "app/config/GameConstants.h"
#include "app/data/skill/Skill.h"
#include "base/Ref.h"

#include <map>

namespace ironshoal {

/// The records stay the same objects for good. Both readers send `COMMAND_SKILLBOX_UPDATE`.
class SkillBox {
public:
    SkillBox();

    /// By sid.
    const std::map<int, Ref<Skill>>& getSkills() const { return skills_; }
    Ref<Skill> getSkillBySid(int sid) const;
    int getSkillLevelByType(EffectType type) const;
    /// As a fraction: a hundredth for each level.
    double getSkillValueByType(EffectType type) const;

    /// Puts every skill back to level 0.
    void initskills();
    /// All skills, and one.
    void bytesRead(ByteBuffer& data);
    void byteRead(ByteBuffer& data);

private:
    void setLevel(int sid, int level);

    std::map<int, Ref<Skill>> skills_;
};

} // namespace ironshoal
