/*
 * Keeps the announcements sorted by date and works out which are unread from a list of ids saved
 * on the device. Loading compares each notice with those ids; marking one read adds its id and has
 * the box work its flag out again. The flag goes out as COMMAND_SYSTEM_NOTICE_UNREAD.
 */
#include "app/data/notice/SystemNoticeBox.h"

#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "base/Strings.h"
#include "framework/Keys.h"
#include "framework/api/NoticeCenter.h"

#include <algorithm>
#include <fmt/format.h>

namespace ironshoal {
namespace {

std::string readNoticesKey() {
    return Player::getInstance().getInstanceCode("SystemNoticeCheckFlag");
}

} // namespace

void NoticeCell::bytesRead(ByteBuffer& data) {
    id = data.readInt();
    title = data.readUTF();
    text = data.readUTF();
    date = data.readInt();
}

void NoticeCell::setUnreadStatus(bool status) {
    // Without this check, marking a read notice again would save its id twice.
    if (unread == status) {
        return;
    }
    unread = status;
    if (!unread) {
        const auto key = readNoticesKey();
        // A saved list of 12 becomes 12,15 when notice 15 is read.
        display::saveKey(key, fmt::format("{},{}", display::getKey(key), id));
        Player::getInstance().systemNoticebox().refresh();
    }
}

void SystemNoticeBox::bytesRead(ByteBuffer& data) {
    notices_ = readRecords<NoticeCell>(data, data.readByte());
    newStatus = false;
    std::ranges::stable_sort(notices_, std::greater(), &NoticeCell::date);

    const auto key = readNoticesKey();
    const auto readIds = findnmb(display::getKey(key));
    for (const auto& notice : notices_) {
        notice->unread = std::ranges::count(readIds, notice->id) == 0;
    }
    if (notices_.empty()) {
        display::saveKey(key, "");
    }
    // The old flag counts too: one raised by receiveNewMessage has to be lowered if the fetched
    // list holds nothing unread.
    if (unreadStatus_ || anyUnread()) {
        refresh();
    }
}

void SystemNoticeBox::refresh() {
    unreadStatus_ = anyUnread();
    sendEvent(COMMAND_SYSTEM_NOTICE_UNREAD, unreadStatus_);
}

void SystemNoticeBox::receiveNewMessage() {
    newStatus = true;
    // Set directly, because the list lacks the new notice and anyUnread would not find it.
    unreadStatus_ = true;
    sendEvent(COMMAND_SYSTEM_NOTICE_UNREAD, true);
}

bool SystemNoticeBox::anyUnread() const {
    return std::ranges::any_of(notices_, &NoticeCell::unread);
}

} // namespace ironshoal
