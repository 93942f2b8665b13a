/// A kind of mecha and a number of them: at home, in a fleet, on offer in a camp or in a reward.
#pragma once

#include "app/config/ArmyRows.h"
#include "app/data/Consume.h"
#include "app/data/award/AwardItem.h"

namespace ironshoal {

class ByteBuffer;

class macheInfo : public AwardItem {
public:
    /// The sid must have a row; `ConfigManager::getmecha` takes one that may not.
    explicit macheInfo(int sid, int count = 0);
    explicit macheInfo(const MechaRow& row, int count = 0);

    /// Each reads a sid and what follows it, and gives null for an unknown sid or slot: troops at home or damaged, a
    /// stack of a fleet or of the defence with its `fleetIndex`, and a stack of a spy report with its `index`.
    static Ref<macheInfo> bytesRead(ByteBuffer& data);
    static Ref<macheInfo> bytesFleetRead(ByteBuffer& data);
    static Ref<macheInfo> peekbytesRead(ByteBuffer& data);

    std::string getName() const override;
    std::string getDesc() const override;
    /// The row's `picture`, a sheet frame.
    std::string getIcon() const override;

    int getSid() const { return sid; }
    int getCount() const { return count; }
    void setCount(int number) { count = number; }
    void changeCount(int delta) { count += delta; }
    int getFleetIndex() const { return fleetIndex; }

    // The attack type, which is the series, 1 to 4. Any other has an empty icon and empty texts.
    static std::string getAttackIcon(int type);
    static std::string getAttickName(int type);
    std::string getAttackIcon() const { return getAttackIcon(row.attcaktype); }
    std::string getAttickName() const { return getAttickName(row.attcaktype); }
    std::string getAttickExplain() const;

    // Production. `slot` is that of a camp or of the refit camp, and times are the seconds that one mecha takes.
    void setBuildIndex(int slot) { buildIndex = slot; }
    void setIsOpenAndLimitLevel(int campLevel) { limitlevel = campLevel; }
    /// Whether the building offers this kind yet. The refit camp offers what either camp does.
    bool checkIsOpen(int slot) const;
    std::optional<Consume> getProductConsume() const;
    std::optional<Consume> getRemakeConsume() const;
    int getProductTime(int slot) const;
    int getRemakeTime(int slot) const;
    /// The diamonds that make `number` mechas at once, and the most that the player's diamonds pay for.
    int getOneClickDimaondConsume(int slot, int number = 1) const;
    int getOneClickDiamondMaxCount(int slot) const;

    // What research, skills, campaigns, equipment, rank, enhancement and alliance add to each base value.
    double getaddAttick() const { return bonus(ADD_ATTACK); }
    double getaddHeart() const { return bonus(ADD_LIFE); }
    double getaddPrecision() const { return bonus(ADD_HITRATE); }
    double getaddOffset() const { return bonus(ADD_DODGE); }
    double getaddCrit() const { return bonus(ADD_ERUPT); }
    double getaddTough() const { return bonus(ADD_BLOCK); }

    double getallAttick() const { return attack + getaddAttick(); }
    double getallHeart() const { return heart + getaddHeart(); }
    double getallPrecision() const { return precision + getaddPrecision(); }
    double getallOffset() const { return offset + getaddOffset(); }
    double getallCrit() const { return crit + getaddCrit(); }
    double getallTough() const { return tough + getaddTough(); }
    double getAllCriticalDamage() const;
    double getAllReduceCriticalDamage() const;

    /// How many of them fight: no more than a stack holds.
    int getFightCount() const;
    /// The fight value of those.
    double getExactFight() const;

    const MechaRow& row;

    // The base values: attack, life, hit, dodge, critical hit and block. They are the row's, but for a fighter.
    double attack;
    double heart;
    double precision;
    double offset;
    double crit;
    double tough;

    int fleetIndex = 0; ///< Its slot in a fleet or in the defence, 0 to 5.
    int index = 0;      ///< Its slot in a spy report or in an enemy's army, 0 to 5.
    int buildIndex = 0; ///< The slot of the camp that offers it.
    int limitlevel = 0; ///< The camp level from which it is offered.

protected:
    virtual double bonus(EffectType attribute) const;

private:
    double unitDiamondPrice(int slot) const;
};

} // namespace ironshoal
