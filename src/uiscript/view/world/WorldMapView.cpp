/*
 * Fills a scroll container with four map blocks and moves these about instead of adding more.
 * gotoPosition sets centre, area and container position together; after that followScroll turns
 * each scroll event into travel, updates the centre cell, asks ahead for map data and leaps once a
 * line is passed. centre_, sub_, area_ and localInner_ describe one and the same place, so code
 * that changes one has to keep the others in step. Apart from this, keepNamesClear decides which
 * name plates are in the open.
 */
#include "uiscript/view/world/WorldMapView.h"

#include "app/data/map/MapData.h"
#include "engine/Sprite.h"
#include "framework/GlobalEnum.h"
#include "uiscript/view/TouchCovers.h"
#include "uiscript/view/world/UIDebrisMap.h"

#include <cmath>

namespace ironshoal {
namespace {

/// The blocks themselves take the orders -1 and 0.
/// The blocks' cells come between the sea and the names, which stand over every picture.
enum Order { SEA_ORDER = -2, PLATE_ORDER = 1, LABEL_ORDER, ROUTE_ORDER, ICON_ORDER };
// The signs follow the map's cells, where x grows eastwards and y southwards. The container's y
// grows upwards, so yExchange subtracts from the position where xExchange adds.
enum Heading { WEST = -1, EAST = 1, NORTH = -1, SOUTH = 1 };

/// What the bars above and below take of the screen's height.
constexpr float BARS_HEIGHT = 196;
constexpr Size BLOCK = MAP_BLOCK_SIZE;
constexpr Vec2 HALF_CELL{MAP_CELL_WIDTH / 2, MAP_CELL_HEIGHT / 2};

/// The bounds of the bottom right block's area, and of the centre.
constexpr Cell FIRST_AREA{MAP_SIZE_X, MAP_SIZE_Y};
constexpr Cell LAST_AREA{MAP_SIDE - MAP_SIZE_X, MAP_SIDE - MAP_SIZE_Y};
constexpr Cell FIRST_CENTRE{1, 2};
constexpr Cell LAST_CENTRE{598, 597};

/// How far into the container the view's right edge comes when it is centred on the east of the map.
constexpr float EASTERN_STOP = 1280;
constexpr float WESTERN_LEAP = -40;

/// Brings an offset back into its cell by one step at most, and tells which way it had left: -1 below, 1 above.
int wrapOnce(float& offset, float cellLength) {
    // With a cell length of 100, an offset of -5 becomes 95 and gives -1, and 105 becomes 5 and
    // gives 1. Exactly 0 or 100 stays, so a centre on a border keeps its cell.
    const int step = offset < 0 ? -1 : offset > cellLength ? 1 : 0;
    offset -= static_cast<float>(step) * cellLength;
    return step;
}

void requestAhead(Cell one, Cell other) {
    MapData::getInstance().checkDataCache(one);
    MapData::getInstance().checkDataCache(other);
}

} // namespace

void WorldMapView::init() {
    ScrollView::init();
    setSize({UI_VSIZE().w, UI_VSIZE().h - BARS_HEIGHT});
    setInnerContainerSize({2 * BLOCK.w, 2 * BLOCK.h});
    const auto footprints = std::make_shared<FootprintPool>();
    const auto handover = add<IconHandover>();
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            const auto sea = create<Sprite>("res/images/worldmap.png");
            const auto routes = create<ArmyRouteLayout>(footprints);
            const auto icons = create<ArmyAttackIconLayout>(handover);
            sea->setAnchorPoint({});
            inner().addChild(sea, SEA_ORDER);
            inner().addChild(routes, ROUTE_ORDER);
            inner().addChild(icons, ICON_ORDER);
            const auto plates = create<Node>();
            const auto labels = create<Node>();
            inner().addChild(plates, PLATE_ORDER);
            inner().addChild(labels, LABEL_ORDER);
            const auto& block = debrismap_.emplace_back(add<UIDebrisMap>());
            block->setRegiesterLayout(sea, routes, icons);
            block->setNameLayers(plates, labels);
            block->setMapIndex({column, row});
        }
    }
    scrolled.addEventListener(handler(this, &WorldMapView::followScroll));
    // Areas arrive, and the columns fold and unfold, between moves of the map.
    constexpr double COVER_GLANCE = 0.1;
    moved.addEventListener(handler(this, &WorldMapView::keepNamesClear));
    schedule(handler(this, &WorldMapView::keepNamesClear), COVER_GLANCE);
}

void WorldMapView::setNameCovers(std::vector<Weak<Node>> covers) {
    nameCovers_ = std::move(covers);
    keepNamesClear();
}

void WorldMapView::keepNamesClear() {
    const Rect screen{{}, UI_VSIZE()};
    std::vector<Rect> covers;
    for (const auto& cover : nameCovers_) {
        if (const auto node = cover.lock(); node && node->isShown()) {
            addTouchableBoxes(*node, screen, covers);
        }
    }
    const Rect view = getWorldBox().intersection(screen);
    // The slack absorbs rounding: of a plate 100 wide, 99.6 in view will do and 99.4 will not. The
    // lambda refers to locals of this call, so a block may use it only until keepNamesWithin
    // returns.
    const auto isOpen = [&](const Rect& plate) {
        constexpr float SLACK = 0.5F;
        const Rect seen = plate.intersection(view);
        return seen.w >= plate.w - SLACK && seen.h >= plate.h - SLACK &&
               std::ranges::none_of(covers, [&](const Rect& cover) { return cover.intersects(plate); });
    };
    for (const auto& block : debrismap_) {
        block->keepNamesWithin(isOpen);
    }
}

void WorldMapView::gotoPosition(Cell position) {
    centre_ = {std::clamp(position.x, FIRST_CENTRE.x, LAST_CENTRE.x),
               std::clamp(position.y, FIRST_CENTRE.y, LAST_CENTRE.y)};
    // Half a cell means a view centred on its cell. This has to come first, because the edge cases
    // of the next two calls overwrite it.
    sub_ = HALF_CELL;
    centreAcross(centre_.x);
    centreDown(centre_.y);
    listener_(centre_);
    for (const auto& block : debrismap_) {
        const auto [column, row] = block->getMapIndex();
        block->setAreaPosition({area_.x - (1 - column) * MAP_SIZE_X, area_.y - row * MAP_SIZE_Y});
    }
    scrollTo(localInner_);
}

// Picks the pair of areas so that the cell's nearer neighbour area is the other one. If areas were
// 10 cells wide, x = 23 would give area_.x = 20, with 10 to 19 in the left block; x = 27 would
// give 30 and be in the left block itself. At the map's ends the view stops at the edge instead,
// and sub_ puts its centre on a cell's border.
void WorldMapView::centreAcross(int x) {
    const int column = x % MAP_SIZE_X;
    const float offset = std::abs(column * MAP_CELL_WIDTH + HALF_CELL.x - getSize().w / 2);
    if (x == FIRST_CENTRE.x) {
        area_.x = FIRST_AREA.x;
        localInner_.x = sub_.x = 0;
    } else if (x == LAST_CENTRE.x) {
        area_.x = LAST_AREA.x;
        localInner_.x = getSize().w - EASTERN_STOP;
        sub_.x = MAP_CELL_WIDTH;
    } else if (column < MAP_SIZE_X / 2) {
        area_.x = x - column;
        localInner_.x = offset - BLOCK.w;
    } else {
        area_.x = x - column + MAP_SIZE_X;
        localInner_.x = -offset;
    }
}

// Works like centreAcross, but with rows that count downwards in a container that counts upwards:
// a cell in the upper half of its area goes to the bottom blocks, with the area to the north above
// it.
void WorldMapView::centreDown(int y) {
    const int row = y % MAP_SIZE_Y;
    const float offset = std::abs(BLOCK.h - HALF_CELL.y - row * MAP_CELL_HEIGHT - getSize().h / 2);
    if (y == FIRST_CENTRE.y) {
        area_.y = FIRST_AREA.y;
        localInner_.y = getSize().h - 2 * BLOCK.h;
        sub_.y = MAP_CELL_HEIGHT;
    } else if (y == LAST_CENTRE.y) {
        area_.y = LAST_AREA.y;
        localInner_.y = sub_.y = 0;
    } else if (row < MAP_SIZE_Y / 2) {
        area_.y = y - row;
        localInner_.y = -offset;
    } else {
        area_.y = y - row + MAP_SIZE_Y;
        localInner_.y = offset - BLOCK.h;
    }
}

void WorldMapView::followScroll(ScrollEvent event) {
    if (event != ScrollEvent::Scrolling) {
        return;
    }
    // Travel is measured from the position stored last time. A leap changes that stored position
    // too, so the jump itself is not counted as travel.
    const Vec2 travel = getInnerPosition() - localInner_;
    const Cell area = area_;
    localInner_ = getInnerPosition();
    trackCentre(travel);
    travelAcross(travel.x < 0 ? EAST : WEST, area);
    travelDown(travel.y < 0 ? NORTH : SOUTH, area);
    setInnerPosition(localInner_);
}

void WorldMapView::trackCentre(Vec2 travel) {
    sub_ += travel;
    const Cell centre{centre_.x - wrapOnce(sub_.x, MAP_CELL_WIDTH), centre_.y + wrapOnce(sub_.y, MAP_CELL_HEIGHT)};
    if (std::exchange(centre_, centre) != centre) {
        listener_(centre);
    }
}

void WorldMapView::travelAcross(int direction, Cell area) {
    const bool east = direction == EAST;
    const auto hasPassed = [&](float line) { return east ? localInner_.x <= line : localInner_.x >= line; };
    if (area.x == (east ? LAST_AREA : FIRST_AREA).x) {
        return;
    }
    // The next areas are asked for at the halfway line, well before the leap, so that their data
    // has time to arrive. Eastwards they lie one area beyond area_, westwards two, since the left
    // blocks already show the one between.
    if (hasPassed(-BLOCK.w / 2)) {
        const int ahead = east ? area.x + MAP_SIZE_X : area.x - 2 * MAP_SIZE_X;
        requestAhead({ahead, area.y - MAP_SIZE_Y}, {ahead, area.y});
    }
    if (hasPassed(east ? -BLOCK.w : WESTERN_LEAP)) {
        xExchange(direction);
    }
}

void WorldMapView::travelDown(int direction, Cell area) {
    const bool south = direction == SOUTH;
    const auto hasPassed = [&](float line) { return south ? localInner_.y >= line : localInner_.y <= line; };
    if (area.y == (south ? LAST_AREA : FIRST_AREA).y) {
        return;
    }
    if (hasPassed(-BLOCK.h / 2)) {
        const int ahead = south ? area.y + MAP_SIZE_Y : area.y - 2 * MAP_SIZE_Y;
        requestAhead({area.x - MAP_SIZE_X, ahead}, {area.x, ahead});
    }
    if (hasPassed(south ? 0 : -BLOCK.h)) {
        yExchange(direction);
    }
}

void WorldMapView::xExchange(int direction) {
    for (const auto& block : debrismap_) {
        block->horizontalScroll(direction);
    }
    area_.x += direction * MAP_SIZE_X;
    // The container jumps by exactly the block's width that the areas moved, so the same cells
    // stay under the view, and centre_ and sub_ need no change. If a block were 1000 wide, a leap
    // east at -1010 would go on from -10.
    localInner_.x += direction * BLOCK.w;
}

void WorldMapView::yExchange(int direction) {
    for (const auto& block : debrismap_) {
        block->verticalScroll(direction);
    }
    area_.y += direction * MAP_SIZE_Y;
    localInner_.y -= direction * BLOCK.h;
}

} // namespace ironshoal
