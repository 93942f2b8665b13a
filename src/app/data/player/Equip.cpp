/*
 * Builds pieces of equipment from a table row plus the state that a message carries, and derives
 * their values, texts and costs from the two. Equip::read finds the row by sid, constructs the
 * piece with the row's defaults and overwrites these with the record. The attribute methods add up
 * base value, level growth and enhancement, which ranksBefore does not use: it compares the state
 * itself. The experience totals are summed through enhancementExp.
 */
#include "app/data/player/Equip.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/Attributes.h"
#include "app/data/Bounds.h"
#include "base/Log.h"
#include "framework/Language.h"

#include <cmath>
#include <fmt/format.h>
#include <tuple>

namespace ironshoal {
namespace {

constexpr int TEXT_WHITE_SUFFIX = 1368;
constexpr int TEXT_EXTRA_ATTRIBUTE = 1381;
constexpr int TEXT_EXTRA_GROWTH = 1382;

constexpr double HUNDREDTHS = 100;
/// Each level makes the experience that a piece has gathered worth this much more as a material.
constexpr double MATERIAL_GAIN_PER_LEVEL = 0.001;

/// The experience that the enhancement levels `first` to `last` take together.
int enhancementExp(EquipQuality quality, int first, int last) {
    int sum = 0;
    for (int enhancement = first; enhancement <= std::min(last, MAX_EQUIP_ENHANCEMENT); ++enhancement) {
        sum += equipEnhancementExp(quality, enhancement);
    }
    return sum;
}

} // namespace

// Braced initializers run from left to right, so the members must stay in the order of the
// message. The fractions arrive as whole hundredths: 250 becomes 2.5.
EquipState EquipState::read(ByteBuffer& data) {
    return {.id = data.readInt(),
            .level = readLevel(data),
            .enhancementLevel = readLevel(data),
            .exps = std::max(0, data.readInt()),
            .addCoefficient = data.readInt() / HUNDREDTHS,
            .addAttributeType = EffectType{data.readByte()},
            .addAttributeValue = data.readInt() / HUNDREDTHS};
}

Equip::Equip(int sid, int count) : Equip(gameTables().equip_config.at(sid), count) {}

// The piece keeps a reference to the row, which must therefore outlive it. Its id is 0 until a
// record is read.
Equip::Equip(const EquipRow& row, int count)
    : AwardItem(row.sid, count), EquipState{0,
                                            row.level,
                                            row.enhancementLevel,
                                            row.exps,
                                            row.addCoefficient,
                                            row.addAttributeType,
                                            row.addAttributeValue},
      row(row), quality(row.quality) {}

Ref<Equip> Equip::read(ByteBuffer& data) {
    const int sid = data.readUnsignedShort();
    if (sid == 0) {
        return nullptr;
    }
    const EquipRow* row = gameTables().equip_config.find(sid);
    if (!row) {
        ASSERT(fmt::format("<Equip>:no equipment has the sid {}", sid), DEBUG_ERROR);
        // The record of the unknown piece is read and dropped, so that the next read starts at the
        // right byte.
        EquipState::read(data);
        return nullptr;
    }
    auto equip = std::make_shared<Equip>(*row);
    equip->bytesRead(data);
    return equip;
}

void Equip::bytesRead(ByteBuffer& data) {
    // Only the EquipState part is assigned; row, quality and currentPosition stay.
    EquipState::operator=(EquipState::read(data));
}

std::string Equip::getName() const {
    return display::trans(row.name);
}

std::string Equip::getNameAndSuffix() const {
    // The suffix texts have to follow each other in the order of the qualities: white takes 1368,
    // a quality one higher 1369.
    return getName() + display::trans(TEXT_WHITE_SUFFIX + (quality - EQUIP_QUALITY_WHITE));
}

std::string Equip::getDesc() const {
    std::string text = display::trans(row.desc, getAttributeValue());
    if (addAttributeType > NO_EFFECT) {
        text += ", " + display::trans(TEXT_EXTRA_ATTRIBUTE, GetAttributeName(addAttributeType), addAttributeValue);
    }
    return text;
}

std::string Equip::getGrowDesc() const {
    const std::string growth = addCoefficient > 0 ? TextArgument(row.coefficient + addCoefficient).text +
                                                        display::trans(TEXT_EXTRA_GROWTH, addCoefficient)
                                                  : TextArgument(row.coefficient).text;
    return isMaxEnlevel() ? display::trans(row.gdesc + 1, growth)
                          : display::trans(row.gdesc, growth, getEnhancementLevelNextAdd());
}

std::string Equip::getMainAttributeName() const {
    return GetAttributeName(row.attributeType);
}

std::string Equip::getIcon() const {
    return equipIconPath(row.icon);
}

double Equip::getAttributeValue() const {
    // With a base of 100, level 10, coefficient 2, an extra 0.5 and 30 from enhancement, this is
    // 100 + 10 * 2.5 + 30 = 155.
    return row.attributeValue + level * (row.coefficient + addCoefficient) + getEnhancementLevelAdd();
}

double Equip::getAttributeValue(EffectType attribute) const {
    // The main and the extra attribute can be the same, and then both parts count: 155 and an
    // extra 12 give 167.
    return (attribute == row.attributeType ? getAttributeValue() : 0) +
           (attribute == addAttributeType ? addAttributeValue : 0);
}

bool Equip::ranksBefore(const Equip& other) const {
    // The tuple compares from left to right: within one quality, enhancement 2 at level 1 beats
    // enhancement 1 at level 50. hasExtra needs both extras above 0, so a piece with both beats
    // one with a larger growth alone. Equal pieces rank before neither, as the sort requires of
    // its comparison.
    const auto rank = [](const Equip& equip) {
        const bool hasExtra = equip.addCoefficient > 0 && equip.addAttributeValue > 0;
        return std::tuple(equip.quality, equip.enhancementLevel, equip.level, hasExtra, equip.addCoefficient,
                          equip.addAttributeValue);
    };
    return rank(*this) > rank(other);
}

bool Equip::isMaxLevel() const {
    return level >= MAX_EQUIP_LEVEL;
}

int Equip::getCost() const {
    return equipLevelCoin(quality, level + 1);
}

int Equip::getCoreCost() const {
    return equipLevelCores(level + 1);
}

int Equip::getscuccedRate() const {
    return equipLevelChance(level + 1);
}

bool Equip::isMaxEnlevel() const {
    return enhancementLevel >= MAX_EQUIP_ENHANCEMENT;
}

double Equip::getEnhancementLevelAdd() const {
    return enhancementAdd(enhancementLevel);
}

double Equip::getEnhancementLevelNextAdd() const {
    return enhancementAdd(enhancementLevel + 1) - getEnhancementLevelAdd();
}

int Equip::getExps() const {
    return isMaxEnlevel() ? getMaxexp() : exps;
}

int Equip::getMaxexp(std::optional<int> enhancement) const {
    return equipEnhancementExp(quality, enhancement.value_or(enhancementLevel) + 1);
}

int Equip::getMaxlevelExp() const {
    // With two levels left that need 200 and 300, and 50 gathered, 450 are missing.
    return isMaxEnlevel() ? 0 : enhancementExp(quality, enhancementLevel + 1, MAX_EQUIP_ENHANCEMENT) - exps;
}

int Equip::getTransExp() const {
    const double gathered =
        static_cast<double>(enhancementExp(quality, 1, enhancementLevel)) + (isMaxEnlevel() ? 0 : exps);
    // Only the gathered experience grows with the level: 330 at level 10 counts as 333.3, and a
    // base of 50 makes 383.3, rounded up to 384.
    return saturated(std::ceil(equipMaterialExp(quality) + gathered * (1 + MATERIAL_GAIN_PER_LEVEL * level)));
}

double Equip::enhancementAdd(int enhancement) const {
    // The entries are totals, not steps: with 10, 25 and 45, level 2 gives 25 and its next step is
    // worth 20. Level 0 gives 0, and levels beyond the table keep the last entry, so their next
    // step is 0.
    const auto reached = std::min<std::size_t>(enhancement, row.enhancementAdd.size());
    return reached > 0 ? row.enhancementAdd[reached - 1] : 0;
}

} // namespace ironshoal
