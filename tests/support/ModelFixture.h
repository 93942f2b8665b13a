/// A fixture for the model and its requests: the real tables and texts, a player who is logged in, and no screen.
#pragma once

#include "app/config/GameTables.h"
#include "app/data/EventType.h"
#include "app/data/GameModel.h"
#include "base/Resources.h"
#include "framework/Guidance.h"
#include "framework/Language.h"
#include "platform/KeyStore.h"
#include "platform/SystemManager.h"
#include "support/WireFixture.h"

namespace ironshoal {

/// The stretches of a login record in `hex` notation. A test replaces those that it is about.
struct LoginRecord {
    std::string identity = "0001 'Ann' 00000007 '3'";
    /// 1000 coin, level 10 with 100 experience, 20 energy, leadership 0, military rank 0.
    std::string progress = "000003e8 0a 00000064 0014 00 00";
    /// No reputation, 30 attack and 40 defence glory, 100 diamonds, no charges, VIP 0.
    std::string standing = "00000000 00 0000001e 00000028 00000064 00000000 00000000 00";
    std::string cell = "0064 00c8";
    std::string alliance = "00000000 ''";
    std::string pushState = "00000001";
    std::string status = "0000";
    std::string dailyStatus = "0000";
    std::string attributes = "0000";
    /// 10000 metal, 20000 oil, 30000 titanium, 500 uranium.
    std::string sources = "00002710 00004e20 00007530 000001f4";
    std::string bag = "0064 0000";
    /// Two build queues.
    std::string islandHeader = "0001 02 01 01 00 00000000";
    /// The base centre at level 5 and the first camp at level 1.
    std::string buildings = "02  0007 00 05 00000000 00000000 00000000  0006 07 01 00000000 00000000 00";
    std::string troops = "00";
    std::string damaged = "00";
    std::string fleets = "00";
    std::string defence = "00";
    std::string stars = "0000";
    std::string research = "00";
    std::string enhancements = "00";
    std::string skills = "00";
    std::string bookmarks = "00";
    std::string buffs = "00";
    std::string tasks = "0000";
    std::string dailyTasks = "00000000 00";
    std::string applications = "00";
    std::string donations = "00 00 00 00 00";
    std::string achievements = "00";
    std::string friends = "00 00";
    std::string worn = emptySlots(EQUIP_SLOT_COUNT);
    std::string equipBag = "0032 0000";

    static std::string emptySlots(int count) { return std::string(4 * count, '0'); }

    Bytes bytes() const;
};

/// Notes which of some events were sent.
class EventLog : public Owner, IEventListener {
public:
    template <class... Payloads>
    explicit EventLog(EventId<Payloads>... ids) {
        (addEvent(ids, handler(this, [this, number = ids.number] { heard_.push_back(number); })), ...);
    }

    /// Whether exactly these came since the last call, in this order: `EXPECT_TRUE(events.were(COMMAND_...))`.
    template <class... Payloads>
    testing::AssertionResult were(EventId<Payloads>... ids) {
        const auto heard = std::exchange(heard_, {});
        return testing::AssertionResult(heard == std::vector<int>{ids.number...})
               << "heard " << testing::PrintToString(heard);
    }

private:
    std::vector<int> heard_;
};

/// Begins after the login of the default record, with the server's clock running from `START`. It is in English.
class ModelFixture : public WireFixture {
protected:
    static constexpr Timestamp START = ManualClock::DEFAULT_START;

    ModelFixture();

    /// Reads a login record, and lets its events pass.
    void login(const LoginRecord& record);

    /// A server time in `hex` notation, so many seconds from `START`.
    static std::string at(int seconds);

    /// Has a record or a box read a message, which it must read to the end: `feed(player, &Player::setCoin, "...")`.
    template <class Object, class Reader>
    static void feed(Object& object, Reader reader, std::string_view notation) {
        ByteBuffer data(hex(notation));
        std::invoke(reader, object, data);
        EXPECT_EQ(data.remaining(), 0U) << "left unread of " << notation;
    }

    SystemManager system{Edition::English, Platform::Phone, ""};
    Resources resources{{programFolder() + "/.."}};
    KeyStore keys;
    LanguageTranform texts{Edition::English};
    GameTables tables{resources};
    Guidance guidance;
    GameModel model;
    Player& player = model.player;
    ServerTimer& serverTimer = model.serverTimer;
};

} // namespace ironshoal
