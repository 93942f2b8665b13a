/// The time until an activity ends, by the server's clock.
#pragma once

#include "base/Clock.h"
#include "framework/api/IEventListener.h"
#include "framework/mComponent/LabelElement.h"

namespace ironshoal {

/// Anchored at its centre.
class ActivityCountdown : public LabelElement, public IEventListener {
public:
    /// Texts with the time as their argument: with a caption, and without.
    static constexpr int TIME_LEFT = 20125;
    static constexpr int BARE_TIME = 620007;

    explicit ActivityCountdown(Timestamp end, int textId = TIME_LEFT) : end_(end), textId_(textId) {}

protected:
    void init() override;

private:
    void showAt(Timestamp now);

    Timestamp end_;
    int textId_;
};

} // namespace ironshoal
