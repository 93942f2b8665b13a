/// The activities in which the player pays for something with `ActivityBackParmsConnect`.
#pragma once

#include "app/data/activity/Activity.h"

#include <vector>

namespace ironshoal {

/// Draws of diamonds for diamonds, each dearer than the last.
class DiamondLuckyActivity : public Activity {
public:
    using Activity::Activity;

    int luckTime = 0;        ///< The draws made; the window counts its own.
    bool isContinue = false; ///< There is another draw.
    // The next draw's price and the range of its win.
    int diamond = 0;
    int lowestvalue = 0;
    int maxvalue = 0;
    int award = 0; ///< What the last draw won.

    void bytesDynamicInfoRead(ByteBuffer& data) override;
    void bytesBackInfoRead(ByteBuffer& data) override;

private:
    void readNextDraw(ByteBuffer& data);
};

/// Equipment in exchange for a token found on the world map.
class MapPropActivity : public Activity {
public:
    static constexpr int TOKEN_ITEM = 43;
    /// The `type` of an offer of equipment.
    static constexpr int EQUIPMENT_OFFER = 4;

    struct Offer {
        int id = 0;
        int type = 0;
        int count = 0;
        int prize = 0; ///< The price in tokens, which the window takes from the bag.
        int sid = 0;

        void bytesRead(ByteBuffer& data);
    };

    using Activity::Activity;

    std::vector<Offer> awards;
    int itemid = 0; ///< The offer that the next exchange is for.

    const std::vector<Offer>& getAwards() const { return awards; }

    void bytesdetailRead(ByteBuffer& data) override;
    void bytesBackInfoWrite(ByteBuffer& data) const override;
    void bytesBackInfoRead(ByteBuffer& data) override;
};

} // namespace ironshoal
