/// A count slider and a number field that write each other.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class RichSlider;
class TextField;
enum class TextFieldEvent;

/// 600 by 60.
class CountPicker : public Layout {
public:
    /// `digits` limits typing only: the slider writes its whole value.
    CountPicker(int minimum, int digits) : minimum_(minimum), digits_(digits) {}

    /// Hears every change of the slider, whoever made it.
    void onChange(Callback<void(int)> changed) { changed_ = std::move(changed); }
    /// Keeps the count as far as the cap allows.
    void setCap(int cap);
    void setCount(int count);
    /// The number in the field; 0 when it holds none.
    int getCount() const;

protected:
    void init() override;

private:
    void onSlide();
    void onEdit(TextFieldEvent event);

    int minimum_;
    int digits_;
    int cap_ = 0;
    Ref<RichSlider> slider_;
    Ref<TextField> field_;
    Callback<void(int)> changed_;
};

} // namespace ironshoal
