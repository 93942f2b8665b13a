/// The server's announcements, and which of them the player has read on this device.
#pragma once

#include "base/Clock.h"
#include "base/Ref.h"

#include <string>
#include <vector>

namespace ironshoal {

class ByteBuffer;

struct NoticeCell {
    int id = 0;
    std::string title;
    std::string text; ///< Markup.
    Timestamp date = 0;
    bool unread = false;

    void bytesRead(ByteBuffer& data);
    /// Marking it read is remembered on the device and makes the box `refresh`.
    void setUnreadStatus(bool status);
};

class SystemNoticeBox {
public:
    /// The server announced a notice that the list lacks: fetch the list again before showing it.
    bool newStatus = false;

    void bytesRead(ByteBuffer& data);
    /// Works the unread flag out again and sends `COMMAND_SYSTEM_NOTICE_UNREAD`.
    void refresh();
    void receiveNewMessage();

    bool getUnreadStatus() const { return unreadStatus_; }
    /// The newest first.
    const std::vector<Ref<NoticeCell>>& getNotices() const { return notices_; }

private:
    bool anyUnread() const;

    std::vector<Ref<NoticeCell>> notices_;
    bool unreadStatus_ = false;
};

} // namespace ironshoal
