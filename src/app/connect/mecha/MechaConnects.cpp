/*
 * Writes the two mecha requests; neither reads anything from its reply.
 */
#include "app/connect/mecha/MechaConnects.h"

namespace ironshoal {
mechaDefenseConnect::mechaDefenseConnect(const Formation& defence) : QuietConnect(RepairRequest::DEFENCE) {
    writeFormation(writeData(), defence);
}

mechaRepairConnect::mechaRepairConnect(RepairPayment payment, std::optional<int> mechaSid)
    : QuietConnect(mechaSid ? RepairRequest::REPAIR_KIND : RepairRequest::REPAIR_ALL) {
    // The sid is present only in `REPAIR_KIND`. Sid 5 for diamonds gives a short 5 and a byte 2.
    if (mechaSid) {
        writeData().writeShort(*mechaSid);
    }
    writeData().writeByte(static_cast<int>(payment));
}

} // namespace ironshoal
