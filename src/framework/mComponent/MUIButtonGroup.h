/// A row of buttons of which one is chosen: it stays highlighted and takes no further tap.
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace ironshoal {

class Button;

/// Keep the group as a member; it keeps no button alive. Indices count from 1.
class MUIButtonGroup : public Owner {
public:
    MUIButtonGroup() = default;
    MUIButtonGroup(const MUIButtonGroup&) = delete;
    MUIButtonGroup& operator=(const MUIButtonGroup&) = delete;

    /// Takes over the button's tap handler.
    void addButton(const Ref<Button>& button);
    void addButtons(std::initializer_list<Ref<Button>> buttons);

    /// Sets the one listener, which gets the index after every choice.
    void addGroupListener(Callback<void(int)> listener) { listener_ = std::move(listener); }

    /// Chooses as a tap would, and tells the listener even if that button was the chosen one.
    void setCurrentButtonByIndex(int index);
    void setCurrentButton(const Button& button);

    /// Nothing before the first choice.
    std::optional<int> getCurrentIndex() const { return current_; }
    Ref<Button> getCurrentButton() const;
    /// Null for an index that has no button.
    Ref<Button> getButton(int index) const;

    /// Drops the listener and the buttons.
    void destory();

private:
    std::vector<Weak<Button>> buttons_;
    std::optional<int> current_;
    Callback<void(int)> listener_;
};

} // namespace ironshoal
