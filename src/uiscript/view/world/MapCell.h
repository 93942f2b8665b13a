/// One cell of the world map: it shows what stands on a position, and answers a tap on it.
#pragma once

#include <functional>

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
    /// Moves the name plate, with its badge, and the name itself into layers of the block's, at the same place. The
    /// name is then called after the cell: "cell_<x>_<y>_name".
    void raiseName(Node& plates, Node& labels);
    /// A raised name shows only where it stands whole in the open: `isOpen` tells that of the plate's box on the
    /// screen.
    void keepNameWithin(const std::function<bool(const Rect&)>& isOpen);

protected:
    void init() override;

private:
    struct PlateStyle;

    void showPlate(const PlateStyle& style, const std::string& text);
    void showBadge(bool shown);
    /// Shows or hides the raised plate, its name and its badge together.
    void showRaisedName();
    /// The plate's text and badge, where they stand on the plate.
    void placeOnPlate();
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
    bool nameRaised_ = false;
    bool hasNode_ = false;
    bool badgeWanted_ = false;
    bool nameInTheOpen_ = true;
};

} // namespace ironshoal
