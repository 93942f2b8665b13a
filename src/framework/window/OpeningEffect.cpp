/*
 * Plays a window's opening in two parts that run side by side. The title nodes fade and flicker on
 * and the rising nodes move into place, while a `Cover` hides the content and then shrinks towards
 * its bottom edge. The screen mask goes up first and is taken down by the cover when it has shrunk
 * away, just before `done` runs.
 */
#include "framework/window/OpeningEffect.h"

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "framework/ScreenMask.h"

namespace ironshoal {
namespace {

constexpr double TITLE_FADE_TIME = 0.4;
constexpr double TITLE_DELAY = 0.2;
constexpr double STAGGER = 0.1;
constexpr int COVER_ORDER = 10;

// Hides the node at once and shows it when the delay is over, so that the blinking starts from a
// visible node.
void flickerOn(Node& node, double delay) {
    constexpr double BLINK_TIME = 0.2;
    constexpr int BLINKS = 2;
    node.setVisible(false);
    node.runAction(action::sequence({action::delay(delay), action::show(), action::blink(BLINK_TIME, BLINKS)}));
}

// The resting place is read before the node is moved. A node at height 100 starts at 85, rises by
// 20 to 105 and settles back to 100. The last move goes to the stored place, not by a distance, so
// the node ends exactly where it stood.
void riseIntoPlace(Node& node) {
    constexpr Vec2 DROP{0, 15};
    constexpr Vec2 RISE{0, 20};
    constexpr double FADE_TIME = 0.1;
    constexpr double RISE_TIME = 0.2;
    constexpr double SETTLE_TIME = 0.05;
    const auto place = node.getPosition();
    node.setVisible(false);
    node.setOpacity(0);
    node.setPosition(place - DROP);
    node.runAction(action::sequence({
        action::delay(TITLE_DELAY),
        action::show(),
        action::parallel({action::fadeIn(FADE_TIME), action::moveBy(RISE_TIME, RISE)}),
        action::moveTo(SETTLE_TIME, place),
    }));
}

// The clipped curtain holds an image anchored at its bottom left, so lowering the curtain's height
// cuts the image off from the top. The light is a sibling of the curtain, not its child, and is
// therefore not clipped with it.
class Cover : public Node {
public:
    Cover(const OpeningEffect& effect, double delay)
        : Node(effect.coverSize), image_(effect.coverImage), done_(effect.done), delay_(delay) {}

private:
    void init() override {
        Node::init();
        curtain_ = add<Node>(getSize());
        curtain_->setClippingEnabled(true);
        curtain_->setTouchEnabled(true);
        curtain_->add<Sprite>(image_)->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
        light_ = add<Sprite>("window_effect_light.png");
        light_->setPosition(getSize().at(ANCHOR_TOP_CENTER));
        light_->setVisible(false);
        performWithDelay(handler(this, &Cover::start), delay_);
    }

    void start() {
        light_->setVisible(true);
        schedule(handler(this, &Cover::shrink));
    }

    void shrink() {
        constexpr float UNITS_PER_FRAME = 35;
        // A cover 100 high goes to 65 and 30; the third call would give -5, so it ends the effect
        // instead.
        const float height = curtain_->getSize().h - UNITS_PER_FRAME;
        if (height > 0) {
            curtain_->setSize({getSize().w, height});
            light_->setPositionY(height);
            return;
        }
        removeFromParent();
        ScreenMask::hide();
        done_();
    }

    std::string image_;
    Callback<> done_;
    double delay_;
    Ref<Node> curtain_;
    Ref<Sprite> light_;
};

} // namespace

std::string windowBackground() {
    return imageurl() + "window_bg.png";
}

void uieffect(Node& window, OpeningEffect effect) {
    ScreenMask::show(window);
    // The title nodes and the close button are all used from here on, so none of them may be null.
    effect.titleBackground->setOpacity(0);
    effect.titleBackground->runAction(action::fadeIn(TITLE_FADE_TIME));
    flickerOn(*effect.titleTextBackground, TITLE_DELAY);
    flickerOn(*effect.titleLabel, TITLE_DELAY);
    flickerOn(*effect.closeButton, TITLE_DELAY + STAGGER);
    for (const auto& node : effect.risingNodes.value_or(std::vector<Ref<Node>>())) {
        // A hidden node is left out because rising would end by showing it.
        if (node->isVisible()) {
            riseIntoPlace(*node);
        }
    }
    // What counts is whether a list was given, not whether it has entries: 0.3 seconds with one,
    // 0.2 without.
    window.addChild(create<Cover>(effect, effect.risingNodes ? TITLE_DELAY + STAGGER : TITLE_DELAY), COVER_ORDER);
}

} // namespace ironshoal
