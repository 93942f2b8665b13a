/*
 * Fills one block of the scrolling world map with cells and keeps it in step with map and march
 * events. The block sits in one of two columns and two rows of slots; scrolling swaps its slot
 * and, when it has to jump ahead, gives it an area two blocks further on. setAreaPosition loads
 * the cells or blanks them until the data arrives, then redraws the routes and icons of all
 * fleets. The background, march and name layers are separate nodes that setMapIndex moves along
 * with the block.
 */
#include "uiscript/view/world/UIDebrisMap.h"

#include "app/data/map/MapData.h"
#include "app/data/map/Warpath.h"
#include "app/data/map/fleet.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "uiscript/view/world/MapCell.h"

namespace ironshoal {

void UIDebrisMap::init() {
    setCullsChildren(true);
    for (int row = 0; row < MAP_SIZE_Y; ++row) {
        for (int column = 0; column < MAP_SIZE_X; ++column) {
            cells_.push_back(add<MapCell>());
            // Row 0 gets the greatest height: map rows count downwards, while node coordinates
            // grow upwards.
            cells_.back()->setPosition(Vec2(column * MAP_CELL_WIDTH, (MAP_SIZE_Y - 1 - row) * MAP_CELL_HEIGHT));
        }
    }
    addEvent(COMMAND_MAP_UPDATE, handler(this, &UIDebrisMap::loadCellsIfWaiting));
    addEvent(COMMAND_ONE_MAPNODE_UPDATE, handler(this, &UIDebrisMap::changeNode));
    addEvent(COMMAND_WAR_ROUTE, handler(this, &UIDebrisMap::drawRoute));
    addEvent(COMMAND_WAR_ROUTE_COMPLETE, handler(this, &UIDebrisMap::endRoute));
    addEvent(COMMAND_WAR_ATTACK_ICON_MOVE, handler(this, &UIDebrisMap::moveIcon));
}

void UIDebrisMap::setRegiesterLayout(Ref<Node> background, Ref<ArmyRouteLayout> routes,
                                     Ref<ArmyAttackIconLayout> icons) {
    background_ = std::move(background);
    routes_ = std::move(routes);
    icons_ = std::move(icons);
}

void UIDebrisMap::setNameLayers(Ref<Node> plates, Ref<Node> labels) {
    plates_ = std::move(plates);
    labels_ = std::move(labels);
    for (const auto& layer : {plates_, labels_}) {
        layer->setPosition(getPosition());
        layer->setCullsChildren(true);
    }
    // Raises the cells that exist by now, so init must have run before.
    for (const auto& cell : cells_) {
        cell->raiseName(*plates_, *labels_);
    }
}

void UIDebrisMap::setMapIndex(Slot slot) {
    slot_ = {slot.column % 2, slot.row % 2};
    const Vec2 corner(slot_.column * MAP_BLOCK_SIZE.w, slot_.row * MAP_BLOCK_SIZE.h);
    for (Node* part : std::initializer_list<Node*>{this, background_.get(), routes_.get(), icons_.get(), plates_.get(),
                                                   labels_.get()}) {
        // A layer that has not been handed over yet is skipped.
        if (part) {
            part->setPosition(corner);
        }
    }
    // Tall pictures reach into the cell above, so the southern blocks stand in front.
    setZOrder(-slot_.row);
}

void UIDebrisMap::setAreaPosition(Cell area) {
    area_ = area;
    // True while the area's data is awaited; loadCells resets it.
    status_ = !MapData::getInstance().checkDataCache(area);
    if (status_) {
        for (const auto& cell : cells_) {
            cell->setData(std::nullopt);
        }
    } else {
        loadCells();
    }
    // Drops what belonged to the previous area before the marches are drawn again for the new one.
    // Both layers must have been set by now.
    routes_->clear();
    icons_->clear();
    for (const auto& fleet : Player::getInstance().island().getFleetList()) {
        if (const auto& path = fleet->getWarpath()) {
            drawRoute(path);
            if (path->getCurrentData()) {
                moveIcon(*path->getCurrentData());
            }
        }
    }
}

void UIDebrisMap::horizontalScroll(int direction) {
    setMapIndex({1 - slot_.column, slot_.row});
    // Scrolling right, the block that was in column 0 is now in column 1 and jumps: its area x
    // goes from 0 to 2 * MAP_SIZE_X. A block that lands in column 0 keeps its area and only
    // changes place.
    if (area_ && slot_.column == (direction > 0 ? 1 : 0)) {
        setAreaPosition({area_->x + 2 * MAP_SIZE_X * direction, area_->y});
    }
}

void UIDebrisMap::verticalScroll(int direction) {
    setMapIndex({slot_.column, 1 - slot_.row});
    // The test is the reverse of the horizontal one, because slot rows count upwards while the
    // map's y grows downwards.
    if (area_ && slot_.row == (direction > 0 ? 0 : 1)) {
        setAreaPosition({area_->x, area_->y + 2 * MAP_SIZE_Y * direction});
    }
}

void UIDebrisMap::loadCells() {
    status_ = false;
    for (int index = 0; const auto& cell : cells_) {
        // Cells were added row by row, so index MAP_SIZE_X + 2 is the third cell of the second
        // row: x + 2, y + 1.
        const Cell position{area_->x + index % MAP_SIZE_X, area_->y + index / MAP_SIZE_X};
        cell->setData({{position, MapData::getInstance().getNodeByposition(position)}});
        ++index;
    }
}

void UIDebrisMap::loadCellsIfWaiting() {
    if (status_ && MapData::getInstance().checkDataCache(*area_)) {
        loadCells();
    }
}

void UIDebrisMap::changeNode(const MapNodeChange& change) {
    // Never equal while no area has been set, so such a block ignores the change.
    if (area_ == Cell{change.areaX, change.areaY}) {
        // Reduces map coordinates to a place within the block, which relies on areas starting at
        // multiples of the block size.
        const int index = change.x % MAP_SIZE_X + MAP_SIZE_X * (change.y % MAP_SIZE_Y);
        cells_.at(index)->setData({{{change.x, change.y}, change.mapnode}});
    }
}

void UIDebrisMap::drawRoute(const Ref<Warpath>& path) {
    if (area_) {
        routes_->addRoute(path->getRoute(*area_), path->getRorate(), path->getID());
    }
}

void UIDebrisMap::endRoute(int id) {
    routes_->removeRoute(id);
    // The march is over, so its icon is removed without being offered to another block.
    icons_->destoryIcon(id);
}

void UIDebrisMap::moveIcon(const RouteProgress& progress) {
    if (area_ == Cell{progress.areax, progress.areay}) {
        icons_->refreshAttackIcon(progress.position, progress.id);
    } else {
        // Hands the icon on if this block was showing it, and does nothing otherwise.
        icons_->removeAttackIcon(progress.id);
    }
}

void UIDebrisMap::keepNamesWithin(const std::function<bool(const Rect&)>& isOpen) {
    for (const auto& cell : cells_) {
        cell->keepNameWithin(isOpen);
    }
}

} // namespace ironshoal
