/// A button of the second row of tabs, inside a page. Its owner puts the one chosen before back to normal.
#pragma once

#include "base/Signal.h"
#include "engine/Layout.h"

namespace ironshoal {

class Sprite;
class Text;

/// Anchored at its centre.
class propSecondMemu : public Layout {
public:
    enum class State { Normal, Chosen };

    static constexpr Size SIZE{160, 70};

    explicit propSecondMemu(std::string caption) : Layout(SIZE), caption_(std::move(caption)) {}

    /// A tap has chosen this button.
    Signal<propSecondMemu&> SECOND_CLICK;

    void setState(State state);

protected:
    void init() override;

private:
    void choose();

    std::string caption_;
    Ref<Sprite> bg_;
    Ref<Text> text_;
};

} // namespace ironshoal
