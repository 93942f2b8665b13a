/*
 * Serves rows of the alliance list from the cache when it has them, and otherwise asks the server
 * for a page and calls back once the reply is OK. Replies are appended with no check of their
 * position, so pages must be asked for in order.
 */
#include "app/data/team/teamListManager.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/team/TeamConnects.h"
#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"

namespace ironshoal {

void teamListManager::getdata(int begin, int count, Callback<> onReady) {
    // The last row wanted is begin + count - 1: from row 11, ten rows need 20 in the cache.
    if (isEndPage() || std::ssize(datas) >= begin + count - 1) {
        onReady();
        return;
    }
    // The request counts rows from 0, so row 11 is asked for as 10. On any other result onReady is
    // not called.
    ConnectManager::connect<teamGetTeamConnect>(begin - 1, count, handler(this, [onReady](int result) {
                                                    if (result == RESULT_OK) {
                                                        onReady();
                                                    }
                                                }));
}

void teamListManager::bytesRead(ByteBuffer& data) {
    const int total = data.readUnsignedShort();
    const auto page = readRecords<teamLookInfo>(data, data.readUnsignedByte());
    maxtLength = total;
    datas.insert(datas.end(), page.begin(), page.end());
}

} // namespace ironshoal
