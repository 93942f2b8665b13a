/*
 * Fills the attack panel for one march target and sends the chosen formation. init writes the
 * stack limit, march time and target coordinates once, beside captions from the layout, then ties
 * the slots to the load figure and the buttons. Each change in the slots runs updateLoad. The
 * attack button leads through attack, which may ask or refuse first, to send, which passes the
 * formation, the cell and the caller's callback to fightManager.
 */
#include "uiscript/scene/army/armyAttickPanel.h"

#include "app/data/buff/BuffBox.h"
#include "app/data/map/MapNode.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "command/fightManager.h"
#include "engine/Button.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/PopOptions.h"
#include "framework/mComponent/richColorLabel.h"
#include "uiscript/control/army/FormationSlots.h"

#include <fmt/core.h>

namespace ironshoal {
namespace {

constexpr int NO_FLEET_LEFT = 2434;
constexpr int SHIELD_WILL_END = 10099;

constexpr Color LEADERSHIP_GREEN{78, 174, 51};
constexpr Color AXIS_BLUE{17, 156, 191};
constexpr float FIGURE_SIZE = 26;
constexpr float CAPTION_GAP = 10;
constexpr Vec2 SHORT_SLOTS_AT{20, 220};
constexpr Vec2 TALL_SLOTS_AT{20, 260};

} // namespace

armyAttickPanel::armyAttickPanel(MarchTarget target, Callback<> onSent)
    : Page("anrmPanelAttick"), target_(target), onSent_(std::move(onSent)) {}

void armyAttickPanel::init() {
    Page::init();
    const Player& player = Player::getInstance();
    // The rank's share follows the other two, so that the line adds up to what a stack may hold.
    std::vector<std::pair<Color, std::string>> limit{{COLOR_WHITE, std::to_string(player.levelTroops())},
                                                     {LEADERSHIP_GREEN, fmt::format(" + {}", player.leaderTroops())}};
    // A rank that adds nothing is left out, so the line reads 100 + 20 and not 100 + 20 + 0.
    if (const int rankShare = player.mailitaryRankLevelData().row.leadTroops; rankShare > 0) {
        limit.emplace_back(LEADERSHIP_GREEN, fmt::format(" + {}", rankShare));
    }
    addAfter("head/label_maxcount", limit);
    // The one line that is kept, because updateLoad rewrites its only segment later.
    richload_ = addAfter("facts/label_load", {{COLOR_WHITE, "0"}});
    addAfter("facts/label_time", {{COLOR_WHITE, timeFormat(marchTimeTo(target_.cell))}});
    // Cells count from 0 but are shown from 1: the cell (0, 0) reads X 1 Y 1.
    addAfter("facts/label_remind", {{AXIS_BLUE, "X "},
                                    {COLOR_WHITE, fmt::format("{} ", target_.cell.x + 1)},
                                    {AXIS_BLUE, "Y "},
                                    {COLOR_WHITE, fmt::format("{} ", target_.cell.y + 1)}});

    slots_ = add<FormationSlots>(MechaPool::AtHome);
    slots_->setPosition(isTallDesign() ? TALL_SLOTS_AT : SHORT_SLOTS_AT);
    slots_->changed.addEventListener(handler(this, &armyAttickPanel::updateLoad));
    // The button goes straight to the slots; the load figure is refreshed through their changed
    // event.
    getChild<Button>("footer/btn_maxfight")->onTap(handler(slots_.get(), &FormationSlots::setStrongest));
    getChild<Button>("footer/btn_attick")->onTap(handler(this, &armyAttickPanel::attack));
}

// Adds a line of coloured segments as a child of the caption, so its position is relative to the
// caption and moves with it. The caption's width is read once, here: a width of 120 puts the line
// at x 130, centred on the caption's height.
Ref<richColorLabel> armyAttickPanel::addAfter(std::string_view caption,
                                              const std::vector<std::pair<Color, std::string>>& segments) {
    std::vector<Color> colors;
    std::ranges::transform(segments, std::back_inserter(colors), [](const auto& segment) { return segment.first; });
    const auto label = getChild(caption);
    const auto line = label->add<richColorLabel>(colors, FIGURE_SIZE);
    // Segments are numbered from 1, so the counter is raised before it is used.
    for (int position = 0; const auto& [color, text] : segments) {
        line->setStringByIndex(text, ++position);
    }
    line->setAnchorPoint({0, 0.5});
    line->setPosition({label->getSize().w + CAPTION_GAP, label->getSize().h / 2});
    return line;
}

void armyAttickPanel::updateLoad() {
    std::int64_t load = 0;
    for (const auto& stack : slots_->getFormation()) {
        // An empty slot adds nothing. The load is widened before the multiplication, so that large
        // stacks do not overflow an int: 500 times 5,000,000 is 2,500,000,000, above the 32-bit
        // limit of 2,147,483,647.
        load += stack ? std::int64_t{stack->row.load} * stack->getCount() : 0;
    }
    richload_->setStringByIndex(moneyFormat(load), 1);
}

void armyAttickPanel::attack() {
    const Player& player = Player::getInstance();
    // The warning concerns only a player's base attacked under one's own shield, and the march
    // then waits for the confirm button.
    if (target_.isPlayerBase && player.buffBox().ispeace()) {
        display::showPop({.info = SHIELD_WILL_END,
                          .flag = PopButtons::Both,
                          .confirtype = PopColor::Blue,
                          .onConfirm = handler(this, &armyAttickPanel::send)});
    } else if (player.island().checkFleetCount()) {
        send();
    } else {
        display::showMsg(NO_FLEET_LEFT);
    }
}

void armyAttickPanel::send() {
    // The formation is read at the moment of sending, not when the panel opened. The panel does
    // not close itself here; what follows is up to the callback.
    fightManager::mapBattleStart(slots_->getFormation(), target_.cell, onSent_);
}

} // namespace ironshoal
