/// A game server as the server list describes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

struct ServerEntry {
    /// Values of `isopen`. Any other is a third state, which takes logins and is shown in grey.
    static constexpr int OPEN = 0;
    static constexpr int CLOSED = 1;

    int sid = 0;
    std::string name;
    std::string address; ///< "tcp://host:port"
    int isopen = OPEN;
    bool hot = false;
    bool rise = false;           ///< Recommended to a new player.
    std::optional<int> language; ///< The country number of the devices that it serves.
    std::string desc;
    std::string closedesc;

    bool operator==(const ServerEntry&) const = default;
};

struct ServerList {
    std::vector<ServerEntry> entries;
    bool test = false; ///< Shown whole, whatever the languages.
};

/// The entries of a JSON array; nothing when the text is anything else or an entry lacks its sid or address.
std::optional<std::vector<ServerEntry>> parseServerEntries(std::string_view json);

} // namespace ironshoal
