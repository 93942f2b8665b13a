/*
 * Loads the common row layout, keeps its parts, and swaps the controls of rest for those of work.
 * Subclasses call `init` first, then `showTitle` and one of `showAtRest` or `showAtWork`; both of
 * these go through `setAtWork`, so the two sets of controls are not shown together.
 */
#include "uiscript/control/build/WorkRow.h"

#include "app/data/EventType.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Language.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/build/WorkProgress.h"

namespace ironshoal {

void WorkRow::init() {
    Layout::init();
    Command::loadLayout(*this, "WorkRow");
    // The icon starts out empty and gets its picture from `showTitle`.
    icon_ = mount<IconControl>("icon", "", iconScale_);
    progress_ = WorkProgress::fill(*this, "progress");
    info_ = getChild<Button>("btn_info");
    begin_ = getChild<Button>("btn_levelup");
    cancel_ = getChild<Button>("btn_delete");
    speedUp_ = getChild<Button>("btn_speedup");
}

void WorkRow::showTitle(std::string_view icon, std::string_view name) {
    icon_->setIcon(icon);
    getChild<Text>("label_name")->setString(name);
}

void WorkRow::showAtRest(std::string_view note, Color color) {
    setAtWork(false);
    const auto label = getChild<Text>("label_note");
    label->setString(note);
    label->setColor(color);
}

void WorkRow::showAtWork(int secondsLeft, int duration) {
    setAtWork(true);
    progress_->show(secondsLeft, duration);
}

std::string WorkRow::nextLevelText(std::string_view name, int level) {
    constexpr int RISING = 1068;
    return display::trans(RISING, name, level, level + 1);
}

void WorkRow::setAtWork(bool atWork) {
    // Each change of state begins without the clock. A subclass that wants ticks has to add the
    // event after `showAtRest` or `showAtWork`, not before.
    removeEvent(COMMAND_SERVER_DATE);
    progress_->setVisible(atWork);
    cancel_->setVisible(atWork);
    speedUp_->setVisible(atWork);
    getChild("label_note")->setVisible(!atWork);
    info_->setVisible(!atWork);
    begin_->setVisible(!atWork);
}

} // namespace ironshoal
