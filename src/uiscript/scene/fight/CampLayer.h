/// A layer of one camp's half of the battlefield. Nothing in it shows beyond the line between the camps.
#pragma once

#include "command/fightMapManager.h"
#include "engine/Action.h"
#include "engine/StraightClippingNode.h"
#include "framework/GlobalEnum.h"

namespace ironshoal {

class CampLayer : public StraightClippingNode {
public:
    explicit CampLayer(Camp camp) : StraightClippingNode(newMask(camp)) {}

    /// Several deaths at once make one tremor, which ends where the layer belongs.
    void shake() {
        stopAllActions();
        setPosition({});
        runAction(action::shake(SHAKE_TIME, SHAKE_STRENGTH));
    }

private:
    static constexpr double MASK_SCALE = 2;
    static constexpr double SHAKE_TIME = 0.6;
    static constexpr double SHAKE_STRENGTH = 8;

    static Ref<Sprite> newMask(Camp camp) {
        auto mask = create<Sprite>(imageurl() + (camp == Camp::Left ? "fight/mask3.png" : "fight/mask4.png"));
        mask->setAnchorPoint({});
        mask->setScale(MASK_SCALE);
        return mask;
    }
};

} // namespace ironshoal
