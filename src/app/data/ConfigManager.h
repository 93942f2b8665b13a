/// Makes records from the rows of the tables. Each call gives new ones, and a sid without a row is logged and gives null.
#pragma once

#include "base/Ref.h"

#include <vector>

namespace ironshoal {

class MilitaryRank;
class Skill;
class battlebuff;
class fighterMacheInfo;
class macheInfo;
class propInfo;

class ConfigManager {
public:
    static Ref<macheInfo> getmecha(int sid, int count = 0);
    static Ref<fighterMacheInfo> getFighterMecha(int sid);
    static Ref<propInfo> getProp(int sid, int count = 0);
    static std::vector<Ref<Skill>> getSkills();
    static std::vector<Ref<battlebuff>> getBattleBuff();
    /// The rank of each level stands at that index.
    static std::vector<Ref<MilitaryRank>> getAllMilitaryRank();
};

} // namespace ironshoal
