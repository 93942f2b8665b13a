/// The bar of experience, energy and running times: a thin bar with a glow behind its fill and a streak over it.
#pragma once

#include "framework/mComponent/MUIProgressBar.h"

namespace ironshoal {

enum class BarLook { Experience, Energy };

class MUIRichProgressBar : public MUIProgressBar {
public:
    /// One of the two standard bars, 6 high and empty. The node's box is the bar; the glow lies around it.
    MUIRichProgressBar(BarLook look, float width);
    MUIRichProgressBar(std::string_view bar, std::string_view background, std::string_view glow, std::string_view light,
                       BarDirection direction = BarDirection::LeftToRight);
    /// One of the two standard bars, put into the named box of a layout and as wide as it.
    static Ref<MUIRichProgressBar> fill(Node& panel, std::string_view box, BarLook look);

    void setGrowBackground(std::string_view image);
    void setLightForeground(std::string_view image) { lightForeground_->loadTexture(image); }
    void setGrowScale9Rect(Rect caps);
    /// Moves the bar into its glow, which then begins at the node's origin.
    void setInnerContainerPosition(Vec2 position) override;

protected:
    void init() override;
    void showPercent(double percent) override;

private:
    MUIRichProgressBar(const std::string& stem, float width);

    Ref<Sprite> growbackground_;
    Ref<Sprite> lightForeground_;
    Vec2 glowMargin_;
    float glowMinWidth_ = 0;
};

} // namespace ironshoal
