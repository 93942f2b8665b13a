#include "app/connect/mecha/MechaConnects.h"

namespace ironshoal {
namespace {

enum Type { REPAIR_ALL = 1, REPAIR_KIND, DEFENCE };

} // namespace

mechaDefenseConnect::mechaDefenseConnect(const Formation& defence) : QuietConnect(Port::REPAIR, DEFENCE) {
    writeFormation(writeData(), defence);
}

mechaRepairConnect::mechaRepairConnect(RepairPayment payment, std::optional<int> mechaSid)
    : QuietConnect(Port::REPAIR, mechaSid ? REPAIR_KIND : REPAIR_ALL) {
    if (mechaSid) {
        writeData().writeShort(*mechaSid);
    }
    writeData().writeByte(static_cast<int>(payment));
}

} // namespace ironshoal
