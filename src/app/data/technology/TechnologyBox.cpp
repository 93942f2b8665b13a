/*
 * Keeps the player's research levels by sid and answers lookups by sid or by effect type. Both
 * readers decode levels from a buffer, store them through setLevel() and then announce the power
 * change for the next frame. Lookups by type see only what was stored this way.
 */
#include "app/data/technology/TechnologyBox.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/SidLevel.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {

Ref<Technology> TechnologyBox::getTechnology(int sid) const {
    if (const auto held = technologies_.find(sid); held != technologies_.end()) {
        return held->second;
    }
    const TechnologyRow* row = gameTables().technology_config.find(sid);
    return row ? std::make_shared<Technology>(*row) : nullptr;
}

int TechnologyBox::getTechnologyLevelByType(EffectType type) const {
    // Entries are visited in order of sid, so the lowest held sid counts if two rows share a type.
    const auto held =
        std::ranges::find_if(technologies_, [type](const auto& entry) { return entry.second->row.type == type; });
    return held != technologies_.end() ? held->second->level : 0;
}

double TechnologyBox::getTechnologyValueByType(EffectType type) const {
    return getTechnologyLevelByType(type) * TECHNOLOGY_BONUS_PER_LEVEL;
}

void TechnologyBox::bytesRead(ByteBuffer& data) {
    const auto entries = SidLevel::readList(data);
    // A full list replaces everything, so a record handed out earlier is no longer the box's own
    // and keeps its old level.
    technologies_.clear();
    for (const auto [sid, level] : entries) {
        setLevel(sid, level);
    }
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

void TechnologyBox::byteRead(ByteBuffer& data) {
    const auto [sid, level] = SidLevel::read(data);
    setLevel(sid, level);
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

void TechnologyBox::setLevel(int sid, int level) {
    // A held record is changed in place, so its other holders see the new level. A sid without a
    // row is dropped.
    if (auto technology = getTechnology(sid)) {
        technology->setLevel(level);
        technologies_[sid] = std::move(technology);
    }
}

} // namespace ironshoal
