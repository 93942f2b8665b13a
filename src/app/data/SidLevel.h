/// How the server states the levels of skills, researches and enhancements.
#pragma once

#include "app/data/Bounds.h"

#include <vector>

namespace ironshoal {

struct SidLevel {
    int sid;
    int level;

    static SidLevel read(ByteBuffer& data) { return {data.readUnsignedShort(), readLevel(data)}; }

    static std::vector<SidLevel> readList(ByteBuffer& data) {
        std::vector<SidLevel> entries;
        for (int left = data.readByte(); left > 0; --left) {
            entries.push_back(read(data));
        }
        return entries;
    }
};

} // namespace ironshoal
