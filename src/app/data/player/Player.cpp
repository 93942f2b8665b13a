/*
 * Fills the player's state from the login record, then keeps it current from the server's pushes
 * and from changes the client books. setServerSid comes before bytesRead, so that a new server
 * clears what the record would not replace. bytesRead takes its parts in a fixed order, each
 * reader starting where the one before it stopped. A push handler stores its values before it
 * sends an event, so listeners that ask the player see the new state. The getters derive prices,
 * troop limits and allowances from the stored numbers, the config tables and the status pools.
 */
#include "app/data/player/Player.h"

#include "app/Presenter.h"
#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/data/Bounds.h"
#include "app/data/EventType.h"
#include "app/data/ServerTimer.h"
#include "app/data/achievement/achievementContainer.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/friend/FriendBox.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/map/MapData.h"
#include "app/data/map/MapNode.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/MilitaryRank.h"
#include "app/data/player/StatusPool.h"
#include "app/data/player/battleContainer.h"
#include "app/data/player/island.h"
#include "app/data/shop/shopContainer.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/skill/battlebuff.h"
#include "app/data/task/taskContainer.h"
#include "app/data/team/teamBox.h"
#include "app/data/technology/TechnologyBox.h"
#include "framework/Guidance.h"
#include "framework/api/NoticeCenter.h"
#include "platform/SystemManager.h"

#include <cmath>

namespace ironshoal {
namespace {

/// The limit checks take this for the top, though the table goes one level further.
constexpr int TOP_VIP_LEVEL = 9;

constexpr int TEXT_SHORT_OF_COIN = 2350; ///< The other resources follow in their order.
constexpr int TEXT_BASE_MOVED = 10092;

// Called where the level, the leadership or the rank is set, the three values that troopsCount
// adds up.
void announcePower() {
    sendEvent(COMMAND_PLAYER_POWER_CHANGE, Delivery::NextFrame);
}

// Rows are keyed by the level plus 1, so level 0 needs a row 1.
bool isRankLevel(int level) {
    return gameTables().militaryrank_config.contains(level + 1);
}

// Reads the values in the order of the stream, so a structured binding must name them in that
// order. All are read before the caller stores one, and a read that throws leaves its fields as
// they were.
template <std::size_t Count>
std::array<int, Count> readInts(ByteBuffer& data) {
    std::array<int, Count> values{};
    std::ranges::generate(values, [&data] { return data.readInt(); });
    return values;
}

} // namespace

// The header only declares the box classes. Their full types are needed here, which lets users of
// the header do without the box headers.
struct Player::Boxes {
    StaticStatus status;
    DailyStatus dailyStatus;
    BundleList bundle;
    SkillBox skillBox;
    TechnologyBox technologyBox;
    FavoriteBox favoriteBox;
    BuffBox buffBox;
    ironshoal::island island;
    ironshoal::battleContainer battleContainer;
    ironshoal::mailContainer mailContainer;
    shopContainer shop;
    ironshoal::taskContainer taskContainer;
    teamBox team;
    achievementContainer achievement;
    FriendBox friendbox;
    ActivityBox activitybox;
    noticeAttackContainer noticeAttack;
    ironshoal::battlebuffBox battlebuffBox;
    SystemNoticeBox systemNoticebox;
    MechaEnhancementBox mechaEnhancementBox;
    MacheEquipBox macheEquipBox;
    BundleEquip bundleEquip;
};

// The first VIP row stands in until bytesReadCharge finds the right one, so the allowance getters
// have a row to read before the login.
Player::Player() : vipConfig_(&gameTables().vip_config.rows().at(0)), boxes_(std::make_unique<Boxes>()) {}

// Defined here because the unique_ptr can delete Boxes only where that type is complete.
Player::~Player() = default;

// This getter and those below are const yet give a mutable box, since the constness of the player
// does not pass through the unique_ptr.
StaticStatus& Player::status() const {
    return boxes_->status;
}

DailyStatus& Player::dailyStatus() const {
    return boxes_->dailyStatus;
}

BundleList& Player::bundle() const {
    return boxes_->bundle;
}

SkillBox& Player::skillBox() const {
    return boxes_->skillBox;
}

TechnologyBox& Player::technologyBox() const {
    return boxes_->technologyBox;
}

FavoriteBox& Player::favoriteBox() const {
    return boxes_->favoriteBox;
}

BuffBox& Player::buffBox() const {
    return boxes_->buffBox;
}

island& Player::island() const {
    return boxes_->island;
}

battleContainer& Player::battleContainer() const {
    return boxes_->battleContainer;
}

mailContainer& Player::mailContainer() const {
    return boxes_->mailContainer;
}

shopContainer& Player::shop() const {
    return boxes_->shop;
}

taskContainer& Player::taskContainer() const {
    return boxes_->taskContainer;
}

teamBox& Player::team() const {
    return boxes_->team;
}

achievementContainer& Player::achievement() const {
    return boxes_->achievement;
}

FriendBox& Player::friendbox() const {
    return boxes_->friendbox;
}

ActivityBox& Player::activitybox() const {
    return boxes_->activitybox;
}

noticeAttackContainer& Player::noticeAttack() const {
    return boxes_->noticeAttack;
}

battlebuffBox& Player::battlebuffBox() const {
    return boxes_->battlebuffBox;
}

SystemNoticeBox& Player::systemNoticebox() const {
    return boxes_->systemNoticebox;
}

MechaEnhancementBox& Player::mechaEnhancementBox() const {
    return boxes_->mechaEnhancementBox;
}

MacheEquipBox& Player::macheEquipBox() const {
    return boxes_->macheEquipBox;
}

BundleEquip& Player::bundleEquip() const {
    return boxes_->bundleEquip;
}

// For name "a", id 7, server "3" and country "X" the key is "a-7-3-X". It depends on the id and
// the server, so a key built before both are known differs from the later one.
std::string Player::getInstanceCode(std::string_view name) const {
    return fmt::format("{}-{}-{}-{}", name, id_, serverSid_, SystemManager::getInstance().getCountry());
}

// The initialiser has to list the fields in the order of Resource, or the index picks another
// resource.
int Player::getResourceByType(Resource resource) const {
    return static_cast<int>(ResourceAmounts{coin_, metail_, oil_, ti_, ura_}[resource]);
}

int Player::getSourceBytype(BuildingKind kind) const {
    return getResourceByType(resourceOf(kind).value_or(Resource::Coin));
}

bool Player::checkResource(const ResourceAmounts& costs) const {
    // The search stops at the first resource that falls short, so one toast appears however many
    // are lacking.
    const auto lacking = std::ranges::find_if(ALL_RESOURCES, [&](Resource resource) {
        return costs[resource] > 1 && getResourceByType(resource) < costs[resource];
    });
    if (lacking != ALL_RESOURCES.end()) {
        // The position in the list picks the text: the first resource gives 2350, the third 2352.
        showToast(TEXT_SHORT_OF_COIN + static_cast<int>(lacking - ALL_RESOURCES.begin()));
    }
    return lacking == ALL_RESOURCES.end();
}

int Player::time2diamond(double seconds) {
    // Rounded up, so a started unit costs a whole diamond: a wait of one and a half units costs 2,
    // and a wait of 0 costs nothing.
    return saturated(std::ceil(seconds / SECONDS_PER_DIAMOND));
}

int Player::maxExps() const {
    return levelExperience(level_);
}

int Player::maxGinger() const {
    return MAX_GINGER;
}

int Player::getBuyGingerCost() const {
    // Each purchase of the day adds one base price: the first costs it once, and after two
    // purchases the next costs it three times.
    return saturated(GINGER_BASE_PRICE * (1.0 + getDailyStatus(DAILY_ENERGY_COUNT_STATUS)));
}

int Player::troopsCount() const {
    return levelTroops() + leaderTroops() + mailitaryRankLevelData().row.leadTroops;
}

int Player::levelTroops(bool next) const {
    return troopsByLevel(next ? level_ + 1 : level_);
}

int Player::leaderTroops(bool next) const {
    return troopsByLeadership(next ? leaderlevel_ + 1 : leaderlevel_);
}

int Player::getNextLeaderSub() const {
    return leaderlevel_ >= MAX_PLAER_LEVEL ? troopsByLeadership(MAX_PLAER_LEVEL) : leaderTroops(true) - leaderTroops();
}

MilitaryRank Player::mailitaryRankLevelData() const {
    // The row exists for each level that setMailitaryRankLevel lets through. The initial level 0
    // relies on row 1.
    return MilitaryRank(mailitaryRankLevel_ + 1);
}

bool Player::checkVIPMax() const {
    return vipLevel_ >= TOP_VIP_LEVEL;
}

int Player::getMaxBuildCount() const {
    // A row that gives 0 queues means the default number, not none.
    return vipConfig_->buil != 0 ? vipConfig_->buil : DEFAULT_BUILD_QUEUES;
}

int Player::getMaxGingerBuyCount() const {
    return vipConfig_->energy;
}

int Player::getMaxProductCount() const {
    return vipConfig_->technology;
}

int Player::getMaxFightCount() const {
    return vipConfig_->pve;
}

int Player::getFreeBuildtime() const {
    return vipConfig_->freetime;
}

Ref<Building> Player::getBuildByIndex(int slot) const {
    return island().getBuildBox().getBuildingByIndex(slot);
}

int Player::getBuildCount() const {
    return island().buildNum;
}

std::optional<int> Player::getBuildqueueCost() const {
    return buildQueuePrice(getBuildCount());
}

int Player::getStatus(StatusKey key) const {
    return status().getStatus(key);
}

int Player::getDailyStatus(DailyKey key) const {
    return dailyStatus().getStatus(key);
}

void Player::setStatus(StatusKey key, std::int64_t value) {
    status().setState(key, value);
}

void Player::setDailyStatus(DailyKey key, std::int64_t value) {
    dailyStatus().setStatus(key, value);
}

void Player::init() {
    // Once a login has been read to its end the boxes stay, and references to them remain valid.
    // Before that they are replaced, which discards what a failed first login left half read, and
    // references taken earlier dangle.
    if (!loaded_) {
        boxes_ = std::make_unique<Boxes>();
    }
}

void Player::setServerSid(std::string serverSid) {
    // The same id on another server is another player. bytesReadIdentity compares only ids, so the
    // change of server must be caught here.
    if (serverSid != serverSid_) {
        serverSid_ = std::move(serverSid);
        forgetPreviousPlayer();
    }
}

void Player::bytesRead(ByteBuffer& data) {
    bytesReadIdentity(data);
    bytesReadAttribs(data);
    status().bytesReadStatus(data);
    dailyStatus().bytesReadDailyStatus(data);
    bytesReadAttributes(data);
    bytesReadSources(data);
    bytesReadBoxes(data);
    // The record has no lengths or markers, so bytes left over are the only sign of another layout.
    if (data.remaining() > 0) {
        throw WireError("the login record is too long");
    }
    // Set only after the last check, so a first record that throws still counts as not loaded. The
    // guidance step comes from the status pool read above, and the event goes last, when every
    // part is in place.
    loaded_ = true;
    Guidance::getInstance().setCurrentStep(getStatus(STATUS_GUIDE_ID));
    sendEvent(COMMAND_PLAYER_BYTESREAD);
}

void Player::bytesReadIdentity(ByteBuffer& data) {
    sid_ = data.readShort();
    name_ = data.readUTF();
    // The exchange stores the new id and compares the old one in a single step. The first login
    // counts as a change too, unless its id is 0.
    if (const int id = data.readInt(); std::exchange(id_, id) != id) {
        forgetPreviousPlayer();
    }
    icon_ = data.readUTF();
}

void Player::bytesReadAttribs(ByteBuffer& data) {
    coin_ = data.readInt();
    level_ = readLevel(data);
    exps_ = data.readInt();
    ginger_ = data.readUnsignedShort();
    leaderlevel_ = readLevel(data);
    const int rankLevel = data.readByte();
    // Checked here because setMailitaryRankLevel ignores an unknown level without a word, which
    // would leave the former rank in place.
    if (!isRankLevel(rankLevel)) {
        throw WireError("the login record names an unknown military rank");
    }
    setMailitaryRankLevel(rankLevel);
    reputation_ = data.readInt();
    reputationLevel_ = data.readByte();
    attackGlory_ = data.readInt();
    defandGlory_ = data.readInt();
    diamond_ = data.readInt();
    bytesReadCharge(data);
    x_ = data.readShort();
    y_ = data.readShort();
    teamid_ = data.readInt();
    teamName_ = data.readUTF();
    pushstate_ = data.readInt();
}

void Player::bytesReadCharge(ByteBuffer& data) {
    const auto [charge, tempcharge] = readInts<2>(data);
    vipLevel_ = readLevel(data);
    charge_ = charge;
    tempcharge_ = tempcharge;
    const auto& rows = gameTables().vip_config;
    // A level without a row keeps the row in use, so the pointer is never null. It points into the
    // table, whose rows must therefore stay where they are.
    if (const auto row = std::ranges::find(rows, vipLevel_, &VipRow::viplevel); row != rows.end()) {
        vipConfig_ = &*row;
    }
}

void Player::bytesReadAttributes(ByteBuffer& data) {
    // Without this, keys that the new record no longer has would survive from the login before.
    attributes_.clear();
    for (int left = data.readShort(); left > 0; --left) {
        // The key needs a statement of its own. In an assignment the right side is evaluated
        // first, so reading both in one line would take the value before the key.
        std::string key = data.readUTF();
        attributes_[std::move(key)] = data.readUTF();
    }
}

void Player::bytesReadSources(ByteBuffer& data) {
    // Coin is not among these four. It comes with bytesReadAttribs and setCoin.
    const auto [metal, oil, titanium, uranium] = readInts<4>(data);
    metail_ = metal;
    oil_ = oil;
    ti_ = titanium;
    ura_ = uranium;
}

void Player::bytesReadBoxes(ByteBuffer& data) {
    // The order is that of the record. Swapping two lines would make a box parse the bytes of
    // another. Tasks and team each take two parts in a row.
    bundle().bytesRead(data);
    island().bytesRead(data);
    battleContainer().bytesRead(data);
    technologyBox().bytesRead(data);
    mechaEnhancementBox().bytesRead(data);
    skillBox().bytesRead(data);
    favoriteBox().bytesRead(data);
    buffBox().bytesRead(data);
    taskContainer().bytesRead(data);
    taskContainer().bytesDailyRead(data);
    team().bytesLegionApplysRead(data);
    team().bytesContributeRead(data);
    achievement().bytesRead(data);
    friendbox().bytesRead(data);
    macheEquipBox().bytesRead(data);
    bundleEquip().bytesRead(data);
}

/// Drops what neither the login record nor the requests after it are sure to replace.
void Player::forgetPreviousPlayer() {
    favoriteBox().dropChanges();
    activitybox().clear();
    team().clear();
    // Assigned directly, not through setisbind, so no COMMAND_PLAYER_USER_BIND goes out.
    isbind_ = false;
}

void Player::setLevel(ByteBuffer& data) {
    const int level = readLevel(data);
    exps_ = data.readInt();
    // Experience can grow within a level, so the first event is sent on each push and the other
    // two only when the level differs.
    const bool changed = std::exchange(level_, level) != level;
    sendEvent(COMMAND_PLAYER_LEVEL_CHANGE);
    if (changed) {
        announcePower();
        sendEvent(COMMAND_PLAYER_LEVEL_UP);
    }
}

void Player::setLeaderlevel(ByteBuffer& data) {
    if (const int level = readLevel(data); std::exchange(leaderlevel_, level) != level) {
        sendEvent(COMMAND_PLAYER_LEADER_LEVEL_CHANGE);
        announcePower();
    }
}

void Player::setCoin(ByteBuffer& data) {
    coin_ = data.readInt();
    sendEvent(COMMAND_PLAYER_COIN_CHANGE, coin_);
}

void Player::setDiamond(ByteBuffer& data) {
    if (const int diamond = data.readInt(); std::exchange(diamond_, diamond) != diamond) {
        sendEvent(COMMAND_PLAYER_DIAMOND_CHANGE, diamond_);
    }
}

void Player::setSource(ByteBuffer& data) {
    bytesReadSources(data);
    sendEvent(COMMAND_PLAYER_SOURCE_CHANGE);
}

void Player::setGinger(ByteBuffer& data) {
    const int ginger = data.readUnsignedShort();
    const int purchases = data.readByte();
    const Timestamp lastRefill = data.readInt();
    const bool changed = std::exchange(ginger_, ginger) != ginger;
    // Stored before the event, so a listener that asks getBuyGingerCost gets the price for the new
    // count.
    setDailyStatus(DAILY_ENERGY_COUNT_STATUS, purchases);
    ServerTimer::getInstance().setGingerTime(lastRefill);
    if (changed) {
        sendEvent(COMMAND_PLAYER_GINGER_CHANGE, ginger_);
    }
}

void Player::setCharge(ByteBuffer& data) {
    bytesReadCharge(data);
    sendEvent(COMMAND_PLAYER_CHARGE_CHANGE);
}

void Player::setGlory(ByteBuffer& data) {
    const auto [attack, defence, attackToday, defenceToday] = readInts<4>(data);
    attackGlory_ = attack;
    defandGlory_ = defence;
    // Setting the daily values sends nothing, so the one event below stands for all four numbers.
    setDailyStatus(DAILY_ATTACK_GLORY, attackToday);
    setDailyStatus(DAILY_DEFEND_GLORY, defenceToday);
    sendEvent(COMMAND_PLAYER_GLORY_CHANGE);
}

void Player::setXY(ByteBuffer& data) {
    // Braces evaluate from left to right, so x is read before y. In a call with parentheses the
    // order would be open.
    const Cell to{data.readShort(), data.readShort()};
    MapData& map = MapData::getInstance();
    const auto node = map.getNodeByposition({x_, y_});
    // The old cell is emptied while x_ and y_ still name it. If the map had no node there, none is
    // placed at the new cell, but the player's position changes all the same.
    map.updataTheMapNode({x_, y_}, nullptr);
    x_ = to.x;
    y_ = to.y;
    if (node) {
        node->x = to.x;
        node->y = to.y;
        map.updataTheMapNode(to, node);
    }
    sendEvent(COMMAND_PLAYER_POSITION_CHANGE);
    // Cells count from 0 and are shown from 1, so cell 0, 0 reads 1, 1.
    showToast(TEXT_BASE_MOVED, x_ + 1, y_ + 1);
}

void Player::setTeamid(int id) {
    teamid_ = id;
    // The slot can be null before a login, hence the check.
    if (const auto hall = getBuildByIndex(BUILD_INDEX_6); hall && id == 0) {
        hall->setLevel(0);
    }
}

void Player::setisbind(bool bound) {
    isbind_ = bound;
    sendEvent(COMMAND_PLAYER_USER_BIND);
}

void Player::setMailitaryRankLevel(int level) {
    // An unknown level changes nothing, which keeps mailitaryRankLevelData able to find its row.
    if (isRankLevel(level)) {
        mailitaryRankLevel_ = level;
        announcePower();
    }
}

void Player::operateDefandGlory(int delta) {
    if (delta != 0) {
        // Added as doubles, since an int sum could overflow: 2,000,000,000 plus 200,000,000 is
        // beyond its range, while a double holds it exactly.
        defandGlory_ = saturated(static_cast<double>(defandGlory_) + delta);
        sendEvent(COMMAND_PLAYER_GLORY_CHANGE);
    }
}

void Player::addBuildCount() {
    // getBuildCount reads this number, so getBuildqueueCost moves on to the next price at once.
    ++island().buildNum;
    sendEvent(COMMAND_BUILDQUEUE_ADD);
}

} // namespace ironshoal
