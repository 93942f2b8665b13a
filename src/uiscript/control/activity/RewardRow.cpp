/*
 * Ties the claim button to the subclass's claim() and turns the server's result into the row's
 * look. Any result but RESULT_OK leaves the row as it was, so the button can be tapped again.
 */
#include "uiscript/control/activity/RewardRow.h"

#include "app/connect/BaseConnect.h"
#include "engine/Button.h"
#include "framework/Command.h"

namespace ironshoal {

void RewardRow::init() {
    Layout::init();
    Command::loadLayout(*this, layout_);
    getChild<Button>("btn_claim")->onTap(handler(this, &RewardRow::claim));
}

void RewardRow::showClaim(ClaimState state) {
    const auto button = getChild<Button>("btn_claim");
    // NotOffered shows neither button nor stamp, and Waiting shows a button that takes no taps.
    button->setVisible(state == ClaimState::Waiting || state == ClaimState::Ready);
    button->setEnabled(state == ClaimState::Ready);
    getChild("stamp")->setVisible(state == ClaimState::Taken);
}

Callback<void(const int&)> RewardRow::answer() {
    return handler(this, [this](int result) {
        if (result == RESULT_OK) {
            showClaim(ClaimState::Taken);
            onClaimed();
        }
    });
}

} // namespace ironshoal
