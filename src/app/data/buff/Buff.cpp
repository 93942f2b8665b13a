/*
 * Takes a buff's texts and item from its table row, and its running times from the server's
 * message. bytesRead() starts or renews the run; checkTime() then reports its end once, until the
 * next read arms it again.
 */
#include "app/data/buff/Buff.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/connect/ConnectManager.h"
#include "app/connect/buff/BuffConnects.h"
#include "app/data/ServerTimer.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "app/data/shop/shopContainer.h"
#include "framework/Language.h"

namespace ironshoal {

Buff::Buff(int sid, int id) : Buff(gameTables().buff_config.at(sid), id) {}

std::string Buff::getName() const {
    return display::trans(row.name);
}

std::string Buff::getDesc() const {
    return display::trans(row.desc);
}

std::string Buff::getIcon() const {
    return iconPath(row.icon);
}

Ref<propInfo> Buff::getProp() const {
    return row.propsid ? Player::getInstance().bundle().getProp(*row.propsid) : nullptr;
}

int Buff::getPrice() const {
    const auto goods =
        row.propsid ? Player::getInstance().shop().getExactGoods(SHOP_DIAMOND_SID, *row.propsid) : nullptr;
    return goods ? goods->getRealPrice() : 0;
}

int Buff::getSurplustime() const {
    return ServerTimer::getInstance().remaining(endtime, alltime);
}

void Buff::bytesRead(ByteBuffer& data) {
    const Timestamp start = data.readInt();
    const int duration = data.readInt();
    // Only this type's message carries the extra byte; reading it for another would take a byte of
    // what follows.
    status = row.type == VIP_MONTH ? data.readByte() : 0;
    starttime = start;
    alltime = duration;
    // Start 1000 and duration 600 give an end of 1600.
    endtime = start + duration;
    endReported_ = false;
}

void Buff::skip(ByteBuffer& data) {
    data.readBytes(2 * sizeof(std::int32_t));
}

void Buff::checkTime(Timestamp now) {
    // && skips exchange() until the end is reached, so the flag is set on the first tick after it
    // and later ticks send nothing.
    if (endtime <= now && !std::exchange(endReported_, true)) {
        ConnectManager::connect<BuffOverConnect>(id);
    }
}

} // namespace ironshoal
