/*
 * Keeps the player's skills by sid and updates their levels from replies. A full list resets every
 * skill before applying its entries, while a single entry touches just its own skill. Both set the
 * levels first and then announce the change once, so listeners read the new values.
 */
#include "app/data/skill/SkillBox.h"

#include "app/config/Balance.h"
#include "app/data/EventType.h"
#include "app/data/RecordGetters.h"
#include "app/data/SidLevel.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

void announce() {
    sendEvent(COMMAND_SKILLBOX_UPDATE);
    // Unlike the update above, this event is explicitly put off to the next frame.
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

} // namespace

SkillBox::SkillBox() {
    for (const auto& skill : ConfigManager::getSkills()) {
        skills_[skill->sid] = skill;
    }
}

Ref<Skill> SkillBox::getSkillBySid(int sid) const {
    const auto skill = skills_.find(sid);
    return skill != skills_.end() ? skill->second : nullptr;
}

int SkillBox::getSkillLevelByType(EffectType type) const {
    // The map is ordered by sid, so if several skills share a type, the one with the lowest sid
    // counts. Levels are not summed.
    const auto skill =
        std::ranges::find_if(skills_, [type](const auto& entry) { return entry.second->row.type == type; });
    return skill != skills_.end() ? skill->second->level : 0;
}

double SkillBox::getSkillValueByType(EffectType type) const {
    // Level 7 gives 0.07.
    return getSkillLevelByType(type) * PERCENT;
}

// This sends no event; the caller must announce the change where it matters.
void SkillBox::initskills() {
    for (const auto& [sid, skill] : skills_) {
        skill->reset();
    }
}

void SkillBox::bytesRead(ByteBuffer& data) {
    const auto entries = SidLevel::readList(data);
    // Reading comes before the reset, so an exception in the list leaves the old levels. Skills
    // absent from the list end at 0.
    initskills();
    for (const auto [sid, level] : entries) {
        setLevel(sid, level);
    }
    announce();
}

void SkillBox::byteRead(ByteBuffer& data) {
    const auto [sid, level] = SidLevel::read(data);
    setLevel(sid, level);
    announce();
}

void SkillBox::setLevel(int sid, int level) {
    // A sid without a skill is ignored.
    if (const auto skill = getSkillBySid(sid)) {
        skill->level = level;
    }
}

} // namespace ironshoal
