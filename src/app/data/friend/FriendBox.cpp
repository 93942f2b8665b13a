/*
 * Keeps friends and blacklist as two lists of shared records and stamps each record with the list
 * that it joins. Adding a player to one list first takes them off the other, matched by id.
 */
#include "app/data/friend/FriendBox.h"

#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"

namespace ironshoal {
namespace {

std::vector<Ref<PlayerClub>> readList(ByteBuffer& data, Relation relation) {
    auto players = readRecords<PlayerClub>(data, data.readByte());
    for (const auto& player : players) {
        player->clientStatus = relation;
    }
    return players;
}

} // namespace

void FriendBox::bytesRead(ByteBuffer& data) {
    // Friends come first in the message. They wait in a local until the blacklist is read too, so
    // an exception in either read leaves both lists as they were.
    auto friends = readList(data, Relation::Friend);
    blacks_ = readList(data, Relation::Blacklisted);
    friends_ = std::move(friends);
}

Relation FriendBox::check(int playerId) const {
    if (findRecord(friends_, &PlayerClub::id, playerId)) {
        return Relation::Friend;
    }
    return isInBlacks(playerId) ? Relation::Blacklisted : Relation::None;
}

bool FriendBox::isInBlacks(int playerId) const {
    return findRecord(blacks_, &PlayerClub::id, playerId) != nullptr;
}

void FriendBox::addFriend(const Ref<PlayerClub>& player) {
    removeBlack(player);
    // The record is shared, not copied, so the caller's own object shows the new relation as well.
    player->clientStatus = Relation::Friend;
    friends_.push_back(player);
}

void FriendBox::addBlack(const Ref<PlayerClub>& player) {
    removeFriend(player);
    player->clientStatus = Relation::Blacklisted;
    blacks_.push_back(player);
}

void FriendBox::removeFriend(const Ref<PlayerClub>& player) {
    eraseFirst(friends_, &PlayerClub::id, player->id);
}

void FriendBox::removeBlack(const Ref<PlayerClub>& player) {
    eraseFirst(blacks_, &PlayerClub::id, player->id);
}

} // namespace ironshoal
