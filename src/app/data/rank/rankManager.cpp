/*
 * Serves the leader boards from memory and asks for a page only when the board held is too short.
 * The reply handler ignores the page that it is given and passes on the board itself, which
 * updatedata fills.
 */
#include "app/data/rank/rankManager.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/rank/RankConnects.h"
#include "app/data/player/Player.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"

namespace ironshoal {

void rankManager::getRank(RankKind kind, int first, int count, Callback<void(const rankContainer&)> callback) {
    const rankContainer& board = getListByType(kind);
    // The last place wanted is first + count - 1: first 11 and count 10 need 20 entries. A
    // finished board is served as it is, however short.
    if (board.rankOver || std::ssize(board.rankList) >= first + count - 1) {
        callback(board);
        return;
    }
    ConnectManager::connect<rankGetListContent>(kind, first, count,
                                                handler(this, [&board, callback](const Outcome<HonourPage>& page) {
                                                    if (page.ok()) {
                                                        callback(board);
                                                    }
                                                }));
}

rankInfo rankManager::getSelfRank(RankKind kind) {
    auto& player = Player::getInstance();
    rankInfo self;
    self.rtype = kind;
    // This is -1 until a page has been read. The row's salePrice and unionName keep their
    // defaults.
    self.sort = getListByType(kind).selfIndex;
    self.sid = player.sid();
    self.name = player.name();
    self.level = player.level();
    self.fightCount = player.island().getFightCount();
    self.star = player.battleContainer().getStarCount();
    return self;
}

rankContainer& rankManager::getListByType(RankKind kind) {
    // Any kind other than FightValue gets the star board.
    return kind == RankKind::FightValue ? rankFightContainer_ : rankStarContainer_;
}

void rankManager::clear() {
    rankFightContainer_.clear();
    rankStarContainer_.clear();
}

} // namespace ironshoal
