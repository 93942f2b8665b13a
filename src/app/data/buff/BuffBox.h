/// The buffs that are running, at most one of each kind.
#pragma once

#include "app/config/GameConstants.h"
#include "app/data/buff/Buff.h"
#include "framework/api/IEventListener.h"

#include <map>

namespace ironshoal {

/// A buff that starts or is renewed sends `COMMAND_SINGLE_BUFF_UPDATE`; any other change, `COMMAND_BUFFBOX_UPDATE`.
class BuffBox : public Owner, IEventListener {
public:
    /// Null unless it runs.
    Ref<Buff> getBuffBySid(int sid) const;
    /// The sum of the values, in percent, of the running buffs of a type.
    double getBuffValueByType(EffectType type) const;
    bool ispeace() const { return buffs_.contains(BUFF_PEACE_SHIELD); }
    bool hasVIPmonth() const { return buffs_.contains(BUFF_VIP_MONTH); }

    /// All buffs, one that starts or is renewed, and one that ends.
    void bytesRead(ByteBuffer& data);
    void byteRead(ByteBuffer& data);
    void buffRemoveBytesRead(ByteBuffer& data);
    void removeBuffById(int id);

private:
    void handlerEvent(Timestamp now);
    void followClock();
    void markBase() const;
    void remove(Ref<Buff> buff);

    std::map<int, Ref<Buff>> buffs_;
};

} // namespace ironshoal
