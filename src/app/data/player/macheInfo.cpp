/*
 * Turns a row of the mecha table and a count into texts, order times, diamond prices, attributes
 * and a fight value. Building levels, research, equipment and rank are asked of the Player
 * singleton at each call, so results follow the player's state and nothing is cached here. An
 * attribute is a base value plus bonus(), which a subclass may override, and getExactFight
 * combines them. Diamond prices build on order times, which in turn depend on the level of the
 * building in the slot.
 */
#include "app/data/player/macheInfo.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/Bounds.h"
#include "app/data/RecordGetters.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/island.h"
#include "app/data/skill/MechaEnhancementBox.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/team/teamBox.h"
#include "app/data/technology/TechnologyBox.h"
#include "base/Log.h"
#include "framework/Language.h"

#include <cmath>
#include <fmt/format.h>

namespace ironshoal {
namespace {

struct AttackType {
    int name;
    int explanation;
    const char* icon;
};

// In order of series, which counts from 1: findAttackType subtracts one, so type 3 gives the third
// entry.
constexpr std::array<AttackType, SERIES_COUNT> ATTACK_TYPES{{
    {2236, 2398, "Atype_jiqiang_icon.png"},
    {2237, 2399, "Atype_huopao_icon.png"},
    {2238, 2400, "attacktype_jiguang_icon.png"},
    {2239, 2401, "attacktype_daodan_icon.png"},
}};

/// The very first mecha fights otherwise than the rest of its series.
constexpr int STARTER_MECHA = 10001;
constexpr int TEXT_STARTER_EXPLANATION = 2397;

/// Up to this mecha level an instant order is priced as a whole; above it, each mecha is.
constexpr int LAST_BULK_PRICED_LEVEL = 2;

const AttackType* findAttackType(int type) {
    if (!isSeries(type)) {
        ASSERT(fmt::format("mache atticktype is error:{}", type), DEBUG_ERROR);
        return nullptr;
    }
    return &ATTACK_TYPES[type - 1];
}

int levelAt(int slot) {
    return Player::getInstance().island().getBuildBox().getLevelByIndex(slot);
}

// The VIP speedup is applied first and rounded down, then workshop speed and activity cut, rounded
// up. With 102 seconds, a speedup of 25, speed 2 and a cut of 0.25: 81.6 becomes 81, then 40.5,
// then 30.375, so 31.
int orderTime(const std::optional<Consume>& consume, int vipSpeedup, int slot) {
    const double cut =
        Player::getInstance().activitybox().getService(ADVANCE_ACTIVITY, ADD_MACHINE_PRODUCT).value_or(0);
    const double seconds = std::floor(consume.value_or(Consume()).times / (1 + vipSpeedup / 100.0));
    return saturated(std::ceil(seconds / workshopSpeed(levelAt(slot)) * (1 - cut)));
}

double wornValue(int series, EffectType attribute) {
    return Player::getInstance().macheEquipBox().getAttributeValue(series, attribute);
}

/// The fraction by which attack or life is raised.
double raisedShare(int series, EffectType attribute, EffectType seriesEffect, int rankPercent) {
    // Research and skills are looked up by the series' own effect, buffs and equipment by the
    // attribute. Equipment and rank come in percent and are converted before they are added.
    const Player& player = Player::getInstance();
    return player.technologyBox().getTechnologyValueByType(seriesEffect) + player.battlebuffBox().getBuff(attribute) +
           player.skillBox().getSkillValueByType(seriesEffect) + wornValue(series, attribute) * PERCENT +
           rankPercent * PERCENT;
}

} // namespace

macheInfo::macheInfo(int sid, int count) : macheInfo(gameTables().mecha_config.at(sid), count) {}

// The row is held by reference and has to outlive the record. The base values are copies, so a
// fighter can lower its own without touching the table.
macheInfo::macheInfo(const MechaRow& row, int count)
    : AwardItem(row.sid, count), row(row), attack(row.attack), heart(row.heart), precision(row.precision),
      offset(row.offset), crit(row.crit), tough(row.tough) {}

Ref<macheInfo> macheInfo::bytesRead(ByteBuffer& data) {
    // Read into a variable first, because C++ does not fix the order in which arguments are
    // evaluated: two reads within one call could swap the fields.
    const int sid = data.readUnsignedShort();
    return ConfigManager::getmecha(sid, data.readInt());
}

Ref<macheInfo> macheInfo::bytesFleetRead(ByteBuffer& data) {
    const int sid = data.readUnsignedShort();
    auto stack = ConfigManager::getmecha(sid, data.readUnsignedShort());
    const int slot = data.readUnsignedByte();
    // Checked only after the slot is read, so that a rejected stack leaves the buffer at the next
    // one.
    if (!stack || slot >= FORMATION_SLOTS) {
        return nullptr;
    }
    stack->fleetIndex = slot;
    return stack;
}

Ref<macheInfo> macheInfo::peekbytesRead(ByteBuffer& data) {
    auto stack = bytesFleetRead(data);
    if (stack) {
        stack->index = stack->fleetIndex;
    }
    return stack;
}

std::string macheInfo::getName() const {
    return display::trans(row.name);
}

std::string macheInfo::getDesc() const {
    return display::trans(row.desc);
}

std::string macheInfo::getIcon() const {
    return row.picture;
}

std::string macheInfo::getAttackIcon(int type) {
    const AttackType* attackType = findAttackType(type);
    return attackType ? iconPath(attackType->icon) : "";
}

std::string macheInfo::getAttickName(int type) {
    const AttackType* attackType = findAttackType(type);
    return attackType ? display::trans(attackType->name) : "";
}

std::string macheInfo::getAttickExplain() const {
    const AttackType* attackType = findAttackType(row.attcaktype);
    return attackType ? display::trans(sid == STARTER_MECHA ? TEXT_STARTER_EXPLANATION : attackType->explanation) : "";
}

// For the refit camp the higher of the two camps decides: at levels 3 and 5, a kind with
// limitlevel 4 is open. limitlevel has to be set beforehand, as its default of 0 holds nothing
// back.
bool macheInfo::checkIsOpen(int slot) const {
    return (slot == BUILD_INDEX_9 ? std::max(levelAt(BUILD_INDEX_7), levelAt(BUILD_INDEX_8)) : levelAt(slot)) >=
           limitlevel;
}

std::optional<Consume> macheInfo::getProductConsume() const {
    return row.productConsumeSid != 0 ? std::optional(Consume(row.productConsumeSid)) : std::nullopt;
}

std::optional<Consume> macheInfo::getRemakeConsume() const {
    return row.remakeConsumeSid ? std::optional(Consume(*row.remakeConsumeSid)) : std::nullopt;
}

int macheInfo::getProductTime(int slot) const {
    return orderTime(getProductConsume(), Player::getInstance().getVipConfig().machineSpeedup, slot);
}

int macheInfo::getRemakeTime(int slot) const {
    return orderTime(getRemakeConsume(), Player::getInstance().getVipConfig().remouldMachineSpeedup, slot);
}

int macheInfo::getOneClickDimaondConsume(int slot, int number) const {
    // Rounds the whole order down but charges at least one: a unit price of 0.25 makes one mecha
    // cost 1 and ten cost 2.
    return std::max(1, saturated(std::floor(unitDiamondPrice(slot) * number)));
}

int macheInfo::getOneClickDiamondMaxCount(int slot) const {
    // An order costs a diamond even where one mecha is worth none.
    const double unit = unitDiamondPrice(slot);
    return saturated(std::floor(Player::getInstance().diamond() / (unit > 0 ? unit : 1)));
}

// Slots 7 and 8 produce and any other slot refits, which selects both the consume and the time.
// Rounding the unit down here changes whole orders: at 2.5 diamonds each, ten mechas cost 25 at
// level 2 but 20 at level 3.
double macheInfo::unitDiamondPrice(int slot) const {
    const bool produces = slot == BUILD_INDEX_7 || slot == BUILD_INDEX_8;
    const Consume consume = (produces ? getProductConsume() : getRemakeConsume()).value_or(Consume());
    const double unit = consume.diamondPrice(produces ? getProductTime(slot) : getRemakeTime(slot));
    return row.level > LAST_BULK_PRICED_LEVEL ? std::floor(unit) : unit;
}

// Attack and life grow by a share of the base plus a flat enhancement: base 200, share 0.25 and
// enhancement 30 add 80. The other attributes are points that are simply added up, whatever the
// base is.
double macheInfo::bonus(EffectType attribute) const {
    const Player& player = Player::getInstance();
    const MilitaryRankRow& rank = player.mailitaryRankLevelData().row;
    const int series = row.attcaktype;
    switch (attribute) {
    case ADD_ATTACK:
        return attack * raisedShare(series, attribute, seriesAttackEffect(series), rank.attackAdd) +
               player.mechaEnhancementBox().getAttackAdd(series, row.level);
    case ADD_LIFE:
        return heart * raisedShare(series, attribute, seriesLifeEffect(series), rank.bloodAdd) +
               player.mechaEnhancementBox().getBloodAdd(series, row.level);
    default:
        return player.skillBox().getSkillLevelByType(attribute) + player.battlebuffBox().getBuff(attribute) +
               player.team().getScienceBuff(attribute) + wornValue(series, attribute);
    }
}

double macheInfo::getAllCriticalDamage() const {
    return wornValue(row.attcaktype, ADD_CRITICAL_DAMAGE);
}

double macheInfo::getAllReduceCriticalDamage() const {
    return wornValue(row.attcaktype, ADD_REDUCE_CRITICAL_DAMAGE);
}

int macheInfo::getFightCount() const {
    return std::clamp(count, 0, Player::getInstance().troopsCount());
}

// The count enters squared under the root, so the value grows in proportion to it: attack 100,
// life 100, coefficient 1 and no points give 1000 for 10 mechas and 2000 for 20. The lower bound
// of 0 keeps a negative product from turning into NaN.
double macheInfo::getExactFight() const {
    const double points = getallPrecision() + getallOffset() + getallCrit() + getallTough() + getAllCriticalDamage() +
                          getAllReduceCriticalDamage();
    const double fighting = getFightCount();
    const double square =
        getallAttick() * row.coefficient * getallHeart() * (1 + points * PERCENT) * fighting * fighting;
    return std::sqrt(std::max(square, 0.0));
}

} // namespace ironshoal
