#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "server/core/Rules.h"
#include "server/equipment/Equipment.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

/// Every fourth piece of the table, so that all qualities and series turn up; the first for each open slot is worn.
void developSample(Context& context) {
    auto& equipment = context.state<Equipment>();
    for (const EquipRow& row : context.tables().equip_config) {
        if (row.sid % 4 != 3) {
            continue;
        }
        Piece& piece = addPiece(context, row.sid);
        if (equipSlotLevel(row.position) <= context.peek<Profile>().level && !equipment.worn.contains(row.position) &&
            row.sid % 3 != 1) {
            piece.level = 2 + row.sid % 9;
            piece.enhancement = row.sid % 3;
            equipment.worn[row.position] = piece;
            equipment.spare.pop_back();
        }
    }
    context.state<Enhancements>().levels = {{1, 10}, {2, 6}, {3, 2}, {5, 8}, {6, 5}};
}

} // namespace

void addEquipmentRules(Rules& rules) {
    rules.onSample(developSample);
}

} // namespace ironshoal::server
