/*
 * Changes the friend list and the blacklist, and looks players up. The local `FriendBox` follows
 * only after the server has accepted a change. A search by name fills a `PlayerClub` made here,
 * while a search by id fills the caller's own object.
 */
#include "app/connect/friend/FriendConnects.h"

#include "app/Presenter.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

constexpr int TEXT_FRIEND_ADDED = 10038;
constexpr int TEXT_BLACKLISTED = 10039;
constexpr int TEXT_FRIEND_REMOVED = 10040;
constexpr int TEXT_FORGIVEN = 10041;

} // namespace

RelationConnect::RelationConnect(FriendRequest change, Ref<PlayerClub> player)
    : ResultConnect(change), change_(change), player_(std::move(player)) {
    // The parameter has been moved from, so the member is used.
    player_->byteWrite(writeData());
}

void RelationConnect::onSuccess(ByteBuffer&) {
    // Takes the box's method as a member pointer, so that the cases below differ only in method
    // and text.
    const auto apply = [this](void (FriendBox::*change)(const Ref<PlayerClub>&), int text) {
        std::invoke(change, Player::getInstance().friendbox(), player_);
        showToast(text, player_->name);
    };
    switch (change_) {
    case FriendRequest::ADD_FRIEND: return apply(&FriendBox::addFriend, TEXT_FRIEND_ADDED);
    case FriendRequest::REMOVE_FRIEND: return apply(&FriendBox::removeFriend, TEXT_FRIEND_REMOVED);
    case FriendRequest::ADD_BLACK: return apply(&FriendBox::addBlack, TEXT_BLACKLISTED);
    case FriendRequest::REMOVE_BLACK: return apply(&FriendBox::removeBlack, TEXT_FORGIVEN);
    // Another request type would change no list and show no toast.
    default: return;
    }
}

FuzzySearchPlayerClub::FuzzySearchPlayerClub(std::string name)
    : ValueConnect(FriendRequest::BY_NAME), player_(std::make_shared<PlayerClub>(std::move(name))) {
    player_->byteWriteByName(writeData());
}

// The object that carried the name out is filled and handed to the callback.
Ref<PlayerClub> FuzzySearchPlayerClub::readValue(ByteBuffer& reply) {
    player_->bytesReadInfo(reply);
    return player_;
}

PreciseSearchPlayerClub::PreciseSearchPlayerClub(Ref<PlayerClub> player)
    : ResultConnect(FriendRequest::BY_ID), player_(std::move(player)) {
    player_->byteWrite(writeData());
}

} // namespace ironshoal
