/*
 * Matches a view to a design size by shape, and builds the image folders from the running design
 * and language.
 */
#include "framework/GlobalEnum.h"

#include "engine/Director.h"
#include "framework/Version.h"

#include <cmath>

namespace ironshoal {

Size designSizeFor(Size view) {
    const auto ratio = [](Size size) { return static_cast<double>(size.w) / size.h; };
    const auto distance = [&](Size design) { return std::abs(ratio(view) - ratio(design)); };
    // A view of 768 by 1024 has the ratio 0.75, nearer to 0.667 than to 0.563, so it gets the
    // short design.
    return distance(SHORT_DESIGN) < distance(TALL_DESIGN) ? SHORT_DESIGN : TALL_DESIGN;
}

Size UI_VSIZE() {
    return Director::getInstance().getDesignSize();
}

bool isTallDesign() {
    return UI_VSIZE() == TALL_DESIGN;
}

std::string imageurl() {
    return isTallDesign() ? "res/images/1136/" : "res/images/";
}

std::string imageLanguageurl() {
    return "res/images/language/" + std::string(getLocalCode()) + "/";
}

} // namespace ironshoal
