/*
 * Reads and writes the messages of two activities that trade with the server. Both keep the data
 * last received in their fields, and the reads must follow the order of the values in the buffer.
 */
#include "app/data/activity/TradeActivities.h"

#include "app/config/GameTables.h"
#include "app/data/RecordList.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/Equip.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {

void DiamondLuckyActivity::bytesDynamicInfoRead(ByteBuffer& data) {
    luckTime = data.readUnsignedByte();
    readNextDraw(data);
}

void DiamondLuckyActivity::bytesBackInfoRead(ByteBuffer& data) {
    Player::getInstance().setDiamond(data);
    award = data.readInt();
    readNextDraw(data);
}

void DiamondLuckyActivity::readNextDraw(ByteBuffer& data) {
    isContinue = data.readBoolen();
    if (isContinue) {
        // These values are present only if there is another draw. Otherwise price and range keep
        // their old values, so isContinue has to be checked first.
        diamond = data.readInt();
        lowestvalue = data.readInt();
        maxvalue = data.readInt();
    }
}

void MapPropActivity::Offer::bytesRead(ByteBuffer& data) {
    id = data.readUnsignedByte();
    type = data.readUnsignedByte();
    count = data.readInt();
    prize = data.readInt();
    sid = data.readUnsignedShort();
}

void MapPropActivity::bytesdetailRead(ByteBuffer& data) {
    awards = readValues<Offer>(data, data.readUnsignedByte());
    // Filtering comes after the whole list is read, so that a dropped offer's bytes are consumed
    // as well.
    std::erase_if(awards, [](const Offer& offer) {
        return offer.type == EQUIPMENT_OFFER && !gameTables().equip_config.contains(offer.sid);
    });
}

void MapPropActivity::bytesBackInfoWrite(ByteBuffer& data) const {
    data.writeInt(id).writeInt(itemid);
}

void MapPropActivity::bytesBackInfoRead(ByteBuffer& data) {
    // A null piece leaves the bundle as it was.
    if (const auto piece = Equip::read(data)) {
        Player::getInstance().bundleEquip().modifiBundle(piece);
    }
}

} // namespace ironshoal
