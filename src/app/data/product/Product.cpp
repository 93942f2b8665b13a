/*
 * Holds one order through its life: made by a screen and written to the server, or read back from
 * the server and timed until its completion is requested. The building kind decides which table or
 * box describes the product, and the three write methods give the request forms for mechas, items
 * and research. Their field order is part of the protocol.
 */
#include "app/data/product/Product.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/build/BuildConnects.h"
#include "app/data/RecordGetters.h"
#include "app/data/ServerTimer.h"
#include "app/data/player/Player.h"
#include "app/data/technology/TechnologyBox.h"

namespace ironshoal {
namespace {

/// Asks the record of what an order makes; empty when the tables do not know it.
template <class Question>
std::string describe(const Product& order, Question ask) {
    // A lookup that finds nothing tests false and gives an empty string instead of being
    // dereferenced.
    const auto answer = [&](const auto& record) { return record ? ask(*record) : std::string(); };
    switch (order.buildsid) {
    case BUILD_CAMP:
    case BUILD_REMAKE_CAMP: return answer(ConfigManager::getmecha(order.sid));
    case BUILD_TECHNOLOGYCENTER: return answer(Player::getInstance().technologyBox().getTechnology(order.sid));
    case BUILD_PRODUCE: return answer(ConfigManager::getProp(order.sid));
    default: return "";
    }
}

} // namespace

Product Product::initWithMachine(int sid, int count, int slot, OrderKind status) {
    Product order;
    order.sid = sid;
    order.count = count;
    order.buildindex = slot;
    order.status = status;
    return order;
}

Product Product::initWithTechnology(int sid) {
    Product order(BUILD_TECHNOLOGYCENTER, BUILD_INDEX_2);
    order.sid = sid;
    return order;
}

std::string Product::getName() const {
    return describe(*this, [](const auto& record) { return record.getName(); });
}

std::string Product::getIcon() const {
    return describe(*this, [](const auto& record) { return record.getIcon(); });
}

int Product::getSurplustime() const {
    return endtime > 0 ? ServerTimer::getInstance().remaining(endtime, alltime) : alltime;
}

void Product::checkTime(Timestamp now) {
    // A waiting order has endtime 0 and would count as due, so this is meant for the running one,
    // as ProductionBox::checkTime does it. The flag is set only once the time is up, because &&
    // skips the exchange before that.
    if (endtime <= now && !std::exchange(completionSent_, true)) {
        ConnectManager::connect<ProductCompleteConnect>(*this);
    }
}

void Product::normaltBytesRead(ByteBuffer& data) {
    sid = data.readUnsignedShort();
    count = data.readShort();
    alltime = data.readInt();
    endtime = data.readInt();
    starttime = endtime - alltime;
    // Newly read data may be asked to complete again.
    completionSent_ = false;
}

// The item form followed by the order kind: 1 to produce, 2 to remould.
void Product::machineProductBytesWrite(ByteBuffer& data) const {
    propProductBytesWrite(data);
    data.writeByte(static_cast<int>(status));
}

void Product::propProductBytesWrite(ByteBuffer& data) const {
    data.writeShort(sid).writeByte(count).writeByte(buildindex);
}

void Product::technologyProductBytesWrite(ByteBuffer& data) const {
    data.writeShort(sid).writeByte(buildindex);
}

} // namespace ironshoal
