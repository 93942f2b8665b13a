/// The requests of the commander's skills, whose new levels arrive by push.
#pragma once

#include "app/connect/BaseConnect.h"

#include <string>

namespace ironshoal {

class Skill;

/// The base of the four ways to raise a skill: learning it at level 0 or levelling it, with medals or with diamonds.
class SkillConnect : public ResultConnect {
protected:
    SkillConnect(SkillRequest type, const Skill& skill);

    const std::string skillName_;
};

struct SkillLearnConnect : SkillConnect {
    explicit SkillLearnConnect(const Skill& skill) : SkillConnect(SkillRequest::LEARN, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLevelupConnect : SkillConnect {
    explicit SkillLevelupConnect(const Skill& skill) : SkillConnect(SkillRequest::LEVEL_UP, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLearnByDiamondConnect : SkillConnect {
    explicit SkillLearnByDiamondConnect(const Skill& skill) : SkillConnect(SkillRequest::LEARN_FOR_DIAMONDS, skill) {}
    void onSuccess(ByteBuffer& reply) override;
};

struct SkillLevelupByDiamondConnect : SkillConnect {
    explicit SkillLevelupByDiamondConnect(const Skill& skill)
        : SkillConnect(SkillRequest::LEVEL_UP_FOR_DIAMONDS, skill) {}
};

/// Puts every skill back to level 0, without an event.
struct SkillRestConnect : ResultConnect {
    SkillRestConnect();
    void onSuccess(ByteBuffer& reply) override;
};

} // namespace ironshoal
