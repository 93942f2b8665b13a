/// The way by which the platform tells the client of trouble on the connection, and the way out to the web browser.
#pragma once

#include "base/ByteBuffer.h"
#include "base/Service.h"
#include "base/Signal.h"

#include <variant>

namespace ironshoal {

/// Why the game connection ended.
enum class LinkLoss {
    None = -1,
    Broken = 104,    ///< It could not be made, or the peer ended it.
    Malformed = 105, ///< The peer broke the protocol.
    NoEcho = 110,    ///< The keep-alive gave up.
    NoReply = 111,   ///< The busy overlay gave up.
};

/// What the server sent in place of a reply.
struct ErrorText {
    std::string text;
};

/// A plain string is a remark for the log.
using LinkNotice = std::variant<LinkLoss, ErrorText, std::string>;

class NoticeToolkit : public Service<NoticeToolkit> {
public:
    void setNoticeHandler(Callback<void(const LinkNotice&)> handler) { noticeHandler_ = std::move(handler); }
    void notify(const LinkNotice& notice) const { noticeHandler_(notice); }

    /// Hands an http or https address to `urlOpened`. Any other is refused.
    bool openUrl(const std::string& url) const;

    /// The application connects the browser here.
    Signal<const std::string&> urlOpened;

private:
    Callback<void(const LinkNotice&)> noticeHandler_;
};

} // namespace ironshoal
