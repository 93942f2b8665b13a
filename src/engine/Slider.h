/// A horizontal slider from 0 to 100.
#pragma once

#include "engine/Texture.h"
#include "engine/Widget.h"

namespace ironshoal {

/// Anchored at its centre. Its box is the track, and it can be grabbed as far out as its thumb reaches.
class Slider : public Widget {
public:
    explicit Slider(std::string_view track = {}, std::string_view fill = {}, std::string_view thumb = {});

    double getPercent() const { return percent_; }
    /// Tells no listener.
    void setPercent(double percent) { change(percent_, std::clamp(percent, 0.0, 100.0)); }

    /// Sets the one handler that gets the percentage whenever the finger puts the thumb somewhere.
    void onChange(Callback<void(double)> changed) { changed_ = std::move(changed); }

    bool hitTest(Vec2 point) const override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void follow(const Touch& touch);

    SpriteFrame track_;
    SpriteFrame fill_;
    SpriteFrame thumb_;
    double percent_ = 0;
    Callback<void(double)> changed_;
};

} // namespace ironshoal
