#include "app/connect/friend/FriendConnects.h"

#include "app/Presenter.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

enum SearchType { BY_NAME = 5, BY_ID };

constexpr int TEXT_FRIEND_ADDED = 10038;
constexpr int TEXT_BLACKLISTED = 10039;
constexpr int TEXT_FRIEND_REMOVED = 10040;
constexpr int TEXT_FORGIVEN = 10041;

} // namespace

RelationConnect::RelationConnect(Change change, Ref<PlayerClub> player)
    : ResultConnect(Port::FRIEND_PORT, static_cast<int>(change)), change_(change), player_(std::move(player)) {
    player_->byteWrite(writeData());
}

void RelationConnect::onSuccess(ByteBuffer&) {
    const auto apply = [this](void (FriendBox::*change)(const Ref<PlayerClub>&), int text) {
        std::invoke(change, Player::getInstance().friendbox(), player_);
        showToast(text, player_->name);
    };
    switch (change_) {
    case Change::AddFriend: return apply(&FriendBox::addFriend, TEXT_FRIEND_ADDED);
    case Change::RemoveFriend: return apply(&FriendBox::removeFriend, TEXT_FRIEND_REMOVED);
    case Change::AddBlack: return apply(&FriendBox::addBlack, TEXT_BLACKLISTED);
    case Change::RemoveBlack: return apply(&FriendBox::removeBlack, TEXT_FORGIVEN);
    }
}

FuzzySearchPlayerClub::FuzzySearchPlayerClub(std::string name)
    : ValueConnect(Port::FRIEND_PORT, BY_NAME), player_(std::make_shared<PlayerClub>(std::move(name))) {
    player_->byteWriteByName(writeData());
}

Ref<PlayerClub> FuzzySearchPlayerClub::readValue(ByteBuffer& reply) {
    player_->bytesReadInfo(reply);
    return player_;
}

PreciseSearchPlayerClub::PreciseSearchPlayerClub(Ref<PlayerClub> player)
    : ResultConnect(Port::FRIEND_PORT, BY_ID), player_(std::move(player)) {
    player_->byteWrite(writeData());
}

} // namespace ironshoal
