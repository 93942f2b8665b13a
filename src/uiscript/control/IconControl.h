/// An icon in a frame.
#pragma once

#include "app/config/GameConstants.h"
#include "engine/Sprite.h"

namespace ironshoal {

/// Anchored at its centre. Whatever its own size, the icon is shown as large as the frame allows, times `innerScale`.
class IconControl : public Sprite {
public:
    static constexpr std::string_view PLAIN_FRAME = "list_icon_bg.png";
    static constexpr Size SIZE{108, 108};

    /// The inner scale for a mecha's picture, which leaves room around the model for its movements.
    static constexpr float MECHA_SCALE = 1.35F;

    explicit IconControl(std::string_view icon = {}, float innerScale = 1);

    /// A file or a frame; an empty name changes nothing.
    void setIcon(std::string_view icon);
    void setInnerScale(float innerScale);
    void clearIcon() { icon_->loadTexture({}); }
    /// Replaces the frame; an empty name leaves the icon bare.
    void setBgm(std::string_view frame) { loadTexture(frame); }

    void setSize(Size size) override;

private:
    Ref<Sprite> icon_;
    float innerScale_;
};

/// The frame around a piece of equipment of that quality.
std::string qualityFrame(EquipQuality quality);

/// The image of a commander's portrait. The name comes from the server, so one that we do not have gives a default.
std::string portraitPath(std::string_view icon);

} // namespace ironshoal
