/// One of the two leader boards, by fight value or by campaign stars, as far as it has been fetched.
#pragma once

#include <string>
#include <vector>

namespace ironshoal {

class ByteBuffer;

/// The honour ranking shares the request, but its entries are `PlayerClub`s and are not kept.
enum class RankKind { FightValue = 1, Stars, Honour };

struct rankInfo {
    RankKind rtype = RankKind::FightValue;
    int sort = 0; ///< The place, from 1.
    int sid = 0;
    int salePrice = 0;
    std::string name;
    int level = 0;
    std::string unionName;
    int fightCount = 0; ///< On the board by fight value.
    int star = 0;       ///< On the board by stars.

    /// Reads what follows the place, in the form of `rtype`.
    void bytesRead(ByteBuffer& data);
};

struct rankContainer {
    explicit rankContainer(RankKind kind) : rtype(kind) {}

    RankKind rtype;
    std::vector<rankInfo> rankList;
    int selfIndex = -1;    ///< The player's place; -1 before the first page.
    bool rankOver = false; ///< There is no further page.

    /// Appends one page.
    void bytesRead(ByteBuffer& data);
    void clear() { *this = rankContainer(rtype); }
    const std::vector<rankInfo>& getDataList() const { return rankList; }
};

} // namespace ironshoal
