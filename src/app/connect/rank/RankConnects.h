/// The request for a page of a ranking.
#pragma once

#include "app/connect/BaseConnect.h"
#include "app/data/friend/PlayerClub.h"
#include "app/data/rank/rankContainer.h"
#include "base/Ref.h"

#include <vector>

namespace ironshoal {

struct HonourPage {
    /// The first page begins with the player's own row.
    std::vector<Ref<PlayerClub>> list;
    bool isend = false;
};

/// Asks for `count` places from `first` (from 1). A page of the honour ranking goes to the callback; one of the other
/// two goes into `rankManager`, which is what screens ask for those. A failure shows nothing.
class rankGetListContent : public ValueConnect<HonourPage> {
public:
    rankGetListContent(RankKind kind, int first, int count);

private:
    HonourPage readValue(ByteBuffer& reply) override;
    void onFailure(int, ByteBuffer&) override {}

    RankKind kind_;
    int first_;
};

} // namespace ironshoal
