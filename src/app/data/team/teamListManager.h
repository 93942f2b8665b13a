/// The cache of the list of all alliances, which grows a page at a time.
#pragma once

#include "app/data/team/teamLookInfo.h"
#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Service.h"

#include <vector>

namespace ironshoal {

class teamListManager : public Service<teamListManager>, public Owner {
public:
    std::vector<Ref<teamLookInfo>> datas;
    int maxtLength = 0; ///< How many alliances there are in all.

    /// Calls back once `datas` holds the `count` rows from `begin` (from 1), or all that there are.
    void getdata(int begin, int count, Callback<> onReady);
    bool isEndPage() const { return !datas.empty() && std::ssize(datas) >= maxtLength; }
    void reset() { datas.clear(); }
    /// Appends a page of a reply.
    void bytesRead(ByteBuffer& data);
};

} // namespace ironshoal
