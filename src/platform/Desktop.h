/// What the client asks of the desktop around it. Where the desktop cannot do it, that is only logged.
#pragma once

#include <string>

namespace ironshoal::desktop {

void showNotification(const std::string& text);
/// Hands the address to the default browser; no shell sees it.
void browse(const std::string& url);

} // namespace ironshoal::desktop
