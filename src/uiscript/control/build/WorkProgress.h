/// The bar and the time left of a construction or an order.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class MUIRichProgressBar;
class Text;

class WorkProgress : public Layout {
public:
    using Layout::Layout;
    /// Makes one that fills the named box of a layout.
    static Ref<WorkProgress> fill(Node& panel, std::string_view box);

    void show(int secondsLeft, int duration);
    /// The same, with the bar moving there.
    void advance(int secondsLeft, int duration);
    /// Takes the place of the time until the next `show`.
    void showCaption(std::string_view text, Color color);

protected:
    void init() override;

private:
    Ref<MUIRichProgressBar> bar_;
    Ref<Text> time_;
};

} // namespace ironshoal
