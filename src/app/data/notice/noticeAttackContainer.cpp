/*
 * Holds the warnings of incoming attacks and counts them down on the server's clock. Messages
 * replace the list, add a warning or remove one, and each change is announced through
 * UPDATE_NOTICE. Loading and adding also subscribe tick to COMMAND_SERVER_DATE; it brings the
 * warnings up to date and ends the subscription once the list is empty.
 */
#include "app/data/notice/noticeAttackContainer.h"

#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/map/MapNode.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"
#include "framework/xml/Literal.h"

#include <algorithm>

namespace ironshoal {
namespace {

constexpr std::size_t MAX_WARNINGS = 10;

constexpr int TEXT_ATTACK_ON_BASE = 2386;
constexpr int TEXT_ATTACK_ON_PLACE = 2387;

// Thirteen warnings lose their first three; the other ten keep their order.
void dropFirstExcess(std::vector<Ref<noticeAttackInfo>>& warnings) {
    if (warnings.size() > MAX_WARNINGS) {
        warnings.erase(warnings.begin(), warnings.end() - MAX_WARNINGS);
    }
}

} // namespace

void noticeAttackInfo::bytesRead(ByteBuffer& data) {
    pid = data.readInt();
    fid = data.readUnsignedByte();
    x = data.readUnsignedShort();
    y = data.readUnsignedShort();
    aName = data.readUTF();
    dName = data.readUTF();
    endTime = data.readInt();
}

std::string noticeAttackInfo::getTitle() const {
    return cell() == ownBaseCell() ? display::trans(TEXT_ATTACK_ON_BASE, literal(aName))
                                   : display::trans(TEXT_ATTACK_ON_PLACE, literal(aName), literal(dName));
}

int noticeAttackInfo::timeMeter(Timestamp now) {
    // An endTime of 500 gives 30 at 470 and 0 at 510, since a passed arrival does not go negative.
    conductTime = static_cast<int>(std::max<Timestamp>(endTime - now, 0));
    return conductTime;
}

void noticeAttackContainer::addAll(ByteBuffer& data) {
    datas = readRecords<noticeAttackInfo>(data, data.readUnsignedShort());
    dropFirstExcess(datas);
    sortByArrival();
    startCountdown();
}

void noticeAttackContainer::add(ByteBuffer& data) {
    datas.push_back(readRecord<noticeAttackInfo>(data));
    // Sorting puts the latest arrival in front, so the cut that follows gives up the warning that
    // is furthest off.
    sortByArrival();
    dropFirstExcess(datas);
    startCountdown();
}

void noticeAttackContainer::remove(ByteBuffer& data) {
    const int attacker = data.readInt();
    const int fleetId = data.readUnsignedByte();
    // Player id and fleet id together pick the warning, so those of the same attacker's other
    // fleets stay.
    eraseFirst(
        datas, [](const auto& warning) { return std::pair(warning->pid, warning->fid); }, std::pair(attacker, fleetId));
    UPDATE_NOTICE.dispatchEvent();
}

void noticeAttackContainer::deletebyposition(Cell cell) {
    std::erase_if(datas, [cell](const auto& warning) { return warning->cell() == cell; });
    UPDATE_NOTICE.dispatchEvent();
}

void noticeAttackContainer::sortByArrival() {
    std::ranges::stable_sort(datas, std::greater(), &noticeAttackInfo::endTime);
}

void noticeAttackContainer::startCountdown() {
    addEvent(COMMAND_SERVER_DATE, handler(this, &noticeAttackContainer::tick), MAX_PRORITY);
    UPDATE_NOTICE.dispatchEvent();
}

void noticeAttackContainer::tick(Timestamp now) {
    // remove and deletebyposition leave the subscription in place, so an emptied list is noticed
    // here, on the next tick.
    if (datas.empty()) {
        removeEvent(COMMAND_SERVER_DATE);
        return;
    }
    for (const auto& warning : datas) {
        warning->timeMeter(now);
    }
    UPDATETIME_NOTICE.dispatchEvent();
}

} // namespace ironshoal
