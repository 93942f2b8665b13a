/// What mechas are worth in a fight, by the formulas whose results the client's screens show.
#pragma once

#include "server/army/Army.h"

namespace ironshoal {
struct MechaRow;
}

namespace ironshoal::server {

/// One mecha's attributes. All but the first two are percent points.
struct Strength {
    double attack = 0;
    double life = 0;
    double hit = 0;
    double dodge = 0;
    double critical = 0;
    double block = 0;
    double criticalDamage = 0;
    double criticalResistance = 0;
    STORED_FIELDS(attack, life, hit, dodge, critical, block, criticalDamage, criticalResistance)
};

/// As the table gives them.
Strength plainStrength(const MechaRow& mecha);
/// With research, campaign bonuses, skills, equipment, rank, enhancement and alliance sciences. Without buffs.
Strength strengthOf(const Context& context, const MechaRow& mecha);

/// The six strongest stacks that these mechas make under this commander, strongest first.
Formation strongestFormation(const Context& context, const Tally& mechas);

/// The commander's fight value, from the mechas at home and in fleets.
int powerOf(const Context& context);
/// The fight value of a formation without any bonus.
int plainPower(const GameTables& tables, const Formation& formation);

} // namespace ironshoal::server
