/// One cell of the world map: it shows what stands on a position, and answers a tap on it.
#pragma once

#include "app/data/map/MapNode.h"
#include "engine/Layout.h"

#include <optional>

namespace ironshoal {

class Sprite;
class Text;

/// Cells are refilled as the map scrolls, and bear the name "cell_<x>_<y>" of the position that they show.
class MapCell : public Layout {
public:
    struct Record {
        Cell position;
        /// Null for open sea.
        Ref<MapNode> mapnode;
    };

    MapCell() : Layout({MAP_CELL_WIDTH, MAP_CELL_HEIGHT}) {}

    /// Without a record the position's area has not arrived: the cell is blank and ignores taps.
    void setData(std::optional<Record> record);

protected:
    void init() override;

private:
    struct PlateStyle;

    void showPlate(const PlateStyle& style, const std::string& text);
    void showBadge(bool shown);
    void showShield(bool shown);

    void tapped();
    void flashFrame();
    void offerMove(Cell position);
    void inspect(const Ref<MapNode>& node);

    std::optional<Record> record_;
    const PlateStyle* plateStyle_ = nullptr;
    Ref<Node> display_;
    Ref<Sprite> picture_;
    Ref<Sprite> plate_;
    Ref<Text> label_;
    Ref<Sprite> badge_;
    Ref<Sprite> shield_;
};

} // namespace ironshoal
