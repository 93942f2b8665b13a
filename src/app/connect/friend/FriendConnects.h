/// The requests that keep the friends and the blacklist, and that look players up.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/friend/PlayerClub.h"
#include "base/Ref.h"

namespace ironshoal {

/// The base of the four requests that change a list and say so in a toast.
class RelationConnect : public ResultConnect {
protected:
    /// One of the four changes of `FriendRequest`.
    RelationConnect(FriendRequest change, Ref<PlayerClub> player);

private:
    void onSuccess(ByteBuffer& reply) override;

    FriendRequest change_;
    Ref<PlayerClub> player_;
};

struct FriendAddConnect : RelationConnect {
    explicit FriendAddConnect(Ref<PlayerClub> player) : RelationConnect(FriendRequest::ADD_FRIEND, std::move(player)) {}
};

struct FriendRemoveConnect : RelationConnect {
    explicit FriendRemoveConnect(Ref<PlayerClub> player)
        : RelationConnect(FriendRequest::REMOVE_FRIEND, std::move(player)) {}
};

struct BlackAddConnect : RelationConnect {
    explicit BlackAddConnect(Ref<PlayerClub> player) : RelationConnect(FriendRequest::ADD_BLACK, std::move(player)) {}
};

struct BlackRemoveConnect : RelationConnect {
    explicit BlackRemoveConnect(Ref<PlayerClub> player)
        : RelationConnect(FriendRequest::REMOVE_BLACK, std::move(player)) {}
};

/// Finds a player by name. The callback gets the player's summary.
class FuzzySearchPlayerClub : public ValueConnect<Ref<PlayerClub>> {
public:
    explicit FuzzySearchPlayerClub(std::string name);

private:
    Ref<PlayerClub> readValue(ByteBuffer& reply) override;

    Ref<PlayerClub> player_;
};

/// Fills a summary that holds the player's id.
class PreciseSearchPlayerClub : public ResultConnect {
public:
    explicit PreciseSearchPlayerClub(Ref<PlayerClub> player);

private:
    void onSuccess(ByteBuffer& reply) override { player_->bytesReadInfoNoId(reply); }

    Ref<PlayerClub> player_;
};

} // namespace ironshoal
