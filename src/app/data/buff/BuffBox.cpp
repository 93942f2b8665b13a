/*
 * Holds the running buffs in a map by sid and keeps three things in step with it: the clock
 * listener, the shield on the player's base, and the screens, which are told by event. Server
 * messages replace the whole map, renew one entry or remove one. The event goes out last, so
 * listeners find the rest already settled.
 */
#include "app/data/buff/BuffBox.h"

#include "app/Presenter.h"
#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/map/MapData.h"
#include "app/data/map/MapNode.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

constexpr int TEXT_BUFF_GAINED = 10120;
constexpr int TEXT_BUFF_LOST = 10121;

void toastIfSpecial(int textId, const Buff& buff) {
    if (std::ranges::count(SPECIAL_ATTACK_BUFFS, buff.sid) > 0) {
        showToast(textId, buff.getName());
    }
}

/// Renews the buff among `buffs` or replaces it. Gives null for an unknown sid.
Ref<Buff> readBuff(ByteBuffer& data, std::map<int, Ref<Buff>>& buffs) {
    const int id = data.readUnsignedShort();
    const int sid = data.readUnsignedShort();
    if (!gameTables().buff_config.contains(sid)) {
        ASSERT(fmt::format("<BuffBox>:no buff has the sid {}", sid), DEBUG_ERROR);
        // The times must be passed over even here, or the next buff would be read from the wrong
        // place.
        Buff::skip(data);
        return nullptr;
    }
    const auto running = buffs.find(sid);
    // The same id means a renewal: the existing object is updated, and whoever holds it sees the
    // new times. Another id gets a new object in its place.
    const auto buff =
        running != buffs.end() && running->second->id == id ? running->second : std::make_shared<Buff>(sid, id);
    buff->bytesRead(data);
    return buffs[sid] = buff;
}

} // namespace

Ref<Buff> BuffBox::getBuffBySid(int sid) const {
    const auto running = buffs_.find(sid);
    return running != buffs_.end() ? running->second : nullptr;
}

double BuffBox::getBuffValueByType(EffectType type) const {
    double sum = 0;
    for (const auto& [sid, buff] : buffs_) {
        // Buffs of different sids but one type add up: 10 and 15 give 25.
        sum += buff->row.type == type ? buff->row.value : 0;
    }
    return sum;
}

void BuffBox::bytesRead(ByteBuffer& data) {
    std::map<int, Ref<Buff>> buffs;
    for (int left = data.readByte(); left > 0; --left) {
        readBuff(data, buffs);
    }
    // The list is complete, so buffs it does not name vanish. Entries are new objects even for a
    // buff that ran before.
    buffs_ = std::move(buffs);
    markBase();
    followClock();
    sendEvent(COMMAND_BUFFBOX_UPDATE);
}

void BuffBox::byteRead(ByteBuffer& data) {
    const auto buff = readBuff(data, buffs_);
    if (!buff) {
        return;
    }
    if (buff->row.type == NOT_FIGHT) {
        markBase();
    }
    followClock();
    sendEvent(COMMAND_SINGLE_BUFF_UPDATE, buff);
    toastIfSpecial(TEXT_BUFF_GAINED, *buff);
}

void BuffBox::buffRemoveBytesRead(ByteBuffer& data) {
    data.readUnsignedShort(); // The id: the sid is enough.
    const int sid = data.readUnsignedShort();
    if (const auto buff = getBuffBySid(sid)) {
        toastIfSpecial(TEXT_BUFF_LOST, *buff);
        remove(buff);
    } else {
        ASSERT(fmt::format("<BuffBox>: can not remove buff by sid : {}. (don't find)", sid), DEBUG_WARN);
    }
}

void BuffBox::removeBuffById(int id) {
    const auto running = std::ranges::find_if(buffs_, [id](const auto& entry) { return entry.second->id == id; });
    if (running != buffs_.end()) {
        remove(running->second);
    }
}

void BuffBox::handlerEvent(Timestamp now) {
    for (const auto& [sid, buff] : buffs_) {
        // An expired buff is only reported here. It stays in the map, still counting in
        // getBuffValueByType(), until a removal or a new list arrives.
        buff->checkTime(now);
    }
}

void BuffBox::followClock() {
    if (buffs_.empty()) {
        removeEvent(COMMAND_SERVER_DATE);
    } else {
        addEvent(COMMAND_SERVER_DATE, handler(this, &BuffBox::handlerEvent), MAX_PRORITY);
    }
}

/// Keeps the shield on the world map's picture of the base in step with the buffs.
void BuffBox::markBase() const {
    const bool shielded =
        std::ranges::any_of(buffs_, [](const auto& entry) { return entry.second->row.type == NOT_FIGHT; });
    MapData& map = MapData::getInstance();
    // The node may be absent, and the map is updated only when the flag differs.
    if (const auto base = map.getNodeByposition(ownBaseCell()); base && base->atpower != shielded) {
        base->atpower = shielded;
        map.updataTheMapNode(ownBaseCell(), base);
    }
}

// The Ref is taken by value because erase() destroys the map's own, and the buff is still needed
// below.
void BuffBox::remove(Ref<Buff> buff) {
    buffs_.erase(buff->sid);
    if (buff->row.type == NOT_FIGHT) {
        markBase();
    }
    followClock();
    sendEvent(COMMAND_BUFFBOX_UPDATE);
}

} // namespace ironshoal
