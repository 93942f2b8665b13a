/// The warnings of fleets that are on their way to attack the player, each counting down to its arrival.
#pragma once

#include "app/data/map/MapGrid.h"
#include "base/Clock.h"
#include "base/Signal.h"
#include "framework/api/IEventListener.h"

#include <string>
#include <vector>

namespace ironshoal {

class ByteBuffer;

struct noticeAttackInfo {
    int pid = 0; ///< The attacker's player id.
    int fid = 0; ///< The attacker's fleet id.
    int x = 0;   ///< The target's cell.
    int y = 0;
    std::string aName; ///< The attacker.
    std::string dName; ///< The target.
    Timestamp endTime = 0;
    int conductTime = 0; ///< The seconds left as of the last tick.

    void bytesRead(ByteBuffer& data);
    Cell cell() const { return {x, y}; }
    /// Markup.
    std::string getTitle() const;
    /// Brings `conductTime` up to `now` and returns it.
    int timeMeter(Timestamp now);
};

class noticeAttackContainer : public Owner, public IEventListener {
public:
    /// At most ten, the latest arrival first.
    std::vector<Ref<noticeAttackInfo>> datas;

    Signal<> UPDATE_NOTICE;     ///< The list changed.
    Signal<> UPDATETIME_NOTICE; ///< The countdowns moved on.

    void addAll(ByteBuffer& data);
    void add(ByteBuffer& data);
    void remove(ByteBuffer& data);
    /// Drops the warnings for a cell that the player's fleet has left.
    void deletebyposition(Cell cell);

private:
    void sortByArrival();
    void startCountdown();
    void tick(Timestamp now);
};

} // namespace ironshoal
