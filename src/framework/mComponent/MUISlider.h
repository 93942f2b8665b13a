/// A slider from 0 to 100 that is put together from three widgets and reports every change, whoever made it.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class MUISlider : public Layout {
public:
    /// The standard slider, 410 by 40.
    static Ref<MUISlider> getSimple();

    /// Each part is set once; a second call is ignored.
    void setBar(const Ref<Node>& bar);
    void setProgress(const Ref<Node>& progress);
    void setBall(const Ref<Node>& ball);
    const Ref<Node>& getBar() const { return bar_; }
    const Ref<Node>& getProgress() const { return progress_; }
    const Ref<Node>& getBall() const { return ball_; }

    void setSize(Size size) override;
    double getPercent() const { return percent_; }
    void setPercent(double percent);
    void addChangeListener(Callback<void(double)> listener) { listener_ = std::move(listener); }

    /// The ball can be grabbed where it juts out of the box too.
    bool hitTest(Vec2 point) const override;

protected:
    void init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void setPart(Ref<Node>& part, const Ref<Node>& widget, Vec2 anchor, int zOrder);
    void arrange();

    Ref<Node> bar_;
    Ref<Node> progress_;
    Ref<Node> ball_;
    double percent_ = 0;
    Callback<void(double)> listener_;
};

} // namespace ironshoal
