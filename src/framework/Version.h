/// Which edition and which version of the client this is.
#pragma once

#include <string>
#include <string_view>

namespace ironshoal {

inline constexpr std::string_view SHIPPED_VERSION = "1.1.3";
/// Where in the download folder an applied update package leaves its version, as plain text.
inline constexpr std::string_view VERSION_FILE = "src/version";

/// "sc", "tc", "en" or "fr".
std::string_view getLocalCode();
/// The version of the last applied update package, or else the shipped one.
std::string getVersion();

} // namespace ironshoal
