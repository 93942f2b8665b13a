/*
 * Shows one hint of the function guide as either of two full-screen views. Both share a base that
 * starts loading a texture in init and calls build when it has arrived, so a view's nodes do not
 * exist before then. The radar view flies a ring with a hole in the veil from the screen's centre
 * to the target and only then adds its arrow, bubble and skip button. The secretary view shows a
 * panel from a layout file. Both leave through funguideManager's closeRadar, which is told whether
 * to keep or cancel the chain.
 */
#include "uiscript/guide/funguideViews.h"

#include "app/config/GuideRows.h"
#include "command/funguideManager.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Layout.h"
#include "engine/TextureCache.h"
#include "framework/Command.h"
#include "framework/display.h"

namespace ironshoal {
namespace {

constexpr Color VEIL = COLOR_BLACK.withAlpha(150);

/// A hint fills the screen once its art has been loaded, and frees that art when it goes.
class HintView : public Layout {
protected:
    // The row is copied, but the texture name is only a view, so the caller must pass text that
    // outlives the hint, such as a string literal.
    HintView(const FunguideRow& hint, std::string_view texture) : Layout(UI_VSIZE()), hint_(hint), texture_(texture) {}

    virtual void build() = 0;

    void init() override {
        Layout::init();
        TextureCache::getInstance().addImageAsync(texture_, handler(this, &HintView::build));
    }

    void onCleanup() override {
        // Callbacks go first, so that a load finishing late cannot call build on a view that has
        // been taken down.
        dropCallbacks();
        TextureCache::getInstance().removeTexture(texture_);
    }

    void addSkipButton() {
        constexpr float FROM_CORNER = 60;
        const auto skip = add<Button>("res/images/funguide/funguide_btn_01.png");
        skip->setName("btn_skip");
        skip->setScale(0.8);
        skip->setPosition({getSize().w - FROM_CORNER, FROM_CORNER});
        skip->onTap(handler(this, [] { funguideManager::getInstance().closeRadar(HintChain::Cancel); }));
    }

    const FunguideRow hint_;

private:
    std::string_view texture_;
};

/// Darkens the screen but for a hole under a turning ring, through which alone touches pass.
class funguideRadarView : public HintView {
public:
    // Reads arrowPoint without a check unless the design is tall, so the hint must have one. The
    // ring's size follows the row: a scale of 1.2 gives 180 by 180.
    explicit funguideRadarView(const FunguideRow& hint)
        : HintView(hint, "res/sheets/action_funguide_round.png"),
          ring_(isTallDesign() ? hint.bigarrowPoint : *hint.arrowPoint, RING * hint.radarScale) {}

    // The test uses the ring's final rectangle, not the moving picture, so touches pass at the
    // target even during the flight, and in the square's corners too.
    bool hitTest(Vec2 point) const override { return !ring_.contains(point); }

private:
    static constexpr Size RING{150, 150};
    static constexpr double FLIGHT_TIME = 0.2;

    void build() override {
        setTouchEnabled(true);
        const auto& guide = funguideManager::getInstance();
        if (hint_.direction) {
            guide.cityViewdispatch(*hint_.direction);
        }
        if (hint_.bottom) {
            guide.bottomBarLeftdispatch();
        }

        veil_ = add<ClippingNode>(create<Sprite>("res/images/funguide/action_funguide_mask.png"));
        veil_->add<Layout>(getSize(), VEIL);
        // The hole takes the same scale as the ring, so that the two stay matched.
        veil_->getStencil()->setScale(hint_.radarScale);
        addRing();
        // Puts ring and hole at the centre before the tween's first step. It uses both veil_ and
        // round_, so it has to follow their creation.
        fly(0);
        runAction(action::sequence({action::tween(FLIGHT_TIME, handler(this, &funguideRadarView::fly)),
                                    action::call(handler(this, &funguideRadarView::explain))}));
    }

    void addRing() {
        constexpr int FRAMES = 10;
        constexpr double FRAME_DELAY = 0.1;
        const auto turning = std::make_shared<Animation>(
            Command::getAnimation(1, FRAMES, "action_funguide_round_", ".png", FRAME_DELAY));
        round_ = add<Sprite>("action_funguide_round_01.png");
        round_->setName("hint_ring");
        round_->setAmbient(true);
        round_->setScale(hint_.radarScale);
        round_->runAction(action::forever(action::animate(turning)));
    }

    /// Puts the ring and its hole that share of the way from the screen's centre to the target.
    void fly(double share) {
        // With a centre of (320, 480) and a target at (100, 200), a share of 0.5 gives (210, 340),
        // and 1 gives the target itself.
        const Vec2 start = getSize().center();
        round_->setPosition(start + (ring_.center() - start) * share);
        veil_->getStencil()->setPosition(round_->getPosition());
        // The clipping node is told after each move of its stencil, once the new position is set.
        veil_->stencilChanged();
    }

    void explain() {
        addArrow();
        addBubble();
        addSkipButton();
    }

    /// 1 when the arrow and the bubble stand above the ring, -1 below it.
    int side() const { return hint_.ad == HintSide::Above ? 1 : -1; }
    // Measured from the ring's edge, not its centre: for a ring 150 high, a distance of 55 lands
    // 130 from the centre, above or below according to side.
    Vec2 beyondRing(float distance) const { return ring_.center() + Vec2(0, ring_.h / 2 + distance) * side(); }

    void addArrow() {
        constexpr float DISTANCE = 55;
        // Points toward the ring on either side: down when the arrow is above, up when it is
        // below.
        const Vec2 bob = Vec2(0, -20) * side();
        const auto arrow = add<Sprite>("res/images/funguide/funguide_arrow.png");
        arrow->setPosition(beyondRing(DISTANCE));
        arrow->setRotation(-90 * side());
        arrow->setAmbient(true);
        // The two relative moves cancel out, so the arrow does not drift however long it repeats.
        arrow->runAction(action::forever(action::sequence({action::moveBy(0.5, bob), action::moveBy(0.2, -bob)})));
    }

    void addBubble() {
        constexpr float DISTANCE = 115;
        constexpr float FONT_SIZE = 22;
        constexpr float PADDING = 40;
        constexpr float HEIGHT = 50;
        constexpr float LEFT_OVERHANG = 30;
        constexpr float RIGHT_OVERHANG = 40;
        const auto text = create<Text>(display::trans(hint_.text), FONT_SIZE);
        // The limit leaves room for the padding, so the bubble is never meant to exceed the
        // screen: at 640 the text gets 600.
        text->setMaxWidth(getSize().w - PADDING);
        const float width = text->getSize().w + PADDING;

        const Vec2 anchor = beyondRing(DISTANCE);
        // The bubble is centred unless the row says otherwise. GrowsRight starts it 30 left of the
        // anchor, and GrowsLeft ends it 40 right of it. For an anchor at 600 and a width of 300,
        // GrowsRight gives 570, which is then held to 340 on a 640 wide screen.
        float left = anchor.x - width / 2;
        if (hint_.Offset == HintBubble::GrowsRight) {
            left = anchor.x - LEFT_OVERHANG;
        } else if (hint_.Offset == HintBubble::GrowsLeft) {
            left = anchor.x + RIGHT_OVERHANG - width;
        }

        const auto bubble = add<Layout>(Size(width, HEIGHT));
        bubble->setBackGroundImage("res/images/funguide/funguide_radar.png", Rect(12, 12, 10, 10));
        // A long translation is pushed back on to the screen.
        bubble->setPosition({std::max(0.0F, std::min(left, getSize().w - width)), anchor.y - HEIGHT / 2});
        bubble->enclose(text);
    }

    const Rect ring_;
    Ref<ClippingNode> veil_;
    Ref<Sprite> round_;
};

// Unlike the radar view it leaves no hole for touches, and its veil and touch handling are set in
// the constructor, before the texture arrives.
class funguideSecretaryView : public HintView {
public:
    explicit funguideSecretaryView(const FunguideRow& hint) : HintView(hint, "res/sheets/guide.png") {
        setBackGroundColor(VEIL);
        setTouchEnabled(true);
    }

private:
    void build() override {
        constexpr Vec2 LIFT{0, 40};
        const auto panel = Command::createNodeByjsonName("funguideSecretaryPanel");
        panel->setAnchorPoint(ANCHOR_CENTER);
        panel->setPosition(getSize().center() + LIFT);
        panel->getChild<Text>("label_text")->setString(display::trans(hint_.text));
        // Closing keeps the chain of hints, whereas the skip button cancels it.
        panel->getChild<Button>("btn_close")->onTap(handler(this, [] {
            funguideManager::getInstance().closeRadar(HintChain::Keep);
        }));
        addChild(panel);
        addSkipButton();
    }
};

} // namespace

// The check on arrowPoint is what lets the radar view's constructor dereference it, so views
// should be made through here. It holds on tall designs too, though those take their point from
// bigarrowPoint.
Ref<Node> makeFunguideView(const FunguideRow& hint) {
    if (hint.arrowPoint) {
        return create<funguideRadarView>(hint);
    }
    return create<funguideSecretaryView>(hint);
}

} // namespace ironshoal
