/// The geometry of the battlefield at this design height, and the channel on which a dying fighter is heard.
#pragma once

#include "app/config/GameConstants.h"
#include "base/Geometry.h"
#include "base/Service.h"
#include "base/Signal.h"

#include <array>

namespace ironshoal {

/// The record's left side stands on the lower part of the screen, and its right side on the upper.
enum class Camp { Left = 1, Right };

/// Each camp's ground is a band of two tiles, which slide by one unit of height a frame and take turns in front.
struct BattlefieldPoints {
    /// From the front row's first slot to the back row's last.
    using SlotPoints = std::array<Vec2, FORMATION_SLOTS>;

    /// Where the tiles of the upper and of the lower band start.
    Vec2 topbgPt1;
    Vec2 topbgPt2;
    Vec2 downbgPt1;
    Vec2 downbgPt2;
    /// Of the tiles.
    double scale = 1;
    SlotPoints tankLPostion;
    SlotPoints tankRPostion;

    /// How far across a band's tiles move in a frame.
    double topmovex = double{topbgPt1.x - topbgPt2.x} / (topbgPt1.y - topbgPt2.y);
    double downmovex = double{downbgPt2.x - downbgPt1.x} / (downbgPt2.y - downbgPt1.y);
    /// The x at which a tile jumps back to the second start.
    double topChangex = 2 * topbgPt1.x - topbgPt2.x;
    double downChangex = 2 * downbgPt1.x - downbgPt2.x;
};

class fightMapManager : public Service<fightMapManager>, public BattlefieldPoints {
public:
    fightMapManager();

    Signal<Camp> FIGHT_DIE_EVENT;
    void fightDieEvent(Camp camp) const { FIGHT_DIE_EVENT.dispatchEvent(camp); }

    const SlotPoints& slotPoints(Camp camp) const { return camp == Camp::Left ? tankLPostion : tankRPostion; }
};

} // namespace ironshoal
