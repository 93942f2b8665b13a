/// A commander's mechas at home, whole and damaged, and the formations that they fight in.
#pragma once

#include "server/core/Context.h"
#include "server/core/Tally.h"

namespace ironshoal::server {

struct Stack {
    int sid = 0;
    int count = 0;
    /// 0 to 5.
    int slot = 0;
    STORED_FIELDS(sid, count, slot)
};

using Formation = std::vector<Stack>;

struct Army {
    static constexpr auto KIND = "army";
    Tally home;
    Tally damaged;
    /// A plan only: its mechas are among those at home.
    Formation defence;
    STORED_FIELDS(home, damaged, defence)
};

/// The most mechas that one of this commander's stacks may hold.
int stackLimit(const Context& context);

/// Reads a formation from the request, in slot order. Refuses unknown mechas, empty or oversized stacks and a slot that
/// is taken twice. It may have no stacks, and whether its mechas are there is not checked.
Formation readFormation(Context& context);
Tally mechasIn(const Formation& formation);
/// Whether there are enough of every kind to form it.
bool isAmong(const Formation& formation, const Tally& mechas);
/// As much of a plan as these mechas can fill, slot by slot: `manned(army.defence, army.home)` meets an attack.
Formation manned(const Formation& plan, Tally mechas);
/// The whole mechas at home and in the fleets.
Tally allMechas(const Context& context);

void writeFormation(ByteBuffer& out, const Formation& formation);
/// Those at home, then the damaged.
void writeTroops(ByteBuffer& out, const Army& army);

void pushTroops(Context& context);
/// One kind's two counts.
void pushTroop(Context& context, int sid);
void pushDefence(Context& context);

} // namespace ironshoal::server
