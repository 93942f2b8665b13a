/*
 * Fills each section of the report from the same record: the shared init() loads the layout and
 * hands over to the fill() of the section. Sections with a varying number of entries start from
 * their layout and get taller through growBy(), which lifts what is there and leaves the new room
 * at the bottom. Entries are then placed in that room by a grid whose origin is the bottom left.
 * So growing always comes before adding, and blocks added one after another end up from top to
 * bottom.
 */
#include "uiscript/window/layout/fightReport/ReportSections.h"

#include "app/data/mail/mailFightReportInfo.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/xml/Literal.h"
#include "uiscript/control/universalPropControl.h"

namespace ironshoal {
namespace {

constexpr int TEXT_ATTACKER = 2069;
constexpr int TEXT_BATTLE_NOTE = 2070;
constexpr int TEXT_DEFENDER = 2071;
constexpr int TEXT_NO_REWARDS = 2084;
constexpr int TEXT_LOOT = 2410;
constexpr int TEXT_ARENA_CHALLENGE = 2426;
constexpr int TEXT_ARENA_CHALLENGED = 2427;
constexpr int TEXT_ARENA_NOTE = 2430;
constexpr int TEXT_ARENA_PLACE = 2431;

constexpr int COLUMNS = 2;
constexpr float MARGIN = 25;
constexpr Size REWARD_CELL{296, 130};
constexpr Size LOSS_CELL{296, 40};

float gridHeight(std::size_t count, Size cell) {
    // The integer division rounds up to whole rows: 5 rewards make (5 + 1) / 2 = 3 rows, 390 high,
    // and 0 make none.
    return (count + COLUMNS - 1) / COLUMNS * cell.h;
}

/// The bottom left of a cell, in a grid that fills from its lowest row.
Vec2 gridPlace(int index, Size cell) {
    // Index 3 among the rewards is column 1 of row 1, which gives {25 + 296, 130} = {321, 130}.
    return {MARGIN + index % COLUMNS * cell.w, index / COLUMNS * cell.h};
}

std::vector<Reward> rewardsOf(const FighterAward& award) {
    std::vector<Reward> rewards{{RewardKind::Experience, 0, award.exp},
                                {RewardKind::Coin, 0, award.money},
                                {RewardKind::Diamond, 0, award.gold},
                                {RewardKind::Energy, 0, award.ginger}};
    // Runs before the items are added, so it drops just the kinds above of which there is nothing;
    // the items are taken as they are.
    std::erase_if(rewards, [](const Reward& reward) { return reward.count <= 0; });
    for (const auto [sid, count] : award.props) {
        rewards.push_back({RewardKind::Item, sid, count});
    }
    return rewards;
}

void showGlory(Text& label, int change) {
    label.setString(std::to_string(change));
    // A loss is red and carries its own minus sign; zero counts as no loss and is white.
    label.setColor(change < 0 ? COLOR_RED : COLOR_WHITE);
}

} // namespace

void ReportSection::init() {
    // The class name is that of the actual section, and fill() is virtual too. Neither would reach
    // the derived class from the constructor, which is why this happens in init().
    Command::loadLayout(*this, getClassName());
    fill(*report_);
}

void ReportSection::showOutcome(const mailFightReportInfo& report) {
    getChild<Text>("date/value")->setString(dataTimeFormat(report.time));
    const auto result = getChild<Text>("result/value");
    result->setString(report.getResult());
    // Red stands for every result other than a win.
    result->setColor(report.result == FightResult::Won ? COLOR_GRASS_GREEN : COLOR_RED);
}

// Heights count upwards from the bottom edge, so adding the height to each child keeps its
// distance from the top. A child that belongs in the new room must be added afterwards, or it
// would be lifted as well.
void ReportSection::growBy(float height) {
    for (const auto& child : getChildren()) {
        child->setPositionY(child->getPosition().y + height);
    }
    setSize({getSize().w, getSize().h + height});
}

void fightArmyLayout::fill(const mailFightReportInfo& report) {
    getChild<Text>("label_summary")->setString(report.getFightTitle());
    getChild<Text>("place/value")->setString(report.getFightPositionString());
    showOutcome(report);
    showGlory(*getChild<Text>("glory/attack"), report.honor);
    showGlory(*getChild<Text>("glory/defence"), report.defhonor);
}

void pvpResultLayout::fill(const mailFightReportInfo& report) {
    // In an ArenaAttack report the opponent is the defender; in the other case it is the attacker,
    // and the sentence is the one for being challenged.
    const bool challenged = report.type == FightReportType::ArenaAttack;
    const auto opponent = literal(challenged ? report.defendName : report.attackName);
    getChild<Text>("label_summary")
        ->setString(display::trans(challenged ? TEXT_ARENA_CHALLENGE : TEXT_ARENA_CHALLENGED,
                                   display::trans(TEXT_ARENA_PLACE, report.attackX), opponent,
                                   display::trans(TEXT_ARENA_PLACE, report.defendX)));
    showOutcome(report);
}

void fightAwardLayout::fill(const mailFightReportInfo& report) {
    // Without an award the section keeps the height of its layout and shows just the changed
    // heading.
    if (!report.award) {
        getChild<Text>("label_heading")->setString(display::trans(TEXT_NO_REWARDS));
        getChild("line")->setVisible(false);
        return;
    }
    constexpr Vec2 INSET{0, 14};
    const auto rewards = rewardsOf(*report.award);
    growBy(gridHeight(rewards.size(), REWARD_CELL));
    for (int index = 0; const Reward& reward : rewards) {
        add<universalPropControl>(reward)->setPosition(gridPlace(index++, REWARD_CELL) + INSET);
    }
}

void fightResourceLayout::fill(const mailFightReportInfo& report) {
    // Each resource has its line in the layout, so an amount of 0 is shown too.
    const auto showLoot = [this](const std::string& line, RewardKind kind, std::int64_t amount) {
        getChild<LabelElement>(line + "/value")
            ->setString(display::trans(TEXT_LOOT, rewardName({kind}), moneyFormat(amount)));
    };
    showLoot("metal", RewardKind::Metal, report.resource.metail);
    showLoot("oil", RewardKind::Oil, report.resource.oil);
    showLoot("titanium", RewardKind::Titanium, report.resource.ti);
    showLoot("uranium", RewardKind::Uranium, report.resource.ura);
    showLoot("coin", RewardKind::Coin, report.resource.coin);
}

// The calls are in the order of the screen: each block pushes the earlier ones up, so the attacker
// ends at the top and the note at the bottom.
void fightResultLayout::fill(const mailFightReportInfo& report) {
    addSide(TEXT_ATTACKER, report.attackName, report.atthurt);
    addSide(TEXT_DEFENDER, report.defendName, report.defhurt);
    const auto note = Command::createNodeByjsonName("fightResultNote");
    note->getChild<Text>("label_note")
        ->setString(display::trans(report.isArena() ? TEXT_ARENA_NOTE : TEXT_BATTLE_NOTE));
    growBy(note->getSize().h);
    addChild(note);
}

void fightResultLayout::addSide(int caption, const std::string& name, const std::vector<MechaLoss>& losses) {
    constexpr float LOSS_SIZE = 24;
    constexpr float GAP = 10;
    const auto side = Command::createNodeByjsonName("fightResultSide");
    side->getChild<Text>("caption")->setString(display::trans(caption));
    side->getChild<Text>("value")->setString(name);
    growBy(side->getSize().h);
    addChild(side);

    // Three losses take two rows of 40 and the gap, 90 in all. The labels start above the gap,
    // which parts them from the block that follows; without losses the gap alone remains.
    growBy(gridHeight(losses.size(), LOSS_CELL) + GAP);
    for (int index = 0; const MechaLoss& loss : losses) {
        const auto label = add<Text>(loss.name + " - " + std::to_string(loss.count), LOSS_SIZE, COLOR_RED);
        // Leaves 10 free between the columns, as a label may fill 286 of the 296.
        label->setMaxWidth(LOSS_CELL.w - GAP);
        // Anchors the label at its bottom left, the corner that gridPlace() gives.
        label->setAnchorPoint({});
        label->setPosition(gridPlace(index++, LOSS_CELL) + Vec2(0, GAP));
    }
}

} // namespace ironshoal
