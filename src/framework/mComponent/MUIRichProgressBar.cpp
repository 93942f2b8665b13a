/*
 * Sizes two extra sprites along with the fill of a percentage bar: a glow behind it and a light
 * over it. The standard looks pass through a chain of constructors that turns a name stem into
 * four images, then sets caps, margin and size. From then on showPercent derives both sprites from
 * the filled length and hands over to the base class for the bar itself.
 */
#include "framework/mComponent/MUIRichProgressBar.h"

#include <cmath>

namespace ironshoal {

namespace {

constexpr float STANDARD_HEIGHT = 6;
constexpr Rect STANDARD_GLOW_CAPS{19, 17, 7, 2};
constexpr Vec2 STANDARD_GLOW_MARGIN{15, 16};
constexpr float LIGHT_INSET = 2;
constexpr int GLOW_ORDER = -1;
constexpr int LIGHT_ORDER = 10;

} // namespace

MUIRichProgressBar::MUIRichProgressBar(BarLook look, float width)
    : MUIRichProgressBar(look == BarLook::Experience ? "progress_exp" : "progress_energy", width) {}

Ref<MUIRichProgressBar> MUIRichProgressBar::fill(Node& panel, std::string_view box, BarLook look) {
    // The box must already be in the panel, since its width is read before the bar is mounted.
    return panel.mount<MUIRichProgressBar>(box, look, panel.getChild(box)->getSize().w);
}

// The stem "progress_exp" gives progress_exp.png for the bar, progress_exp_bg_light.png for the
// glow and progress_exp_light.png for the light. Both looks share one background.
MUIRichProgressBar::MUIRichProgressBar(const std::string& stem, float width)
    : MUIRichProgressBar(stem + ".png", "progress_statu_bg.png", stem + "_bg_light.png", stem + "_light.png") {
    setBarScale9Rect(STANDARD_CAPS);
    setBgScale9Rect(STANDARD_CAPS);
    setGrowScale9Rect(STANDARD_GLOW_CAPS);
    // Set directly, because setInnerContainerPosition would also move the layer and shift the bar
    // inside its node.
    glowMargin_ = STANDARD_GLOW_MARGIN;
    MUIProgressBar::setSize({width, STANDARD_HEIGHT});
}

MUIRichProgressBar::MUIRichProgressBar(std::string_view bar, std::string_view background, std::string_view glow,
                                       std::string_view light, BarDirection direction)
    : MUIProgressBar(bar, background, direction), growbackground_(create<Sprite>(glow)),
      lightForeground_(create<Sprite>(light)) {}

void MUIRichProgressBar::init() {
    MUIProgressBar::init();
    growbackground_->setName("glow");
    growbackground_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    layer().addChild(growbackground_, GLOW_ORDER);

    lightForeground_->setName("light");
    lightForeground_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    lightForeground_->setPositionX(LIGHT_INSET);
    layer().addChild(lightForeground_, LIGHT_ORDER);
    showPercent(0);
}

void MUIRichProgressBar::setGrowBackground(std::string_view image) {
    growbackground_->loadTexture(image);
    // The glow's height comes from its image, so a new image has to be laid out again.
    showPercent(getPercent());
}

void MUIRichProgressBar::setGrowScale9Rect(Rect caps) {
    growbackground_->setCapInsets(caps);
    // Twice the left cap and one unit between: caps that start at 19 give 39. The next showPercent
    // applies it.
    glowMinWidth_ = 2 * caps.x + 1;
}

void MUIRichProgressBar::setInnerContainerPosition(Vec2 position) {
    MUIProgressBar::setInnerContainerPosition(position);
    glowMargin_ = position;
    // The glow is a child of the layer just moved, so the opposite offset brings it back to the
    // node's origin.
    growbackground_->setPosition(-glowMargin_);
}

void MUIRichProgressBar::showPercent(double percent) {
    const double filled = getSize().w * percent / 100;

    // The glow outreaches the fill by the margin at both ends: a width of 200 at 50 percent with a
    // margin of 15 gives 100 + 30 = 130. At 0 percent the minimum of 39 wins over 30.
    const double glowWidth = std::max<double>(glowMinWidth_, filled + 2 * std::abs(glowMargin_.x));
    growbackground_->setSize({glowWidth, growbackground_->getSpriteFrame().size().h});
    growbackground_->setPosition(-glowMargin_);

    const Size light = lightForeground_->getSpriteFrame().size();
    const double lightWidth = filled - 2 * LIGHT_INSET;
    // Hidden while the fill is shorter than the image itself. At 0 percent lightWidth is -4, and
    // the lower bound in the next line keeps the size from going negative.
    lightForeground_->setVisible(lightWidth >= light.w);
    lightForeground_->setSize({std::max<double>(lightWidth, light.w), light.h});

    MUIProgressBar::showPercent(percent);
}

} // namespace ironshoal
