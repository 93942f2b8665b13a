/*
 * Shows stacks without any way to change them. Each slot fills itself once from the stack it was
 * given, and newTroopGrid() arranges a whole formation of them, with the front row on the side
 * asked for.
 */
#include "uiscript/control/army/TroopComponent.h"

#include "app/data/player/macheInfo.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "uiscript/control/army/macheImage.h"

namespace ironshoal {

void TroopComponent::init() {
    Layout::init();
    Command::loadLayout(*this, "TroopComponent");
    getChild("label_empty")->setVisible(!stack_);
    getChild("filled")->setVisible(stack_ != nullptr);
    if (stack_) {
        mount<macheImage>("filled/portrait", stack_->sid);
        getChild<Text>("filled/label_name")->setString(stack_->getName());
        getChild<Text>("filled/plate/label_count")->setString(std::to_string(stack_->getCount()));
    }
}

Ref<Layout> newTroopGrid(const Formation& formation, FrontRow front) {
    constexpr int ROWS = FORMATION_SLOTS / 2;
    constexpr Vec2 STEP{300, 135};
    // The last column ends at 300 + 290 = 590 and the top row at 2 * 135 + 127 = 397.
    const auto grid = create<Layout>(Size(590, 397));
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        // The column flips with `front`: slot 1 stands right for FrontRow::Right and left for
        // FrontRow::Left, and slot 4 the other way round.
        const bool isRight = (slot < ROWS) == (front == FrontRow::Right);
        grid->add<TroopComponent>(formation[slot])
            ->setPosition({isRight ? STEP.x : 0, STEP.y * (ROWS - 1 - slot % ROWS)});
    }
    return grid;
}

} // namespace ironshoal
