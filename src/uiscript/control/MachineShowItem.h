/// A mecha's picture, which opens its showcase when tapped within the model's outline.
#pragma once

#include "framework/mComponent/TouchSpriteNode.h"

namespace ironshoal {

class macheInfo;

/// The model's outline within its picture, from the bottom left, as the art build writes it; empty when it has none.
std::vector<Vec2> readOutline(int sid);

struct MachineShowLook {
    bool touchable = false;
    bool animated = false;
};

/// Anchored at its bottom left.
class MachineShowItem : public TouchSpriteNode {
public:
    /// The sid must have a row.
    MachineShowItem(int sid, int count, MachineShowLook look = {});

    /// Makes the position that was just set the centre of the scaled picture.
    void center();
    void setCount(int count);

protected:
    void init() override;
    void touchEnded() override;

private:
    Ref<macheInfo> mecha_;
    MachineShowLook look_;
};

} // namespace ironshoal
