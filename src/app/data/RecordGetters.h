/// The getters of `ConfigManager` that make new records from rows. A sid without a row is logged and gives null.
#pragma once

#include "app/data/bundle/propInfo.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/fighterMacheInfo.h"
#include "app/data/skill/Skill.h"
#include "app/data/skill/battlebuff.h"

#include <vector>

namespace ironshoal {

namespace ConfigManager {

Ref<macheInfo> getmecha(int sid, int count = 0);
Ref<fighterMacheInfo> getFighterMecha(int sid);
Ref<propInfo> getProp(int sid, int count = 0);
std::vector<Ref<Skill>> getSkills();
std::vector<battlebuff> getBattleBuff();
/// The rank of each level stands at that index.
std::vector<MilitaryRank> getAllMilitaryRank();

} // namespace ConfigManager
} // namespace ironshoal
