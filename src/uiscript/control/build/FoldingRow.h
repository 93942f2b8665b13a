/// The base of the list rows that unfold a panel at a tap, and say so with their arrow.
#pragma once

#include "command/GuideSteps.h"
#include "engine/Layout.h"

namespace ironshoal {

class Button;
class LeafNode;
class ListView;
class RootNode;

/// Its layout has the arrow "btn_expand".
class FoldingRow : public Layout {
public:
    /// Puts the row into a new root at the end of the list.
    void appendTo(const Ref<ListView>& list);
    void toggle();
    void fold();

protected:
    explicit FoldingRow(std::string layout) : layout_(std::move(layout)) {}
    void init() override;

    /// Makes the panel, anew at each opening.
    virtual Ref<Node> createDetail() = 0;
    virtual bool canOpen() const { return true; }
    /// The arrow of a row that cannot open is an information button.
    virtual void showInfo() {}
    void refreshArrow();

    /// The guide's three steps through a row: the tap on it, the wait while it unfolds, and a button of its panel.
    struct GuidedOpening {
        StepGroup row;
        StepGroup opening;
        StepGroup button;
    };
    /// For `createDetail`.
    void guideTo(const Ref<Node>& button, GuidedOpening steps);

private:
    void rootNodeClickListener(LeafNode& leaf);
    bool isOpen() const;

    std::string layout_;
    Weak<RootNode> root_;
    Ref<Button> arrow_;
};

} // namespace ironshoal
