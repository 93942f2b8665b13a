/// What a block of the world map draws of the player's marches: footprints, and one moving icon for each march.
#pragma once

#include "app/data/map/MapGrid.h"
#include "engine/Node.h"

#include <map>
#include <optional>

namespace ironshoal {

inline constexpr Size MAP_BLOCK_SIZE{MAP_SIZE_X * MAP_CELL_WIDTH, MAP_SIZE_Y* MAP_CELL_HEIGHT};

/// The spare footprints of all route layers.
class FootprintPool {
public:
    Ref<Node> take();
    void giveBack(const Ref<Node>& footprint);
    void clearCache() { spare_.clear(); }

private:
    std::vector<Ref<Node>> spare_;
};

class ArmyRouteLayout : public Node {
public:
    explicit ArmyRouteLayout(Ref<FootprintPool> pool) : Node(MAP_BLOCK_SIZE), pool_(std::move(pool)) {}

    /// Replaces what was drawn under this id.
    void addRoute(std::span<const Vec2> points, double rotation, int id);
    void removeRoute(int id);
    void clear();

protected:
    void onCleanup() override;

private:
    Ref<FootprintPool> pool_;
    std::map<int, std::vector<Ref<Node>>> route_;
};

/// Passes an icon from the layer that it leaves to the one that it enters, whichever hears of the move first. What is
/// not matched within the frame is forgotten.
class IconHandover : public Node {
public:
    /// The point is on the screen.
    void release(int id, Vec2 point);
    /// `place` gets the released point: now, later in this frame, or never.
    void await(int id, Callback<void(Vec2)> place);

private:
    struct Entry {
        std::optional<Vec2> released;
        std::optional<Callback<void(Vec2)>> waiting;
    };

    void match(int id);

    std::map<int, Entry> entries_;
};

class ArmyAttackIconLayout : public Node {
public:
    /// Fleets glide slowly from step to step, so their motion is ambient.
    explicit ArmyAttackIconLayout(Ref<IconHandover> handover) : Node(MAP_BLOCK_SIZE), handover_(std::move(handover)) {
        setAmbient(true);
    }

    /// The icon will be at the point in a second.
    void refreshAttackIcon(Vec2 point, int id);
    /// Hands the icon over to whichever layer it has moved into.
    void removeAttackIcon(int id);
    void destoryIcon(int id);
    void clear();

private:
    struct Icon {
        Ref<Node> image;
        Vec2 target;
    };

    Ref<IconHandover> handover_;
    std::map<int, Icon> attacks_;
};

} // namespace ironshoal
