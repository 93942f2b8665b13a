/*
 * Builds one record per row of the battle table and keeps the player's stars on it. The login sets
 * the stars of all battles, later results can only raise them, and the chapter sums and the battle
 * to fight next are worked out from them on each call.
 */
#include "app/data/player/battleContainer.h"

#include "app/Presenter.h"
#include "app/config/ConfigManager.h"
#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/RecordGetters.h"
#include "app/data/RecordList.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

constexpr int TEXT_BONUS_ROSE = 2395;

int totalStars(const std::vector<Ref<battleInfo>>& battles) {
    int stars = 0;
    for (const auto& battle : battles) {
        stars += battle->star;
    }
    return stars;
}

} // namespace

std::vector<Ref<battleInfo>> ConfigManager::getBattles() {
    std::vector<Ref<battleInfo>> battles;
    for (const BattleRow& row : gameTables().battle_config) {
        battles.push_back(std::make_shared<battleInfo>(row));
    }
    return battles;
}

battleContainer::battleContainer() : battleList(ConfigManager::getBattles()) {}

void battleContainer::bytesRead(ByteBuffer& data) {
    std::map<int, int> stars;
    for (int left = data.readUnsignedShort(); left > 0; --left) {
        const int sid = data.readUnsignedShort();
        stars[sid] = data.readUnsignedByte();
    }
    for (const auto& battle : battleList) {
        // A battle that the record leaves out gets 0, because the map creates the missing entry.
        // Numbers without a battle are ignored.
        battle->star = stars[battle->sid];
    }
}

void battleContainer::updateBattleStar(int sid, int stars) {
    const auto battle = getbattleById(sid);
    // An unknown battle or a result that is no better ends here, without an event.
    if (!battle || battle->star >= stars) {
        return;
    }
    const auto bonuses = ConfigManager::getBattleBuff();
    const auto bonus = std::ranges::find(bonuses, battle->cid, [](const auto& buff) { return buff.row.campaignid; });
    const auto bonusLevel = [&] { return bonus == bonuses.end() ? 0 : bonus->getQualifiedLevel(); };
    // Taken before the star is stored, so that the second call can show a rise.
    const int levelBefore = bonusLevel();
    battle->star = stars;
    // Without a bonus for the chapter both levels are 0, so the end iterator is never
    // dereferenced.
    if (bonusLevel() > levelBefore) {
        showToast(TEXT_BONUS_ROSE, bonus->getName(), bonusLevel());
        sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
    }
    UPDATE_STAR.dispatchEvent();
    sendEvent(COMMAND_BATTLESTAR_UP);
}

Ref<battleInfo> battleContainer::getbattleById(int sid) const {
    return findRecord(battleList, &battleInfo::sid, sid);
}

std::vector<Ref<battleInfo>> battleContainer::getBattlesByCid(int chapter) const {
    return filterRecords(battleList, [chapter](const auto& battle) { return battle->cid == chapter; });
}

Ref<battleInfo> battleContainer::getNowBattle() const {
    const auto battle = findRecord(battleList, &battleInfo::star, 0);
    // With stars on every battle, the last one of the last open chapter is given. That chapter
    // must have battles, since back() needs one.
    return battle ? battle : getBattlesByCid(BATTLE_OPEN_SID - 1).back();
}

const CampaignRow* battleContainer::getNextCampaign(int chapter) const {
    // BATTLE_OPEN_SID is the first chapter not open: were it 5, chapter 3 would lead to 4, and 4
    // to null.
    return chapter + 1 < BATTLE_OPEN_SID ? ConfigManager::getCampaignById(chapter + 1) : nullptr;
}

int battleContainer::getCampaignStar(int chapter) const {
    return totalStars(getBattlesByCid(chapter));
}

int battleContainer::getStarCount() const {
    return totalStars(battleList);
}

} // namespace ironshoal
