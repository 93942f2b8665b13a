/// What the equipment windows share: a piece's row, its card and the ways out of it, and the turning of a carousel.
#pragma once

#include "engine/Layout.h"
#include "framework/mComponent/MUIPageView.h"
#include "uiscript/view/TipsManager.h"

namespace ironshoal {

class BaseWindow;
class EquipItem;

/// A piece's cell, name and description, in a layout that has "cell", "label_name" and perhaps "label_desc".
class EquipPanel : public Layout {
public:
    /// A tap on the cell closes `window` if an action is chosen on the card.
    EquipPanel(std::string layout, BaseWindow& window, EquipCardMode mode)
        : layout_(std::move(layout)), window_(window), mode_(mode) {}

    const Ref<Equip>& equip() const;
    void setEquip(const Ref<Equip>& equip);
    void refreshCell();

protected:
    void init() override;
    void showCard();

private:
    std::string layout_;
    BaseWindow& window_;
    EquipCardMode mode_;
    Ref<EquipItem> equipitem_;
};

/// Opens the window of a card's action. A piece whose slot is free is put on at once.
void followEquipAction(EquipAction action, const Ref<Equip>& equip);

/// Serves the two buttons that lead to where pieces are won and drawn.
void linkEquipSources(BaseWindow& window, const Node& bar);

/// The picture of a series' mecha.
std::string seriesPicture(int series);

/// Makes an arrow at the left or the right edge pulse towards the middle.
void pulseArrow(Node& arrow, PageTurn side);
/// Tells which way a finger has travelled over a widget.
void onSwipe(Widget& widget, Callback<void(PageTurn)> swiped);

} // namespace ironshoal
