/*
 * Makes unattached labels with fixed fonts, colours and sizes; the caller fills in the string,
 * places them and adds them to a parent.
 */
#include "uiscript/label/labelManager.h"

namespace ironshoal::labelManager {

namespace {

constexpr Color ROLE_COLOR{243, 6, 6};
constexpr Color NAME_COLOR{254, 153, 9};
constexpr Color ROUND_COLOR{0, 255, 156};
constexpr Color COUNT_COLOR{180, 208, 28};

// The area is set by hand, as an empty string gives no useful size.
Ref<Text> makeText(float fontSize, Color color, Size area) {
    const auto text = create<Text>("", fontSize, color);
    text->setSize(area);
    return text;
}

} // namespace

Ref<Text> getfightRole() {
    return makeText(25, ROLE_COLOR, {100, 30});
}

Ref<Text> getfightRoleLv() {
    return makeText(22, ROLE_COLOR, {60, 25});
}

Ref<Text> getfightName() {
    return makeText(25, NAME_COLOR, {200, 30});
}

Ref<Text> getfightRound() {
    return makeText(25, ROUND_COLOR, {200, 30});
}

Ref<Text> getfighterCount() {
    return makeText(18, COUNT_COLOR, {150, 25});
}

// Keeps the default font and colour, and is placed by the middle of its lower edge.
Ref<Text> getArmyCount() {
    const auto text = create<Text>();
    text->setAnchorPoint(ANCHOR_BOTTOM_CENTER);
    return text;
}

Ref<label::fightLabel> getfightlifeLabel() {
    return create<label::fightLabel>();
}

} // namespace ironshoal::labelManager
