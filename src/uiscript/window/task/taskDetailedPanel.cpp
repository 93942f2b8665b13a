/*
 * Turns tasks, star awards and achievements into one kind of detail popup. Both show functions
 * reduce their subject to a title, a goal text, a progress text and a flat list of rewards, and
 * showDetails lays these out and opens the popup. Nothing is kept between calls, so each popup
 * shows the progress as it stood when it was opened.
 */
#include "uiscript/window/task/taskDetailedPanel.h"

#include "app/data/achievement/achievementContainer.h"
#include "app/data/player/Player.h"
#include "app/data/task/taskContainer.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/display.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/PopOptions.h"
#include "uiscript/control/CaptionedText.h"
#include "uiscript/control/universalPropControl.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int TEXT_TASK_TITLE = 2111;
constexpr int TEXT_PROGRESS = 2306;
constexpr int TEXT_ACHIEVEMENT_TITLE = 2307;
constexpr int TEXT_SO_FAR = 2308;
constexpr int TEXT_STAR_GOAL = 2416;

// Lists every part of an award in a fixed order, which is also the order of the cells in the
// popup. Kinds that need no id carry 0 in its place.
std::vector<Reward> entriesOf(const TaskAward& award) {
    std::vector<Reward> entries{{RewardKind::Experience, 0, award.exp}, {RewardKind::Energy, 0, award.power}};
    for (const auto& [sid, count] : award.props) {
        entries.push_back({RewardKind::Item, sid, count});
    }
    for (const auto& [sid, count] : award.mecha) {
        entries.push_back({RewardKind::Mecha, sid, count});
    }
    const ResourceAmounts& amounts = award.resources;
    entries.insert(entries.end(), {{RewardKind::Coin, 0, amounts.coin},
                                   {RewardKind::Metal, 0, amounts.metail},
                                   {RewardKind::Oil, 0, amounts.oil},
                                   {RewardKind::Titanium, 0, amounts.ti},
                                   {RewardKind::Uranium, 0, amounts.ura}});
    // Parts that pay nothing are removed here, so a task that pays only coin ends with one entry
    // and leaves no gaps between cells.
    std::erase_if(entries, [](const Reward& entry) { return entry.count <= 0; });
    return entries;
}

/// The rewards fill their lines from the bottom upwards.
void showDetails(int title, const std::string& goal, const std::string& progress, const std::vector<Reward>& rewards) {
    constexpr int COLUMNS = 2;
    constexpr Vec2 FIRST_ENTRY{30, 16};
    constexpr Size PITCH{300, 130};

    const auto body = create<Layout>();
    for (int placed = 0; const Reward& reward : rewards) {
        const Vec2 cell(placed % COLUMNS, placed / COLUMNS);
        body->add<universalPropControl>(reward)->setPosition(FIRST_ENTRY + PITCH.at(cell));
        ++placed;
    }
    const auto head = Command::createNodeByjsonName("taskDetailedPanel");
    head->getChild<Text>("label_desc")->setString(goal);
    head->getChild<LabelElement>("label_progress")->setString(progress);
    // The number of lines is rounded up: five rewards take (5 + 1) / 2 = 3 lines, so the head
    // starts at 16 + 130 * 3 = 406. Without rewards it starts at 16.
    head->setPositionY(FIRST_ENTRY.y + PITCH.h * ((rewards.size() + COLUMNS - 1) / COLUMNS));
    body->addChild(head);
    // The height ends at the top of the head, so it can only be set once the head has its
    // position.
    body->setSize({head->getSize().w, head->getPosition().y + head->getSize().h});
    display::showPop(
        {.info = body, .title = title, .flag = PopButtons::None, .infoflag = PopContent::Scrolling, .mask = true});
}

std::string progressLine(const taskInfo& task, taskDetailedPanel::Mode mode) {
    const auto outOf = [](int progress, int goal) {
        return captionedText(TEXT_PROGRESS, fmt::format("{}/{}", progress, goal));
    };
    switch (mode) {
    case taskDetailedPanel::Mode::Daily: return outOf(dailyProgress(task), task.namevalue);
    case taskDetailedPanel::Mode::StarAward:
        return outOf(Player::getInstance().taskContainer().getDailyCountByType(task.category), task.target);
    case taskDetailedPanel::Mode::MainLine: break;
    }
    // A main-line task has no count to show and gets just the caption for its state.
    return captionedText(task.getTaskState(), {});
}

} // namespace

void taskDetailedPanel::show(const taskInfo& task, Mode mode) {
    const std::string goal = mode == Mode::StarAward ? display::trans(TEXT_STAR_GOAL, task.target) : task.getDesc();
    showDetails(TEXT_TASK_TITLE, goal, progressLine(task, mode), entriesOf(task.award));
}

void achievementDetailedPanel::show(const achievementInfo& achievement) {
    showDetails(TEXT_ACHIEVEMENT_TITLE, display::trans(achievement.row.name, achievement.getNamevalue()),
                captionedText(TEXT_SO_FAR, achievementProgressText(achievement)),
                {{RewardKind::Diamond, 0, achievement.getAward()}});
}

int dailyProgress(const taskInfo& task) {
    // Without a condition the state decides: a rewarded task counts as 1, others as 0. The result
    // is capped, so a condition of 7 with a goal of 5 gives 5.
    return std::min(task.condition.value_or(task.state == TaskState::Rewarded ? 1 : 0), task.namevalue);
}

std::string achievementProgressText(const achievementInfo& achievement) {
    return moneyFormat(achievement.num) + "/" + moneyFormat(achievement.getTarget());
}

} // namespace ironshoal
