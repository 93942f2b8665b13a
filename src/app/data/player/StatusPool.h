/// The two pools of numbered values in which the server keeps counters, dates and sets of awards taken.
#pragma once

#include "app/config/StatusKeys.h"

#include <cstdint>
#include <map>

namespace ironshoal {

class ByteBuffer;

/// A key that was never set reads 0.
class StatusPool {
protected:
    int get(int key) const;
    void set(int key, std::int64_t value) { values_[key] = static_cast<int>(value); }
    /// Gives the key.
    int readOne(ByteBuffer& data);
    void readAll(ByteBuffer& data);

private:
    std::map<int, int> values_;
};

class StaticStatus : StatusPool {
public:
    int getStatus(StatusKey key) const { return get(key); }
    /// Sends no event.
    void setState(StatusKey key, std::int64_t value) { set(key, value); }

    void bytesReadStatus(ByteBuffer& data) { readAll(data); }
    /// Reads one value and sends `COMMAND_PLAYER_STATUS_UPDATE`.
    void readStatus(ByteBuffer& data);
};

/// Nothing here sends an event.
class DailyStatus : StatusPool {
public:
    int getStatus(DailyKey key) const { return get(key); }
    void setStatus(DailyKey key, std::int64_t value) { set(key, value); }

    void bytesReadDailyStatus(ByteBuffer& data) { readAll(data); }
    void readStatus(ByteBuffer& data) { readOne(data); }
};

} // namespace ironshoal
