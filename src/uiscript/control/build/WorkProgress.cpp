/*
 * Shows the time left as text and the share already done as a bar, with `show` setting both at
 * once and `advance` moving the bar on from there.
 */
#include "uiscript/control/build/WorkProgress.h"

#include "engine/Text.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/mComponent/MUIRichProgressBar.h"

namespace ironshoal {
namespace {

// With 30 seconds left of 120 it gives 75. A duration of zero counts as done, which also avoids
// the division by zero.
double percentDone(int secondsLeft, int duration) {
    return duration > 0 ? 100.0 * (duration - secondsLeft) / duration : 100;
}

} // namespace

Ref<WorkProgress> WorkProgress::fill(Node& panel, std::string_view box) {
    return panel.mount<WorkProgress>(box, panel.getChild(box)->getSize());
}

void WorkProgress::init() {
    Layout::init();
    Command::loadLayout(*this, "WorkProgress");
    bar_ = MUIRichProgressBar::fill(*this, "bar", BarLook::Experience);
    time_ = getChild<Text>("time_label");
}

void WorkProgress::show(int secondsLeft, int duration) {
    setVisible(true);
    showCaption(timeFormat(secondsLeft), DEFAULT_COLOR);
    bar_->setPercent(percentDone(secondsLeft, duration));
}

// Only the text is written here, so the colour stays as `show` or `showCaption` last set it.
void WorkProgress::advance(int secondsLeft, int duration) {
    time_->setString(timeFormat(secondsLeft));
    // A corrected clock may step back, which the bar would take for a new lap.
    bar_->percentFrom(std::max(bar_->getPercent(), percentDone(secondsLeft, duration)));
}

void WorkProgress::showCaption(std::string_view text, Color color) {
    time_->setString(text);
    time_->setColor(color);
}

} // namespace ironshoal
