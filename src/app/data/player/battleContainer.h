/// The player's progress in the campaign: every battle, with the stars won in it.
#pragma once

#include "app/config/CampaignRows.h"
#include "base/Ref.h"
#include "base/Signal.h"

#include <vector>

namespace ironshoal {

class ByteBuffer;

struct battleInfo {
    explicit battleInfo(const BattleRow& row) : row(row), sid(row.sid), cid(row.cid) {}

    const BattleRow& row;
    const int sid;
    const int cid; ///< The chapter.
    int star = 0;  ///< 0 until it is won, then 1 to 3.

    int getStar() const { return star; }
};

class battleContainer {
public:
    battleContainer();

    /// In the order in which they are fought.
    const std::vector<Ref<battleInfo>> battleList;

    Signal<> UPDATE_STAR;

    void bytesRead(ByteBuffer& data);
    /// Raises a battle's stars, never lowers them, and announces a chapter bonus that rises with them.
    void updateBattleStar(int sid, int stars);

    /// Null for an unknown sid.
    Ref<battleInfo> getbattleById(int sid) const;
    std::vector<Ref<battleInfo>> getBattlesByCid(int chapter) const;
    /// The first battle not yet won; the very last when all are.
    Ref<battleInfo> getNowBattle() const;
    /// Null after the last chapter.
    const CampaignRow* getNextCampaign(int chapter) const;

    int getCampaignStar(int chapter) const;
    int getStarCount() const;
};

namespace ConfigManager {

/// Every battle, without stars, in ascending order of sid.
std::vector<Ref<battleInfo>> getBattles();

} // namespace ConfigManager

} // namespace ironshoal
