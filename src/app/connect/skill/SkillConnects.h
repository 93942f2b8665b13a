/// The requests of the commander's skills, whose new levels arrive by push.
#pragma once

#include "app/connect/BaseConnect.h"

#include <string>

namespace ironshoal {

class Skill;

/// The base of the four ways to raise a skill: learning it at level 0 or levelling it, with medals or with diamonds.
class SkillConnect : public ResultConnect {
protected:
    SkillConnect(int type, const Skill& skill);

    const std::string skillName_;
};

struct SkillLearnConnect : SkillConnect {
    explicit SkillLearnConnect(const Skill& skill) : SkillConnect(1, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLevelupConnect : SkillConnect {
    explicit SkillLevelupConnect(const Skill& skill) : SkillConnect(2, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLearnByDiamondConnect : SkillConnect {
    explicit SkillLearnByDiamondConnect(const Skill& skill) : SkillConnect(4, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLevelupByDiamondConnect : SkillConnect {
    explicit SkillLevelupByDiamondConnect(const Skill& skill) : SkillConnect(5, skill) {}
};

/// Puts every skill back to level 0, without an event.
struct SkillRestConnect : ResultConnect {
    SkillRestConnect();
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
