/*
 * Spins a reel of digits and stops it on a chosen one. Two sprites show the present digit and the
 * next, sliding down by the speed in each step. The speed changes only as a digit passes: up to
 * full speed, a timed hold, down again, then a slow approach to the target. Until setNumber gives
 * a target, the reel keeps spinning.
 */
#include "framework/mComponent/VScrollNumber.h"

#include <cmath>
#include <utility>

namespace ironshoal {

namespace {

constexpr int DIGITS = 10;
// In units a frame.
constexpr float START_SPEED = 5;
constexpr float FULL_SPEED = 25;
constexpr float APPROACH_SPEED = 4;
constexpr float SPEED_STEP = 4;

} // namespace

void VScrollNumber::init() {
    Widget::init();
    setClippingEnabled(true);
    lower_ = add<Sprite>();
    upper_ = add<Sprite>();
    lower_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    upper_->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    // The images must be loaded before the size is read from them.
    showReel();
    setSize(lower_->getSize());
}

void VScrollNumber::began() {
    if (phase_ == Phase::Still) {
        phase_ = Phase::SpeedingUp;
        speed_ = START_SPEED;
        spinning_ = schedule(handler(this, &VScrollNumber::step));
    }
}

void VScrollNumber::setNumber(int digit) {
    target_ = std::clamp(digit, 0, DIGITS - 1);
    // On a spinning reel this has no effect, and just the target changes.
    began();
}

void VScrollNumber::step() {
    const float height = std::max(1.0F, getSize().h);
    travelled_ += speed_;
    if (travelled_ >= height) {
        // The remainder is kept for smooth motion: at a height of 40, 38 + 5 = 43 leaves 3. The
        // lower bound on the height keeps fmod from dividing by zero.
        travelled_ = std::fmod(travelled_, height);
        digit_ = (digit_ + 1) % DIGITS;
        if (phase_ == Phase::Approaching && digit_ == target_) {
            stop();
            return;
        }
        changeSpeed();
    }
    showReel();
}

void VScrollNumber::changeSpeed() {
    // With no extra speed it climbs 5, 9, 13, 17, 21, 25, one step a digit, and later falls the
    // same way. If the approach begins on the target digit itself, the reel makes one more full
    // round.
    if (phase_ == Phase::SpeedingUp && speed_ < FULL_SPEED + extraSpeed_) {
        speed_ += SPEED_STEP;
    } else if (phase_ == Phase::SpeedingUp) {
        phase_ = Phase::FullSpeed;
        performWithDelay(handler(this, [this] { phase_ = Phase::SlowingDown; }), delay_);
    } else if (phase_ == Phase::SlowingDown && speed_ <= START_SPEED) {
        phase_ = Phase::Approaching;
        speed_ = APPROACH_SPEED;
    } else if (phase_ == Phase::SlowingDown && target_) {
        speed_ -= SPEED_STEP;
    }
}

void VScrollNumber::stop() {
    stopAction(std::exchange(spinning_, nullptr));
    phase_ = Phase::Still;
    target_.reset();
    travelled_ = 0;
    showReel();
    // Called last, when the reel is reset and still, so the listener can start it again.
    listener_();
}

void VScrollNumber::showReel() {
    const auto imageOf = [this](int digit) { return prefix_ + std::to_string(digit % DIGITS) + ".png"; };
    lower_->loadTexture(imageOf(digit_));
    // After 9 the next image is 0, through the remainder in imageOf.
    upper_->loadTexture(imageOf(digit_ + 1));
    lower_->setPositionY(-travelled_);
    upper_->setPositionY(lower_->getSize().h - travelled_);
}

} // namespace ironshoal
