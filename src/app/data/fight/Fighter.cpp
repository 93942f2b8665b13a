/*
 * Decodes one side's stacks slot by slot and derives from a stack's remaining life how many of its
 * units still stand.
 */
#include "app/data/fight/Fighter.h"

#include "app/data/RecordGetters.h"
#include "app/data/player/fighterMacheInfo.h"
#include "base/ByteBuffer.h"

#include <limits>

namespace ironshoal {

void Fighter::bytesRead(ByteBuffer& data) {
    id_ = data.readInt();
    type_ = data.readUnsignedByte();
    const int showSid = data.readUnsignedShort();
    eLife_ = data.readInt();
    maxLife_ = data.readInt();
    attack_ = data.readInt();
    hitRate_ = data.readUnsignedShort();
    dodge_ = data.readUnsignedShort();
    erupt_ = data.readUnsignedShort();
    block_ = data.readUnsignedShort();
    // This must come before getCount below, which returns 0 while the life is 0.
    life_ = maxLife_;

    mechaInfo = ConfigManager::getFighterMecha(showSid);
    // The fighter's fields have all been read by now, so leaving early does not disturb the
    // stream.
    if (!mechaInfo) {
        return;
    }
    mechaInfo->setallAttick(attack_);
    mechaInfo->setallHeart(eLife_);
    mechaInfo->setallPrecision(hitRate_);
    mechaInfo->setallOffset(dodge_);
    mechaInfo->setallCrit(erupt_);
    mechaInfo->setallTough(block_);
    mechaInfo->count = getCount();
}

int Fighter::getCount() const {
    if (life_ <= 0 || eLife_ <= 0) {
        return 0;
    }
    // The division rounds up, so a wounded unit still counts: at 100 life a unit, 250 life gives
    // (250 + 99) / 100 = 3.
    return static_cast<int>(std::min<std::int64_t>((life_ + eLife_ - 1) / eLife_, std::numeric_limits<int>::max()));
}

void FighterContainer::bytesRead(ByteBuffer& data) {
    const auto count = static_cast<std::size_t>(data.readUnsignedByte());
    fighters_ = {};
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (data.readUnsignedByte() != 1) {
            continue;
        }
        const auto fighter = std::make_shared<Fighter>();
        // Even a fighter that will be dropped is read, or the next slot's flag would be taken from
        // its bytes.
        fighter->bytesRead(data);
        if (fighter->mechaInfo && slot < fighters_.size()) {
            fighters_[slot] = fighter;
        }
    }
}

} // namespace ironshoal
