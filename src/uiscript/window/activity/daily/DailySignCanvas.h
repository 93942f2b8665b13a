/// The five days of the daily sign-in, under the panel of the monthly card.
#pragma once

#include "framework/window/Page.h"

namespace ironshoal {

bool hasSignedToday();
/// The day of the cycle that is to be signed today, or has been.
int currentSignDay();

class DailySignCanvas : public Page {
public:
    DailySignCanvas() : Page("dailySignCanvas") {}

    void updataview() override { refresh(); }

private:
    void init() override;
    void addDays();

    /// Redraws the card's panel.
    void refresh();
    void useCard();
};

} // namespace ironshoal
