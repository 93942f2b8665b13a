/// The requests that keep the bookmarks of the world map.
#pragma once

#include "app/connect/BaseConnect.h"

namespace ironshoal {

struct Favorite;

/// The bookmark enters the box when the server pushes it back.
class FavoriteAddConnect : public ResultConnect {
public:
    explicit FavoriteAddConnect(const Favorite& favorite);

private:
    void onSuccess(ByteBuffer& reply) override;
};

/// Sends the renames and deletions that the box has queued. They stay queued until the server accepts them.
class FavoriteModifiConnect : public ResultConnect {
public:
    FavoriteModifiConnect();

private:
    void onSuccess(ByteBuffer& reply) override;

    int batch_;
};

} // namespace ironshoal
