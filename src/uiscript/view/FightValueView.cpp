/*
 * Announces a changed fight value with a short-lived banner and keeps track of the value last
 * announced. One event sets that baseline silently; the other waits a moment, then compares the
 * current value with the baseline and passes both to the static show call. From there the banner
 * runs on its own timers: the digits of the new value ripple one by one, the difference appears
 * and drifts, and the banner removes itself.
 */
#include "uiscript/view/FightValueView.h"

#include "app/data/EventType.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/TextAtlas.h"
#include "framework/GlobalEnum.h"
#include "framework/SceneChild.h"

namespace ironshoal {
namespace {

constexpr int BANNER_ORDER = 550;
constexpr float BANNER_Y = 300;
constexpr float BANNER_HEIGHT = 40;
constexpr float CAPTION_WIDTH = 130;
constexpr float CAPTION_SCALE = 1.3F;

constexpr Size DIGIT_GLYPH{36, 43};
// Smaller than the glyph width of 36, so neighbouring digit cells overlap by 6.
constexpr float DIGIT_PITCH = 30;
constexpr double RIPPLE_DELAY = 0.1;
constexpr double RIPPLE_TIME = 0.15;
constexpr float RIPPLE_SCALE = 2;

constexpr Size CHANGE_GLYPH{20, 24};
constexpr Vec2 SIGN_PLACE{170, 25};
constexpr Vec2 AMOUNT_PLACE{185, 25};
constexpr float SIGN_SCALE = 0.8F;
constexpr Vec2 CHANGE_DRIFT{10, 40};
constexpr double DRIFT_TIME = 1;
constexpr double PAUSE = 0.2;

/// Lets the changes that come together be counted together.
constexpr double ANNOUNCE_DELAY = 0.1;

std::string fontImage(std::string_view name) {
    return "res/images/bmpfont/" + std::string(name);
}

std::int64_t currentFightValue() {
    return Player::getInstance().island().getFightCount();
}

} // namespace

void FightValueView::show(std::int64_t before, std::int64_t now) {
    // Past this test the two values differ, so showChange needs no case for a difference of zero.
    // Closing first keeps a new banner from lying over an older one.
    if (before != now) {
        close();
        addSceneChild(create<FightValueView>(before, now), BANNER_ORDER);
    }
}

void FightValueView::close() {
    if (const auto panel = findSceneChild<FightValueView>()) {
        panel->removeFromParent();
    }
}

void FightValueView::init() {
    const std::string digits = std::to_string(now_);
    const auto count = static_cast<int>(digits.size());
    // The width grows with the number of digits, and the centring below reads it back. For 12345
    // it is 130 + 30 * 5 = 280.
    setSize({CAPTION_WIDTH + DIGIT_PITCH * count, BANNER_HEIGHT});
    setPosition({(UI_VSIZE().w - getSize().w) / 2, BANNER_Y});

    const auto caption = add<Sprite>(fontImage("font_fightValue.png"));
    caption->setScale(CAPTION_SCALE);
    caption->setAnchorPoint(ANCHOR_CENTER_RIGHT);
    caption->setPosition({CAPTION_WIDTH + DIGIT_PITCH / 3, BANNER_HEIGHT / 2});
    for (int place = 1; place <= count; ++place) {
        addDigit(digits[place - 1], place);
    }
    // Counted from the start of the last digit's ripple, plus the pause. With five digits the last
    // one starts at 0.5 s and ends at 0.8 s, so the change appears at 0.7 s, while that digit is
    // still shrinking.
    performWithDelay(handler(this, &FightValueView::showChange), RIPPLE_DELAY * count + PAUSE);
}

// `place` counts from 1 and sets both the position and the delay, which is what makes the ripple
// run from left to right.
void FightValueView::addDigit(char digit, int place) {
    const auto label = add<TextAtlas>(std::string(1, digit), fontImage("font_bmgSmall.png"), DIGIT_GLYPH);
    label->setPosition({CAPTION_WIDTH + DIGIT_PITCH * place, BANNER_HEIGHT / 2});
    label->runAction(action::sequence({action::delay(RIPPLE_DELAY * place), action::scaleTo(RIPPLE_TIME, RIPPLE_SCALE),
                                       action::scaleTo(RIPPLE_TIME, 1)}));
}

// The sign is an image of its own, so the amount is written without one: from 1200 to 950 gives
// the minus image and "250". Both hang on one node so that a single move carries them together.
void FightValueView::showChange() {
    const bool rose = now_ > before_;
    const auto change = add<Node>();
    const auto sign = change->add<Sprite>(fontImage(rose ? "font_plus.png" : "font_minus.png"));
    sign->setScale(SIGN_SCALE);
    sign->setPosition(SIGN_PLACE);
    const auto amount =
        change->add<TextAtlas>(std::to_string(std::abs(now_ - before_)),
                               fontImage(rose ? "font_bmgAdd.png" : "font_bmgReduce.png"), CHANGE_GLYPH);
    amount->setAnchorPoint(ANCHOR_CENTER_LEFT);
    amount->setPosition(AMOUNT_PLACE);
    change->runAction(action::moveBy(DRIFT_TIME, CHANGE_DRIFT));
    // Removal comes 1.2 s after this call, once the drift of 1 s is over, and takes the change
    // node along with the banner.
    runAction(action::sequence({action::delay(DRIFT_TIME + PAUSE), action::removeSelf()}));
}

fightValueManager::fightValueManager() {
    addEvent(COMMAND_PLAYER_BYTESREAD, handler(this, [this] { setFightValue(currentFightValue()); }));
    addEvent(COMMAND_PLAYER_POWER_CHANGE, handler(this, [this] {
                 // Until a baseline is set there is nothing to compare with, so the event is
                 // dropped. Without a running scene it is dropped too, but the baseline stays, and
                 // the next announcement includes the missed change.
                 if (const auto& scene = Director::getInstance().getRunningScene(); shown_ && scene) {
                     scene->performWithDelay(handler(this, &fightValueManager::announce), ANNOUNCE_DELAY);
                 }
             }));
}

// Several events within the delay each schedule a call. The first moves the baseline to the
// current value and shows the whole difference; the later ones then find equal values, unless the
// value has changed again, and show nothing. The dereference relies on the event handler having
// checked that a baseline exists.
void fightValueManager::announce() {
    const auto now = currentFightValue();
    FightValueView::show(*std::exchange(shown_, now), now);
}

} // namespace ironshoal
