/*
 * Writes the time left once at the start and again on each server date event, which hands showAt()
 * the current time.
 */
#include "uiscript/control/activity/ActivityCountdown.h"

#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/cssstyle.h"

namespace ironshoal {

void ActivityCountdown::init() {
    constexpr float FONT_SIZE = 28;
    LabelElement::init();
    setFontSize(FONT_SIZE);
    setStyle(cssstyle::alter);
    addEvent(COMMAND_SERVER_DATE, handler(this, &ActivityCountdown::showAt));
    showAt(ServerTimer::getInstance().time());
}

void ActivityCountdown::showAt(Timestamp now) {
    // Held at 0, so a countdown that outlives its end shows no negative time.
    setString(display::trans(textId_, global_numberToTimeFormat(std::max<Timestamp>(0, end_ - now))));
}

} // namespace ironshoal
