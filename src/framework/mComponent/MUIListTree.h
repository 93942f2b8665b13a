/// A list whose rows unfold a panel beneath them, and which scrolls that panel into view as it grows.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class ListView;

/// The panel under a row. A closed row has none, so each opening fills a new one.
class LeafNode : public Layout {
public:
    /// Gets true when the panel has opened, and false when it has closed and is about to go.
    Callback<void(bool)> effectOverListener;
};

/// A row. Its maker sizes it and adds its content; a tap on it opens or closes its panel.
class RootNode : public Layout {
public:
    RootNode(const Ref<ListView>& list, double duration);

    /// Sets the filler, which adds a new panel's content and gives the panel its full size.
    void addListener(Callback<void(LeafNode&)> filler) { filler_ = std::move(filler); }

    /// Opens or closes the panel, from whatever height it has reached.
    void dispachEvent();
    /// Whether the panel is open or opening.
    bool isOpen() const { return getLeafNode() && !hiding_; }
    /// Null while the row is closed.
    Ref<LeafNode> getLeafNode() const;

protected:
    void init() override;

private:
    void open(ListView& list);
    void insertLeaf(ListView& list);
    void stepEffect();
    void grow(ListView& list, LeafNode& leaf);
    void shrink(LeafNode& leaf);
    void stopEffect();

    Weak<ListView> list_;
    Weak<LeafNode> leaf_;
    Callback<void(LeafNode&)> filler_;
    Ref<Action> effect_;
    float frameCount_;
    float step_ = 0;
    float endHeight_ = 0;
    /// How far the list has yet to scroll for the whole panel to show.
    float scrollOwed_ = 0;
    bool hiding_ = false;
};

/// Makes the rows of a list view: `MUIListTree(list).getRootNode()`. The rows do not need it afterwards.
class MUIListTree {
public:
    explicit MUIListTree(Ref<ListView> list) : list_(std::move(list)) {}

    /// The opening time of the rows made from now on.
    void setDuration(double seconds) { duration_ = seconds; }
    /// Appends a new row.
    Ref<RootNode> getRootNode() const;

private:
    Ref<ListView> list_;
    double duration_ = 0.3;
};

} // namespace ironshoal
