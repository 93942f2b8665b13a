/// One piece of equipment, which raises an attribute of every mecha of a series while it is worn.
#pragma once

#include "app/config/ArmyRows.h"
#include "app/data/award/AwardItem.h"

#include <optional>

namespace ironshoal {

class ByteBuffer;

/// What sets a piece apart from the others of its row.
struct EquipState {
    int id = 0;
    int level = 0;
    int enhancementLevel = 0;
    int exps = 0;
    double addCoefficient = 0; ///< Growth for each level, on top of the row's `coefficient`.
    EffectType addAttributeType = NO_EFFECT;
    double addAttributeValue = 0;

    static EquipState read(ByteBuffer& data);
};

class Equip final : public AwardItem, public EquipState {
public:
    /// The `currentPosition` of a piece that is not worn.
    static constexpr int IN_BAG = -1;

    /// The sid must have a row.
    explicit Equip(int sid, int count = 1);
    explicit Equip(const EquipRow& row, int count = 1);

    /// Reads a sid and, unless that is 0, the piece's record. Gives null for 0 and for an unknown sid.
    static Ref<Equip> read(ByteBuffer& data);
    /// Reads the record that follows the sid.
    void bytesRead(ByteBuffer& data);

    std::string getName() const override;
    /// The name and the quality.
    std::string getNameAndSuffix() const;
    /// The main attribute and the extra one, with their values.
    std::string getDesc() const override;
    /// What a level and the next enhancement add.
    std::string getGrowDesc() const;
    std::string getMainAttributeName() const;
    std::string getIcon() const override;

    /// The series, 1 to 4, that a slot belongs to, and that this piece fits.
    static int getIncludeSeries(int slot) { return slot / MACHE_EQUIP_CAPACITY + 1; }
    int getIncludeSeries() const { return getIncludeSeries(row.position); }
    bool isWorn() const { return currentPosition != IN_BAG; }
    void setCurrentPosition(int slot) { currentPosition = slot; }

    /// The value of the main attribute, and all that the piece adds to any one attribute.
    double getAttributeValue() const;
    double getAttributeValue(EffectType attribute) const;
    /// The order of every list of pieces, best first.
    bool ranksBefore(const Equip& other) const;

    // The next level. Its coin, its cores and its chance in percent are 0 at the top.
    bool isMaxLevel() const;
    int getCost() const;
    int getCoreCost() const;
    int getscuccedRate() const;
    void setLevel(int newLevel) { level = newLevel; }

    // Enhancement.
    bool isMaxEnlevel() const;
    /// What the enhancement adds to the main attribute, and what its next level will add to that.
    double getEnhancementLevelAdd() const;
    double getEnhancementLevelNextAdd() const;
    /// The experience gathered toward the next enhancement level; a full bar at the top.
    int getExps() const;
    /// The experience that the level after `enhancement`, or after the present one, needs.
    int getMaxexp(std::optional<int> enhancement = {}) const;
    /// The experience still missing to the top.
    int getMaxlevelExp() const;
    /// The experience that the piece gives when it is used as a material.
    int getTransExp() const;

    const EquipRow& row;
    const EquipQuality quality;

    int currentPosition = IN_BAG; ///< The slot that it is worn in.

private:
    double enhancementAdd(int enhancement) const;
};

using EquipList = std::vector<Ref<Equip>>;

/// A piece and the slot that it is to be worn in.
struct EquipPlacement {
    Ref<Equip> equip;
    int slot;
};

} // namespace ironshoal
