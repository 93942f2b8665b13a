/*
 * Sends new bookmarks and queued changes, and confirms each success with a toast. The favorite box
 * itself writes its queue into the request.
 */
#include "app/connect/favorite/FavoriteConnects.h"

#include "app/Presenter.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

constexpr int TEXT_SAVED = 10025;
constexpr int TEXT_ADDED = 10026;

} // namespace

FavoriteAddConnect::FavoriteAddConnect(const Favorite& favorite) : ResultConnect(FavoriteRequest::ADD) {
    favorite.bytesWrite(writeData());
}

void FavoriteAddConnect::onSuccess(ByteBuffer&) {
    showToast(TEXT_ADDED);
}

// One call both writes the body and yields `batch_`. It can run here because the base is built
// before the members.
FavoriteModifiConnect::FavoriteModifiConnect()
    : ResultConnect(FavoriteRequest::MODIFY, Wait::NotShowLoading),
      batch_(Player::getInstance().favoriteBox().excute(writeData())) {}

void FavoriteModifiConnect::onSuccess(ByteBuffer&) {
    Player::getInstance().favoriteBox().confirmChanges(batch_);
    showToast(TEXT_SAVED);
}

} // namespace ironshoal
