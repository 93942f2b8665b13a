/*
 * Dispatches web addresses to listeners, and logs and refuses the rest.
 */
#include "platform/NoticeToolkit.h"

#include "base/Log.h"

#include <algorithm>

namespace ironshoal {

bool NoticeToolkit::openUrl(const std::string& url) const {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // As unsigned values, the bytes of non-ASCII characters do not count as below the space.
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        ASSERT("<NoticeToolkit> not a web address: " + url, DEBUG_WARN);
        return false;
    }
    urlOpened.dispatchEvent(url);
    return true;
}

} // namespace ironshoal
