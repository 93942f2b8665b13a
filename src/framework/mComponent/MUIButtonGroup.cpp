/*
 * Keeps one button of a group chosen, routing both taps and calls from code through
 * `setCurrentButtonByIndex`, which moves the highlight and then tells the listener.
 */
#include "framework/mComponent/MUIButtonGroup.h"

#include "engine/Button.h"

namespace ironshoal {

namespace {

void showChosen(Button& button, bool chosen) {
    button.setTouchEnabled(!chosen);
    button.setHighlighted(chosen);
}

} // namespace

void MUIButtonGroup::addButton(const Ref<Button>& button) {
    buttons_.push_back(button);
    // Read after the push, so the first button gets 1. A button that dies keeps its slot, so the
    // others' indices stay valid.
    const auto groupIndex = static_cast<int>(buttons_.size());
    button->onTap(handler(this, [this, groupIndex] { setCurrentButtonByIndex(groupIndex); }));
}

void MUIButtonGroup::addButtons(std::initializer_list<Ref<Button>> buttons) {
    for (const auto& button : buttons) {
        addButton(button);
    }
}

void MUIButtonGroup::setCurrentButtonByIndex(int index) {
    const auto chosen = getButton(index);
    if (!chosen) {
        return;
    }
    // The previous button is released first: choosing the same one again would otherwise leave it
    // without its highlight.
    if (const auto previous = getCurrentButton()) {
        showChosen(*previous, false);
    }
    // Set before the listener runs, which may ask for the current index.
    current_ = index;
    showChosen(*chosen, true);
    listener_(index);
}

void MUIButtonGroup::setCurrentButton(const Button& button) {
    const auto found = std::ranges::find(buttons_, &button, [](const auto& member) { return member.lock().get(); });
    if (found != buttons_.end()) {
        setCurrentButtonByIndex(static_cast<int>(found - buttons_.begin()) + 1);
    }
}

Ref<Button> MUIButtonGroup::getCurrentButton() const {
    return current_ ? getButton(*current_) : nullptr;
}

Ref<Button> MUIButtonGroup::getButton(int index) const {
    return index >= 1 && index <= std::ssize(buttons_) ? buttons_[index - 1].lock() : nullptr;
}

void MUIButtonGroup::destory() {
    dropCallbacks();
    buttons_.clear();
    current_.reset();
    listener_ = {};
}

} // namespace ironshoal
