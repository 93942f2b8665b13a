/// One run of a decoded markup text: some characters or an image, with the attributes in force for it.
#pragma once

#include "base/Color.h"

#include <optional>
#include <string>

namespace ironshoal {

/// An empty text stands for an attribute that is not set.
struct XMLRecord {
    std::string text;
    bool linefeed = false; ///< The record starts a new line.

    std::string className;
    std::optional<Color> color;
    std::optional<double> size;
    std::optional<double> align; ///< 0 centre, 1 left, 2 right.

    std::string src;
    std::optional<double> imgtype; ///< 0 for a file, otherwise a sprite frame.
    std::string e;                 ///< What the link listener is told.
};

} // namespace ironshoal
