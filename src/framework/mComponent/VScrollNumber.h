/// One reel of digits that spins up, slows down and stops on a given digit.
#pragma once

#include "engine/Sprite.h"

#include <optional>

namespace ironshoal {

/// As large as one digit's image, which is named by a prefix, the digit and ".png".
class VScrollNumber : public Widget {
public:
    explicit VScrollNumber(std::string prefix, float extraSpeed = 0)
        : prefix_(std::move(prefix)), extraSpeed_(extraSpeed) {}

    /// Starts the reel, which then spins until it is given a digit.
    void began();
    /// The digit to stop on. Starts the reel if it stands still.
    void setNumber(int digit);
    /// The digit that fills the window, or is leaving it.
    int getNumber() const { return digit_; }
    /// The seconds at full speed before the reel slows down.
    void setDelay(double seconds) { delay_ = seconds; }
    /// Sets the one listener to the reel's stopping.
    void addListener(Callback<> listener) { listener_ = std::move(listener); }

protected:
    void init() override;

private:
    enum class Phase { Still, SpeedingUp, FullSpeed, SlowingDown, Approaching };

    void step();
    void changeSpeed();
    void stop();
    void showReel();

    std::string prefix_;
    float extraSpeed_;
    double delay_ = 0;
    Callback<> listener_;

    Ref<Sprite> lower_;
    Ref<Sprite> upper_;
    Ref<Action> spinning_;
    Phase phase_ = Phase::Still;
    std::optional<int> target_;
    int digit_ = 0;
    float travelled_ = 0; ///< How far the lower image has moved down.
    float speed_ = 0;
};

} // namespace ironshoal
