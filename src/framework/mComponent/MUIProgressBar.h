/// A percentage bar, set at once or filled frame by frame, through whole laps if need be.
#pragma once

#include "engine/Sprite.h"

namespace ironshoal {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

enum class BarState {
    Ended,   ///< The fill has arrived, or had nowhere to go.
    Moving,  ///< One step on the way.
    Wrapped, ///< It has reached 100, or 0 going down, and starts again from the other end.
};

/// The way that an animated fill takes.
struct BarRun {
    bool downwards = false;
    /// Wraps even though the target lies ahead.
    bool forceWrap = false;
    /// How often it wraps, if it does.
    int wraps = 1;
};

/// Anchored at its bottom left. Its size is that of the full bar, and percentages are cut to one decimal.
class MUIProgressBar : public Widget {
public:
    static constexpr Rect STANDARD_CAPS{3, 1, 10, 2};

    /// The standard blue bar, 224 by 18 until resized.
    static Ref<MUIProgressBar> getSimple();

    explicit MUIProgressBar(std::string_view bar = {}, std::string_view background = {},
                            BarDirection direction = BarDirection::LeftToRight);

    void setBarTexture(std::string_view image) { barSprite_->loadTexture(image); }
    void setBgTexture(std::string_view image) { bgSprite_->loadTexture(image); }
    void setBarScale9Rect(Rect caps) { barSprite_->setCapInsets(caps); }
    void setBgScale9Rect(Rect caps) { bgSprite_->setCapInsets(caps); }

    /// The bar then shows full until the next percentage.
    void setSize(Size size) override;
    /// How far the background reaches beyond the bar.
    void setBorder(float left, float right, float top, float bottom);
    void setDirection(BarDirection direction);
    virtual void setInnerContainerPosition(Vec2 position) { layer_->setPosition(position); }

    /// In percentage points a frame.
    void setSpeed(double speed) { speed_ = speed; }
    /// Sets the one listener to the animated fills.
    void addChangeListener(Callback<void(double, BarState)> listener) { listener_ = std::move(listener); }

    double getPercent() const { return percent_; }
    /// Stops a running fill, and tells no listener.
    void setPercent(double percent);
    /// Fills from 0.
    void percentTo(double target);
    /// Fills from the present percentage, and wraps round when the target lies behind it.
    void percentFrom(double target, BarRun run = {});

protected:
    void init() override;
    virtual void showPercent(double percent);

    Node& layer() const { return *layer_; }

private:
    struct Fill {
        double value;
        double target;
        bool downwards;
        int wraps;
    };

    bool checkBar() const;
    void arrange();
    void startFill(Fill fill);
    void stepFill();
    void stopFill();

    Ref<Node> layer_;
    Ref<Sprite> bgSprite_;
    Ref<Node> shade_;
    Ref<Sprite> barSprite_;
    BarDirection direction_;
    Vec2 lowerMargins_;
    Vec2 upperMargins_;

    double percent_ = 0;
    double speed_ = 2;
    Fill fill_{};
    Ref<Action> filling_;
    Callback<void(double, BarState)> listener_;
};

} // namespace ironshoal
