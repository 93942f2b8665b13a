#include "app/data/map/Warpath.h"

#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/map/MapData.h"
#include "framework/api/NoticeCenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ironshoal {
namespace {

constexpr double DOT_SPACING = 70;
constexpr int AREA_HEIGHT = MAP_SIZE_Y * MAP_CELL_HEIGHT;

double headingOf(Vec2 way) {
    const double degrees = std::atan2(double{way.x}, double{way.y}) * 180 / std::numbers::pi;
    // Slanted routes count from 0 to 360, and only a level one heads to -90.
    return degrees < 0 && way.y != 0 ? degrees + 360 : degrees;
}

struct AreaPoint {
    Cell area;
    Vec2 position;
};

AreaPoint locate(Vec2 point) {
    const Cell area = getAreaPoint(transDataPoint(point));
    return {area, point - transDisplayPoint(area) + Vec2(0, AREA_HEIGHT)};
}

} // namespace

Ref<Warpath> Warpath::create(Vec2 start, Vec2 end, Timestamp begantime, int alltime) {
    const Ref<Warpath> path(new Warpath(start, end, begantime, alltime));
    sendEvent(COMMAND_WAR_ROUTE, path, Delivery::NextFrame);
    path->moveIcon(ServerTimer::getInstance().time());
    return path;
}

Warpath::Warpath(Vec2 start, Vec2 end, Timestamp begantime, int alltime)
    : id_(MapData::getInstance().nextRouteId()), start_(start), end_(end), begantime_(begantime), alltime_(alltime),
      rotate_(headingOf(end - start)) {
    layDots();
    addEvent(COMMAND_SERVER_DATE, handler(this, &Warpath::moveIcon));
}

void Warpath::layDots() {
    const auto [from, to] =
        std::pair(start_.x, start_.y) < std::pair(end_.x, end_.y) ? std::pair(start_, end_) : std::pair(end_, start_);
    const Vec2 way = to - from;
    const double length = std::hypot(double{way.x}, double{way.y});
    const int steps = static_cast<int>(length / DOT_SPACING);
    const auto addDot = [this](Vec2 point) {
        const auto [area, position] = locate(point);
        route_[area].push_back(position);
    };
    if (steps == 0) {
        addDot(from + way / 2);
        return;
    }
    // A slanted route is cut into equal steps; an upright or level one keeps the spacing and ends with a longer gap.
    const double step = way.x != 0 && way.y != 0 ? 1.0 / steps : DOT_SPACING / length;
    for (int dot = 1; dot <= std::max(1, steps - 1); ++dot) {
        addDot(from + way * (step * dot));
    }
}

void Warpath::moveIcon(Timestamp now) {
    // The map takes a second to move the icon, so it is sent where the fleet will be by then.
    const Timestamp elapsed = now + 1 - begantime_;
    if (elapsed < 0 || elapsed > alltime_) {
        return;
    }
    const double fraction = alltime_ > 0 ? static_cast<double>(elapsed) / alltime_ : 1;
    const auto [area, position] = locate(start_ + (end_ - start_) * fraction);
    currentdata_ = {area.x, area.y, position, id_};
    sendEvent(COMMAND_WAR_ATTACK_ICON_MOVE, *currentdata_);
}

std::span<const Vec2> Warpath::getRoute(Cell area) const {
    const auto found = route_.find(area);
    return found == route_.end() ? std::span<const Vec2>() : found->second;
}

void Warpath::destory() {
    removeEvent(COMMAND_SERVER_DATE);
    sendEvent(COMMAND_WAR_ROUTE_COMPLETE, id_, Delivery::NextFrame);
}

} // namespace ironshoal
