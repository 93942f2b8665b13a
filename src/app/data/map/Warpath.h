/// One leg of a march as the map draws it: a dotted line, split by area, and an icon that moves along it.
#pragma once

#include "app/data/EventType.h"
#include "app/data/map/MapGrid.h"
#include "base/Clock.h"
#include "framework/api/IEventListener.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace ironshoal {

class Warpath : public Owner, public IEventListener {
public:
    /// Makes a route between two display points, announces it with `COMMAND_WAR_ROUTE` and starts its icon.
    static Ref<Warpath> create(Vec2 start, Vec2 end, Timestamp begantime, int alltime);

    int getID() const { return id_; }
    /// The heading, in degrees clockwise from up.
    double getRorate() const { return rotate_; }
    /// The dots inside an area, from its bottom-left corner; none where the route does not pass.
    std::span<const Vec2> getRoute(Cell area) const;
    /// The icon's last position; nothing before the leg has begun.
    const std::optional<RouteProgress>& getCurrentData() const { return currentdata_; }

    /// Stops the icon and announces `COMMAND_WAR_ROUTE_COMPLETE`.
    void destory();

private:
    Warpath(Vec2 start, Vec2 end, Timestamp begantime, int alltime);

    Vec2 pointAt(double fraction) const;
    void layDots();
    void moveIcon(Timestamp now);

    int id_;
    Vec2 start_;
    Vec2 end_;
    Timestamp begantime_;
    int alltime_;
    double rotate_;
    std::map<Cell, std::vector<Vec2>> route_;
    std::optional<RouteProgress> currentdata_;
};

} // namespace ironshoal
