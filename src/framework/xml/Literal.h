/// Makes what a player wrote safe to show: it can then be neither markup, nor a text id, nor a placeholder.
#pragma once

#include <string>
#include <string_view>

namespace ironshoal {

/// Pass every name, message and notice from another player through this before it goes into `trans`, a rich text, a
/// dialog or a toast. The result looks the same as `text` on screen, so it is for display only: never store or send it.
std::string literal(std::string_view text);

/// The characters that a text holding `literal` parts shows.
std::string withoutLiteralMarks(std::string_view text);

} // namespace ironshoal
