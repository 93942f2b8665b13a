/// The player who is logged in: identity, wealth and standing, and every box of game state.
#pragma once

#include "app/config/ResourceAmounts.h"
#include "app/config/StatusKeys.h"
#include "base/Ref.h"
#include "base/Service.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ironshoal {

class ActivityBox;
class BuffBox;
class Building;
class BundleEquip;
class BundleList;
class ByteBuffer;
class DailyStatus;
class FavoriteBox;
class FriendBox;
class MacheEquipBox;
class MechaEnhancementBox;
class MilitaryRank;
class SkillBox;
class StaticStatus;
class SystemNoticeBox;
class TechnologyBox;
class achievementContainer;
class battleContainer;
class battlebuffBox;
class island;
class mailContainer;
class noticeAttackContainer;
class shopContainer;
class taskContainer;
class teamBox;
struct VipRow;

/// The boxes stay the same objects from the first login on, and every later login reads into them.
class Player : public Service<Player> {
public:
    static constexpr int ARMY_COUNT = FORMATION_SLOTS;
    static constexpr int TEAM_DONATION_COUNT = 6;

    Player();
    ~Player();

    // Identity.
    int sid() const { return sid_; }
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    /// The portrait's name, which text 2 turns into a path.
    const std::string& icon() const { return icon_; }
    const std::map<std::string, std::string>& attributes() const { return attributes_; }
    /// Whether the account is bound to a mail address.
    bool isbind() const { return isbind_; }
    /// 1 while the server's notifications are on.
    int pushstate() const { return pushstate_; }
    /// The key under which the key store keeps `name` for this player, on this server, in this edition.
    std::string getInstanceCode(std::string_view name) const;

    // The base's cell on the world map, counted from 0.
    int x() const { return x_; }
    int y() const { return y_; }
    std::pair<int, int> getXY() const { return {x_, y_}; }

    // Wealth.
    int coin() const { return coin_; }
    int metail() const { return metail_; }
    int oil() const { return oil_; }
    int ti() const { return ti_; }
    int ura() const { return ura_; }
    int diamond() const { return diamond_; }
    int getResourceByType(Resource resource) const;
    /// What is owned of a resource field's yield; coin for any other kind.
    int getSourceBytype(BuildingKind kind) const;
    /// Whether the costs can be paid. If not, a toast names the first resource that is short.
    bool checkResource(const ResourceAmounts& costs) const;
    /// The diamonds that finish a wait at once.
    static int time2diamond(double seconds);

    // Level and energy.
    int level() const { return level_; }
    /// The experience gathered within the level, and that which completes it.
    int exps() const { return exps_; }
    int maxExps() const;
    int ginger() const { return ginger_; }
    int maxGinger() const;
    int getBuyGingerCost() const;

    // Leadership, rank and glory.
    int leaderlevel() const { return leaderlevel_; }
    /// The most mechas that a stack holds: the shares of the level, of the leadership and of the rank.
    int troopsCount() const;
    /// The first two shares, at the present level or at the next.
    int levelTroops(bool next = false) const;
    int leaderTroops(bool next = false) const;
    int getNextLeaderSub() const;
    int mailitaryRankLevel() const { return mailitaryRankLevel_; }
    MilitaryRank mailitaryRankLevelData() const;
    int attackGlory() const { return attackGlory_; }
    int defandGlory() const { return defandGlory_; }
    int reputation() const { return reputation_; }
    int reputationLevel() const { return reputationLevel_; }

    // The VIP level and what it allows. The progress toward the next one is the sum of the two charges.
    int vipLevel() const { return vipLevel_; }
    int charge() const { return charge_; }
    int tempcharge() const { return tempcharge_; }
    const VipRow& getVipConfig() const { return *vipConfig_; }
    bool checkVIPMax() const;
    int getMaxBuildCount() const;     ///< Build queues.
    int getMaxGingerBuyCount() const; ///< Energy purchases in a day.
    int getMaxProductCount() const;   ///< Orders in a production queue.
    int getMaxFightCount() const;     ///< Fleets out at once.
    int getFreeBuildtime() const;     ///< The last seconds of a construction, which are finished for free.

    // The alliance; the id is 0 without one.
    int teamid() const { return teamid_; }
    const std::string& teamName() const { return teamName_; }
    bool isTeam() const { return teamid_ > 0; }

    // Buildings.
    /// Null for a slot that holds none. After a login every city slot holds one.
    Ref<Building> getBuildByIndex(int slot) const;
    /// The build queues owned, and the price of one more, if there is one to buy.
    int getBuildCount() const;
    std::optional<int> getBuildqueueCost() const;

    // The boxes.
    StaticStatus& status() const;
    DailyStatus& dailyStatus() const;
    BundleList& bundle() const;
    SkillBox& skillBox() const;
    TechnologyBox& technologyBox() const;
    FavoriteBox& favoriteBox() const;
    BuffBox& buffBox() const;
    ironshoal::island& island() const;
    ironshoal::battleContainer& battleContainer() const;
    ironshoal::mailContainer& mailContainer() const;
    shopContainer& shop() const;
    ironshoal::taskContainer& taskContainer() const;
    teamBox& team() const;
    achievementContainer& achievement() const;
    FriendBox& friendbox() const;
    ActivityBox& activitybox() const;
    noticeAttackContainer& noticeAttack() const;
    ironshoal::battlebuffBox& battlebuffBox() const;
    SystemNoticeBox& systemNoticebox() const;
    MechaEnhancementBox& mechaEnhancementBox() const;
    MacheEquipBox& macheEquipBox() const;
    BundleEquip& bundleEquip() const;

    // Short ways to the two status pools. Setting sends no event.
    int getStatus(StatusKey key) const;
    int getDailyStatus(DailyKey key) const;
    void setStatus(StatusKey key, std::int64_t value);
    void setDailyStatus(DailyKey key, std::int64_t value);

    // The login.
    /// Starts from empty boxes, unless a login record has been read to its end before.
    void init();
    /// Names the server that the next login record comes from.
    void setServerSid(std::string serverSid);
    /// Reads the login record. Throws `WireError` for one that is short, too long or makes no sense.
    void bytesRead(ByteBuffer& data);

    // What the server pushes. Each announces its change on the bus.
    void setLevel(ByteBuffer& data);
    void setLeaderlevel(ByteBuffer& data);
    void setCoin(ByteBuffer& data);
    void setDiamond(ByteBuffer& data);
    void setSource(ByteBuffer& data);
    void setGinger(ByteBuffer& data);
    void setCharge(ByteBuffer& data);
    void setGlory(ByteBuffer& data);
    void setXY(ByteBuffer& data);

    // What the client books itself, once the server has agreed.
    /// An id of 0 also takes the alliance building down.
    void setTeamid(int id);
    void setTeamName(std::string name) { teamName_ = std::move(name); }
    void setisbind(bool bound);
    void setpushstate(int state) { pushstate_ = state; }
    void setMailitaryRankLevel(int level);
    void setAttackGlory(int glory) { attackGlory_ = glory; }
    void setDefandGlory(int glory) { defandGlory_ = glory; }
    /// Unlike the two setters above, it sends `COMMAND_PLAYER_GLORY_CHANGE`.
    void operateDefandGlory(int delta);
    void addBuildCount();

private:
    struct Boxes;

    void bytesReadIdentity(ByteBuffer& data);
    void bytesReadAttribs(ByteBuffer& data);
    void bytesReadCharge(ByteBuffer& data);
    void bytesReadAttributes(ByteBuffer& data);
    void bytesReadSources(ByteBuffer& data);
    void bytesReadBoxes(ByteBuffer& data);
    void forgetPreviousPlayer();

    int sid_ = 0;
    int id_ = 0;
    std::string name_;
    std::string icon_;
    std::string serverSid_;
    std::map<std::string, std::string> attributes_;
    bool isbind_ = false;
    int pushstate_ = 0;
    int x_ = 0;
    int y_ = 0;
    int coin_ = 0;
    int metail_ = 0;
    int oil_ = 0;
    int ti_ = 0;
    int ura_ = 0;
    int diamond_ = 0;
    int level_ = 1;
    int exps_ = 0;
    int ginger_ = 0;
    int leaderlevel_ = 0;
    int mailitaryRankLevel_ = 0;
    int attackGlory_ = 0;
    int defandGlory_ = 0;
    int reputation_ = 0;
    int reputationLevel_ = 0;
    int vipLevel_ = 0;
    int charge_ = 0;
    int tempcharge_ = 0;
    const VipRow* vipConfig_ = nullptr;
    int teamid_ = 0;
    std::string teamName_;
    bool loaded_ = false;
    std::unique_ptr<Boxes> boxes_;
};

} // namespace ironshoal
