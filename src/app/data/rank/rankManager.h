/// The cache of the two leader boards, which lasts while the ranking window is open.
#pragma once

#include "app/data/rank/rankContainer.h"
#include "base/Callback.h"
#include "base/Service.h"

namespace ironshoal {

class rankManager : public Service<rankManager>, public Owner {
public:
    /// Calls back with the board once it holds the `count` places from `first` (from 1), or all that there are.
    void getRank(RankKind kind, int first, int count, Callback<void(const rankContainer&)> callback);
    /// Appends a page of a reply.
    void updatedata(RankKind kind, ByteBuffer& data) { getListByType(kind).bytesRead(data); }

    /// The player's own row.
    rankInfo getSelfRank(RankKind kind);
    rankContainer& getListByType(RankKind kind);
    void clear();

private:
    rankContainer rankFightContainer_{RankKind::FightValue};
    rankContainer rankStarContainer_{RankKind::Stars};
};

} // namespace ironshoal
