/// A row of an activity with a reward to claim: a button, which gives way to a stamp.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

enum class ClaimState { NotOffered, Waiting, Ready, Taken };

constexpr ClaimState claimState(bool isTaken, bool isEarned) {
    return isTaken ? ClaimState::Taken : isEarned ? ClaimState::Ready : ClaimState::Waiting;
}

/// Its layout has the children "btn_claim" and "stamp".
class RewardRow : public Layout {
protected:
    explicit RewardRow(std::string layout) : layout_(std::move(layout)) {}

    void init() override;
    void showClaim(ClaimState state);

    /// Sends the claim, with `answer()` as its callback.
    virtual void claim() = 0;
    Callback<void(const int&)> answer();
    /// The server has agreed, and the row is stamped.
    virtual void onClaimed() {}

private:
    std::string layout_;
};

} // namespace ironshoal
