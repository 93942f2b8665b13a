/// The two-colour line of rows and popups.
#pragma once

#include "framework/Language.h"

namespace ironshoal {

/// Markup for a rich text: the caption in blue, then the value in white.
inline std::string captionedText(const TextId& caption, const std::string& value) {
    return "<span class=blue>" + display::trans(caption) + "</span><span class=white>" + value + "</span>";
}

} // namespace ironshoal
