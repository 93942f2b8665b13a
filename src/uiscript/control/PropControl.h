/// The cell of an item, a stack of mechas or a piece of equipment.
#pragma once

#include "engine/Layout.h"

namespace ironshoal {

class AwardItem;
class IconControl;
class Text;

struct PropLook {
    bool frame = true;
    bool name = false;
    bool count = false;
    /// A tap opens the thing's card.
    bool clickable = false;
};

/// 108 by 108, with the name in a row below. The anchor is taken on the square, so showing the name does not move it.
class PropControl : public Layout {
public:
    explicit PropControl(Ref<AwardItem> prop = nullptr, PropLook look = {});

    const Ref<AwardItem>& getProp() const { return prop_; }
    void setProp(Ref<AwardItem> prop);

    void showBackground(bool shown);
    void showName(bool shown);
    void showCount(bool shown);
    void setCountSize(float fontSize);
    void setCanClick();
    void setAnchorPoint(Vec2 anchor);

protected:
    void init() override;

private:
    void refresh();

    Ref<AwardItem> prop_;
    PropLook look_;
    Vec2 headAnchor_;
    Ref<IconControl> head_;
    Ref<Text> name_;
    Ref<Text> count_;
};

/// Opens a mecha's showcase, or the card of anything else.
void showCardOf(const Ref<AwardItem>& item);

} // namespace ironshoal
