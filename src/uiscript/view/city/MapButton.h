/// The things on an island map that answer a tap with a click and a dark flash.
#pragma once

#include "framework/mComponent/TouchSpriteNode.h"

namespace ironshoal {

class MapButton : public TouchSpriteNode {
public:
    using TouchSpriteNode::TouchSpriteNode;

    /// To black and back, each in `seconds`.
    static Ref<Action> flash(double seconds);

protected:
    /// Runs after the flash, during which nothing else can be touched.
    virtual void flashEnded() = 0;

private:
    void touchEnded() override;
};

/// The ground tile of a production site, or the production island's way back to the city.
class PlaceHolderButton : public MapButton {
public:
    using MapButton::MapButton;

    static constexpr std::string_view CITY_ICON = "city_icon.png";

    void addTapListener(Callback<> listener) { listener_ = std::move(listener); }

protected:
    void init() override;

private:
    void flashEnded() override { listener_(); }

    Callback<> listener_;
};

} // namespace ironshoal
