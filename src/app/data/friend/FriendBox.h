/// The player's friends and blacklist. Nobody is on both.
#pragma once

#include "app/data/friend/PlayerClub.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

/// The capacity of each list.
inline constexpr int MAX_FRIEND_LENGTH = 40;

class FriendBox {
public:
    void bytesRead(ByteBuffer& data);

    std::vector<Ref<PlayerClub>> getFriends() const { return friends_; }
    std::vector<Ref<PlayerClub>> getBlacks() const { return blacks_; }
    int getfriendsLength() const { return static_cast<int>(friends_.size()); }
    int getblacksLength() const { return static_cast<int>(blacks_.size()); }
    bool checkCanAddFriend() const { return getfriendsLength() < MAX_FRIEND_LENGTH; }
    bool checkCanAddBlack() const { return getblacksLength() < MAX_FRIEND_LENGTH; }

    Relation check(int playerId) const;
    bool isInBlacks(int playerId) const;

    // For the friend requests, once the server has agreed.
    void addFriend(const Ref<PlayerClub>& player);
    void addBlack(const Ref<PlayerClub>& player);
    void removeFriend(const Ref<PlayerClub>& player);
    void removeBlack(const Ref<PlayerClub>& player);

private:
    std::vector<Ref<PlayerClub>> friends_;
    std::vector<Ref<PlayerClub>> blacks_;
};

} // namespace ironshoal
