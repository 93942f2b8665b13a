/*
 * Holds the items of the bag by sid, with only positive counts in the map. Single changes pass
 * through `store`, which updates a held record in place, drops one that reaches 0 and creates one
 * for a new item, while a whole read replaces the map. Events are sent for the next frame, and the
 * lucky coin has one of its own.
 */
#include "app/data/bundle/BundleList.h"

#include "app/data/Bounds.h"
#include "app/data/EventType.h"
#include "app/data/RecordGetters.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

// A braced list is evaluated from left to right, so the sid is read before the count.
SidCount readEntry(ByteBuffer& data) {
    return {data.readUnsignedShort(), data.readInt()};
}

void announceIfLuckyCoin(int sid) {
    if (sid == ITEM_LUCKY_COIN) {
        sendEvent(COMMAND_LUCKYCOIN_COUNT_CHANGE, Delivery::NextFrame);
    }
}

} // namespace

Ref<propInfo> BundleList::getProp(int sid) const {
    const auto held = props_.find(sid);
    return held != props_.end() ? held->second : ConfigManager::getProp(sid);
}

int BundleList::getPropCount(int sid) const {
    const auto held = props_.find(sid);
    return held != props_.end() ? held->second->count : 0;
}

std::vector<Ref<propInfo>> BundleList::getPropsbyType(int propType) const {
    std::vector<Ref<propInfo>> props;
    for (const auto& [sid, prop] : props_) {
        if (prop->row.propType == propType) {
            props.push_back(prop);
        }
    }
    return props;
}

void BundleList::modifProp(int sid, int count) {
    // Changing a held item from 3 to 5 makes `store` return false, so the bag's event isn't sent.
    if (store(sid, count)) {
        sendEvent(COMMAND_BUNDLE_UPDATE, Delivery::NextFrame);
    }
    announceIfLuckyCoin(sid);
}

void BundleList::operateProp(int sid, int delta) {
    if (delta < 0 && !props_.contains(sid)) {
        ASSERT(fmt::format("<BundleList>:deductProp error , you dont have prop sid :{}", sid), DEBUG_WARN);
    } else {
        // The sum is made in double, where two ints can't overflow, and then brought back into
        // range.
        const int count = saturated(static_cast<double>(getPropCount(sid)) + delta);
        store(sid, count);
        if (count <= 0) {
            sendEvent(COMMAND_BUNDLE_UPDATE, Delivery::NextFrame);
        }
    }
    announceIfLuckyCoin(sid);
}

void BundleList::bytesRead(ByteBuffer& data) {
    data.readUnsignedShort(); // The capacity, which nothing limits by.
    std::map<int, Ref<propInfo>> props;
    for (int left = data.readUnsignedShort(); left > 0; --left) {
        const int sid = data.readUnsignedShort();
        // A sid of 0 has no count after it, so none is read. For any other sid the count is
        // consumed even if `getProp` then finds no row.
        if (auto prop = sid != 0 ? ConfigManager::getProp(sid, data.readInt()) : nullptr) {
            props[sid] = std::move(prop);
        }
    }
    props_ = std::move(props);
    sendEvent(COMMAND_BUNDLE_UPDATE, Delivery::NextFrame);
    sendEvent(COMMAND_LUCKYCOIN_COUNT_CHANGE, Delivery::NextFrame);
}

void BundleList::modfifBytesRead(ByteBuffer& data) {
    const auto [sid, count] = readEntry(data);
    modifProp(sid, count);
}

void BundleList::addPropBytesRead(ByteBuffer& data) {
    std::vector<SidCount> entries;
    for (int left = data.readShort(); left > 0; --left) {
        entries.push_back(readEntry(data));
    }
    // All entries are read before the first is applied. Each count replaces the old one, so the
    // last entry wins if a sid comes twice.
    for (const auto [sid, count] : entries) {
        modifProp(sid, count);
    }
}

bool BundleList::store(int sid, int count) {
    if (const auto held = props_.find(sid); held != props_.end()) {
        // A screen that still holds the record of an item that ran out shows 0.
        held->second->count = std::max(count, 0);
        // The erasure ends only the bag's share of the record; whoever else holds it keeps a valid
        // object.
        return count <= 0 && props_.erase(sid) > 0;
    }
    // A count of 0 or less for an item that isn't held changes nothing, and neither does a sid
    // without a row.
    auto prop = count > 0 ? ConfigManager::getProp(sid, count) : nullptr;
    return prop && props_.emplace(sid, std::move(prop)).second;
}

} // namespace ironshoal
