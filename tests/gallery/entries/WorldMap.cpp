/*
 * Stages the world map, the cards of its places, the bookmarks and the scouting reports. Every
 * entry enters the world first, directly or through openBookmarks. Places are looked up by their
 * properties with the helpers of WorldPlay, not by fixed cells, except for the corner, so the
 * entries follow the sample world if it changes.
 */
#include "gallery/Gallery.h"
#include "support/WorldPlay.h"

namespace ironshoal {
namespace {

using world::Place;

void openBookmarks(Driver& game) {
    world::enter(game);
    game.tap("btn_collect");
}

} // namespace

SHOT(WorldView) {
    world::enter(game);
    game.advance(3);
}

SHOT(WorldView_minimap) {
    world::enter(game);
    // The map is moved to a shielded place before the button is tapped, so the picture has one
    // near its middle.
    world::search(game, world::nearest(game, [](const auto&, const Place& place) { return place.isShielded; }).cell);
    game.tap("WorldView/btn_info");
}

SHOT(WorldView_corner) {
    world::enter(game);
    world::search(game, {599, 599});
}

SHOT(WorldView_move) {
    world::enter(game);
    // The fleets are disbanded before the cell is chosen and tapped, so the tap meets a map
    // without them.
    world::disbandFleets(game);
    world::tapCell(game, world::openSea(game));
}

SHOT(PlaceCard_island) {
    world::enter(game);
    world::tapCell(game, world::freeIsland(game, 30).cell);
}

SHOT(PlaceCard_richIsland) {
    world::enter(game);
    world::tapCell(game, world::nearest(game, [](const auto&, const Place& place) { return place.strength > 0; }).cell);
}

SHOT(FavoriteWindow) {
    openBookmarks(game);
}

SHOT(FavoriteWindow_rename) {
    openBookmarks(game);
    game.tap("button_page_3");
    game.tap("btn_rename");
}

SHOT(FavoriteWindow_empty) {
    openBookmarks(game);
    // A page other than the one in the rename entry is used, and deleting what it holds leaves the
    // empty list.
    game.tap("button_page_4");
    game.tap("btn_delete");
}

SHOT(PeekReportWindow_base) {
    world::enter(game);
    world::scout(game, world::hostileBase(game, 24));
}

SHOT(PeekReportWindow_island) {
    world::enter(game);
    world::scout(game, world::freeIsland(game, 8));
}

SHOT(PeekReportWindow_heldIsland) {
    world::enter(game);
    // Bases are left out by kind, and friendly holders by the guard's commander. The test against
    // 0 is needed as well, since an island without a commander is not held by anybody.
    world::scout(game, world::nearest(game, [](const server::Context& context, const Place& place) {
                     return place.kind != IslandKind::Base &&
                            !isFriendly(context, guardOf(context, place).commanderId) &&
                            guardOf(context, place).commanderId != 0;
                 }));
}

} // namespace ironshoal
