/// The player's bookmarks on the world map. The server adds them; renames and deletions are sent later, in one batch.
#pragma once

#include "app/data/map/MapGrid.h"
#include "base/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironshoal {

class ByteBuffer;

enum class FavoriteKind { Source = 1, Friend = 2, Enemy = 4 };
inline constexpr FavoriteKind FAVORITE_SOURCE = FavoriteKind::Source;
inline constexpr FavoriteKind FAVORITE_FRIEND = FavoriteKind::Friend;
inline constexpr FavoriteKind FAVORITE_ENEMY = FavoriteKind::Enemy;

struct Favorite {
    Favorite() = default;
    /// The bookmark of a map node, for `FavoriteAddConnect`.
    Favorite(std::string_view nodeName, int nodeLevel, Cell cell, FavoriteKind kind = FAVORITE_SOURCE);

    std::string name;
    int x = 0;
    int y = 0;
    FavoriteKind status = FAVORITE_SOURCE;

    Cell cell() const { return {x, y}; }
    /// Markup: the node's name and level, or the name that the player gave.
    std::string getTitle() const;
    /// An empty name is ignored. Follow with `modififavorite`.
    void setName(std::string newName);

    void bytesRead(ByteBuffer& data);
    void bytesWrite(ByteBuffer& data) const;
    void modifiBytesWrite(ByteBuffer& data) const;
    void deleteBytesWrite(ByteBuffer& data) const;
};

class FavoriteBox {
public:
    void bytesRead(ByteBuffer& data);
    /// Appends one pushed bookmark.
    void byteRead(ByteBuffer& data);

    /// Those of one kind, or all.
    std::vector<Ref<Favorite>> getfavorites(std::optional<FavoriteKind> kind = {}) const;
    bool checkIsFull() const;
    bool checkHadCollect(Cell cell) const;

    /// Queues a renamed bookmark.
    void modififavorite(Ref<Favorite> favorite);
    /// Takes a bookmark off the list and queues its deletion.
    void deletefavorite(Ref<Favorite> favorite);
    /// Whether anything is queued, so that `FavoriteModifiConnect` is due.
    bool checkStatusChange() const { return !modifis_.empty() || !deletes_.empty(); }
    /// Writes the queued changes, which stay queued until `confirmChanges` is given the number that this returns.
    int excute(ByteBuffer& data) const;
    void confirmChanges(int batch);
    /// Forgets the queued changes, which must not reach another player's bookmarks.
    void dropChanges();

private:
    /// By the number of the change.
    using Queue = std::map<int, Ref<Favorite>>;

    void forgetChanges(const auto& isSettled);

    std::vector<Ref<Favorite>> favorites_;
    Queue modifis_;
    Queue deletes_;
    int lastChange_ = 0;
};

} // namespace ironshoal
