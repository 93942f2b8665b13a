/// Checks of what players write: names, and any text that others will read.
#pragma once

#include <string>
#include <string_view>

namespace ironshoal::server {

/// ASCII letters in lower case, for comparing names, addresses and codes.
std::string folded(std::string_view text);

/// Refuses malformed UTF-8, more than `maxLength` characters, and (with `Result::RefusedWord`) a word that is banned.
void requireFitText(std::string_view text, std::size_t maxLength);

/// The same, and refuses what no name may be: empty, padded, wider than `maxWidth` with a character beyond ASCII
/// counting twice, or holding a control character or one of = , / \ %.
void requireFitName(std::string_view name, std::size_t maxWidth);

} // namespace ironshoal::server
