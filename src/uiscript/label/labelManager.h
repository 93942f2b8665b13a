/// Empty texts in the styles of a fight's captions.
#pragma once

#include "engine/Text.h"
#include "uiscript/label/fightLabel.h"

namespace ironshoal::labelManager {

Ref<Text> getfightRole();
Ref<Text> getfightRoleLv();
Ref<Text> getfightName();
Ref<Text> getfightRound();
Ref<Text> getfighterCount();
Ref<Text> getArmyCount();
Ref<label::fightLabel> getfightlifeLabel();

} // namespace ironshoal::labelManager
