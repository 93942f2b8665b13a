/// The count picker of the order panels: a slider between a minus and a plus button.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class Slider;

/// Its buttons are centred on its left and right edge, so it needs 20 units of room on either side.
class RichSlider : public Layout {
public:
    /// The standard slider, 410 by 50.
    static Ref<RichSlider> getSimple();

    void setMinimumValue(double minimum);
    /// A maximum at or below the minimum wins.
    void setMaxValue(double maximum);

    /// A count, not a percentage: the value rounded down, and never below 0.
    int getPercent() const;
    /// A number of 0 or below is ignored.
    void setPercent(double value);

    /// The one listener hears the raw value after every drag, step and setter, whether or not it has changed.
    void addEventListenerSlider(Callback<void(double)> listener) { listener_ = std::move(listener); }

protected:
    void init() override;

private:
    void bindStep(std::string_view button, int step);
    void onStepTouch(TouchEventType phase, int step);
    void setValue(double value);

    Ref<Slider> slider_;
    Callback<void(double)> listener_;
    /// The wait before a held button repeats, and then the repetition.
    Ref<Action> hold_;
    bool repeating_ = false;
    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
};

} // namespace ironshoal
