/// The keys of the windows of the system menu, the help and the function guide.
#pragma once

#include "base/Callback.h"
#include "framework/ScreenKey.h"

#include <optional>

namespace ironshoal {

struct ServerEntry;

struct ServerArguments {
    enum Tab { Recent = 1, Local };

    std::optional<Tab> page;
    /// Gets the server that the player picks.
    Callback<void(const ServerEntry&)> callback;
};

namespace windows {

inline constexpr WindowKey<> systemMainWindow{"src.uiscript.window.system.systemMainWindow"};
inline constexpr WindowKey<ServerArguments> systemServerWindow{"src.uiscript.window.system.systemServerWindow"};
inline constexpr WindowKey<> systemBindWindow{"src.uiscript.window.system.systemBindWindow"};
inline constexpr WindowKey<> systemConsumeWindow{"src.uiscript.window.system.systemConsumeWindow"};
inline constexpr WindowKey<> systemGameWindow{"src.uiscript.window.system.systemGameWindow"};
inline constexpr WindowKey<> systemNoticeWindow{"src.uiscript.window.system.systemNoticeWindow"};
inline constexpr WindowKey<> HelpsystemWindow{"src.uiscript.window.HelpsystemWindow"};
inline constexpr WindowKey<> funguideMainWindow{"src.uiscript.window.funguide.funguideMainWindow"};

} // namespace windows
} // namespace ironshoal
