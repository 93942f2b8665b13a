/*
 * Joins a number field to a `RichSlider`, with the slider deciding what is valid. A typed number
 * goes to the slider, which clamps it and calls `onSlide`; that writes the result back into the
 * field and tells the listener.
 */
#include "uiscript/control/CountPicker.h"

#include "base/Strings.h"
#include "engine/TextField.h"
#include "framework/Command.h"
#include "uiscript/control/RichSlider.h"

namespace ironshoal {

void CountPicker::init() {
    Layout::init();
    Command::loadLayout(*this, "CountPicker");
    field_ = getChild<TextField>("field_count");
    field_->setMaxLength(digits_);
    field_->setString(std::to_string(minimum_));
    field_->addEventListenerTextField(handler(this, &CountPicker::onEdit));
    slider_ = mount<RichSlider>("slider_box");
    slider_->addEventListenerSlider(handler(this, &CountPicker::onSlide));
}

void CountPicker::setCap(int cap) {
    // Read first, because both limit setters below make the slider overwrite the field.
    const int count = getCount();
    cap_ = cap;
    // An earlier cap of 0 has pushed the minimum down.
    slider_->setMinimumValue(minimum_);
    slider_->setMaxValue(cap);
    setCount(count);
}

void CountPicker::setCount(int count) {
    slider_->setPercent(count);
}

int CountPicker::getCount() const {
    return static_cast<int>(parseInteger(field_->getString()).value_or(0));
}

void CountPicker::onSlide() {
    field_->setString(std::to_string(slider_->getPercent()));
    changed_(slider_->getPercent());
}

void CountPicker::onEdit(TextFieldEvent event) {
    if (event == TextFieldEvent::Insert || event == TextFieldEvent::DeleteBackward) {
        // With a cap of 80, typing 250 gives 80. The floor of 1 matters for a cap of 0: the slider
        // ignores 0, but clamps 1 down to 0 and so corrects the field.
        setCount(std::min(getCount(), std::max(cap_, 1)));
    } else if (event == TextFieldEvent::Detach && field_->getString().empty()) {
        field_->setString("0");
    }
}

} // namespace ironshoal
