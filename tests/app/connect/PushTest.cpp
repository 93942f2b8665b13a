/*
 * Feeds the client single server pushes written as hex and checks what each one does to the player
 * model, the map and the screen. Most tests go through brings(), which asks a condition before and
 * after the push, or through expectEvents(), which compares the events sent with an expected
 * order. The fixture's model lives through a whole test, so later lines build on what earlier
 * pushes left there, and moving a line can break those after it. The last tests turn to toasts,
 * chat lines and malformed input.
 */
#include "app/data/achievement/achievementContainer.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/chat/ChatElement.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/map/MapNode.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/island.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/task/taskContainer.h"
#include "app/data/team/teamBox.h"
#include "app/data/technology/TechnologyBox.h"
#include "support/ModelFixture.h"

namespace ironshoal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pushes : public ModelFixture {
protected:
    // The kind is decimal in the tests and one byte on the wire, so kind 28 goes out as 1c in
    // front of the body. It has to fit two hex digits.
    void send(int kind, const std::string& body) {
        push(Channel::CUSTOM_RETURN_CHANNEL, hex(fmt::format("{:02x}{}", kind, body)));
    }

    /// The push is what makes the condition true.
    testing::AssertionResult brings(int kind, const std::string& body, const std::function<bool()>& holds) {
        // A condition that already holds proves nothing, so each expectation must ask for a value
        // that the model doesn't have yet. With several parts joined by &&, it is enough that one
        // of them is still false.
        if (holds()) {
            return testing::AssertionFailure() << "it held before kind " << kind;
        }
        send(kind, body);
        // An open connection is part of the result, because a body that is too short closes it, as
        // the last test shows.
        return testing::AssertionResult(holds() && connection.isOpen()) << "kind " << kind;
    }

    /// The push sends these events in this order, at once or with the next frame.
    template <class... Payloads>
    void expectEvents(int kind, const std::string& body, EventId<Payloads>... ids) {
        // Lets a frame pass before the log starts, so that events which an earlier push left for
        // the next frame don't count for this one.
        advance();
        EventLog events(ids...);
        send(kind, body);
        advance();
        EXPECT_TRUE(events.were(ids...)) << "kind " << kind;
    }

    // The body of one piece of equipment, 21 bytes with the id as the second number. The spaces at
    // both ends let it be joined to other hex without care.
    static std::string piece(int id) { return fmt::format(" 0001 {:08x} 00 00 00000000 00000000 00 00000000 ", id); }

    // Both are references, so conditions see a push's changes without fetching anything again.
    // buildings is initialised from base and must stay declared after it.
    island& base = player.island();
    BuildingBox& buildings = base.getBuildBox();
};

// The condition is wrapped in a lambda because brings() evaluates it twice. The bool() lets a
// looked-up pointer stand as a condition by itself.
#define EXPECT_BRINGS(kind, body, ...) EXPECT_TRUE(brings(kind, body, [&] { return bool(__VA_ARGS__); }))

TEST_F(Pushes, ReachTheCommander) {
    EXPECT_BRINGS(7, "0b 00000005", player.level() == 11 && player.exps() == 5);
    EXPECT_BRINGS(28, "0c 00000000 02", player.level() == 12 && player.leaderlevel() == 2);
    EXPECT_BRINGS(46, "03", player.leaderlevel() == 3);
    EXPECT_BRINGS(9, "'Reef' 00000009", player.teamid() == 9 && player.teamName() == "Reef");
    EXPECT_BRINGS(10, "0001 0002", player.getXY() == std::pair(1, 2));
    // The four numbers differ so that the check tells which field was read: the glory is the
    // second one here, and ura, for kind 19 below, the fourth.
    EXPECT_BRINGS(11, "00000001 00000002 00000003 00000004", player.defandGlory() == 2);
    EXPECT_BRINGS(13, "00000007", player.coin() == 7);
    EXPECT_BRINGS(19, "00000001 00000002 00000003 00000004", player.ura() == 4);
    // 0012 is the key 0x12, or 18. Kind 20 has a further 0001 in front of the key, while kind 21
    // begins with the key itself; kinds 61 and 62 differ in the same way.
    EXPECT_BRINGS(20, "0001 0012 00000005", player.getStatus(StatusKey{0x12}) == 5);
    EXPECT_BRINGS(21, "0012 00000006", player.getStatus(StatusKey{0x12}) == 6);
    EXPECT_BRINGS(61, "0001 0003 00000005", player.getDailyStatus(DailyKey{3}) == 5);
    EXPECT_BRINGS(62, "0003 00000006", player.getDailyStatus(DailyKey{3}) == 6);
    EXPECT_BRINGS(23, "0003 00 00000000", player.ginger() == 3);
    EXPECT_BRINGS(25, "00000001 00000002 03", player.vipLevel() == 3);
    // The level is also read before the push, so skill 1 must already be in the box with a level
    // other than 2. The same goes for technology 16 in the test of the base.
    EXPECT_BRINGS(22, "01 0001 02", player.skillBox().getSkillBySid(1)->level == 2);
    EXPECT_BRINGS(45, "0001 03", player.skillBox().getSkillBySid(1)->level == 3);
}

TEST_F(Pushes, ReachTheBags) {
    EXPECT_BRINGS(3, "0064 0001 002a 00000002", player.bundle().getPropCount(42) == 2);
    // The number replaces the old count: 2 followed by a push of 5 gives 5, not 7. The item id
    // 002a is 42.
    EXPECT_BRINGS(8, "002a 00000005", player.bundle().getPropCount(42) == 5);
    EXPECT_BRINGS(65, "0001 0012 00000001", player.bundle().getPropCount(18) == 1);
    // One piece and EQUIP_SLOT_COUNT - 1 empty slots fill the whole set, and the piece, coming
    // first, lands in slot 0.
    EXPECT_BRINGS(4, piece(1) + LoginRecord::emptySlots(EQUIP_SLOT_COUNT - 1), player.macheEquipBox().getEquip(0));
    EXPECT_BRINGS(12, "0032 0001" + piece(2), player.bundleEquip().getEquipById(2));

    // Kinds 16 and 91 have the same body and both add to the one piece that kind 12 brought,
    // giving 2 and then 3. They differ in that only kind 91 announces an award, which is why the
    // log spans both.
    EventLog events(COMMAND_AWARDS_RECEIVED);
    EXPECT_BRINGS(16, "01" + piece(3), player.bundleEquip().getLeng() == 2);
    EXPECT_TRUE(events.were());
    EXPECT_BRINGS(91, "01" + piece(4), player.bundleEquip().getLeng() == 3);
    EXPECT_TRUE(events.were(COMMAND_AWARDS_RECEIVED));
}

TEST_F(Pushes, ReachTheBase) {
    // One building without the count that list pushes put in front: camp(7, 2) begins with 0006 07
    // 02, where 07 is the slot and 02 the level.
    const auto camp = [](int slot, int level) {
        return fmt::format("0006 {:02x} {:02x} 00000000 00000000 00", slot, level);
    };
    EXPECT_BRINGS(36, "01" + camp(7, 2), buildings.getLevelByIndex(7) == 2);
    EXPECT_BRINGS(37, camp(7, 3), buildings.getLevelByIndex(7) == 3);
    EXPECT_BRINGS(49, "02" + camp(7, 4) + camp(8, 1),
                  buildings.getLevelByIndex(7) == 4 && buildings.getLevelByIndex(8) == 1);
    EXPECT_BRINGS(50, "01" + camp(8, 2), buildings.getLevelByIndex(8) == 2);
    // A slot without a building reports level 0. The push before raised slot 8 to level 2, so the
    // removal has something to change.
    EXPECT_BRINGS(38, "08", buildings.getLevelByIndex(8) == 0);
    EXPECT_BRINGS(39, "01 0010 02", player.technologyBox().getTechnology(16)->level == 2);
    EXPECT_BRINGS(40, "0010 03", player.technologyBox().getTechnology(16)->level == 3);
    // 0017 is buff 23. The condition is the looked-up buff itself, which is null until the push
    // arrives.
    EXPECT_BRINGS(41, "01 0001 0017" + at(0) + "00000100", player.buffBox().getBuffBySid(23));
    EXPECT_BRINGS(29, "0002 0008" + at(0) + "00000100", player.buffBox().getBuffBySid(8));
    // The removal repeats both numbers that the buff came with, 0001 and 0017, not the id alone.
    EXPECT_BRINGS(32, "0001 0017", !player.buffBox().getBuffBySid(23));
}

TEST_F(Pushes, ReachTheArmyAndTheMap) {
    // Gives 0 for an empty list, since the condition is first asked before any damaged troops
    // exist and front() must not be called then.
    const auto damaged = [&] { return base.getHurtsTroop().empty() ? 0 : base.getHurtsTroop().front()->count; };
    EXPECT_BRINGS(70, "01 2711 00000001", base.getMachaCountBySid(10001) == 1);
    EXPECT_BRINGS(69, "01 2711 00000002", damaged() == 2);
    EXPECT_BRINGS(81, "2711 00000003", base.getMachaCountBySid(10001) == 3);
    // Carries both counts of machine 10001 (2711 in hex), first the sound ones and then the
    // damaged.
    EXPECT_BRINGS(68, "2711 00000004 00000005", base.getMachaCountBySid(10001) == 4 && damaged() == 5);
    // Clears events of the earlier troop pushes out of the way, as the log below must hold exactly
    // one repair event.
    advance();
    EventLog events(COMMAND_MECHG_REPAIR);
    EXPECT_BRINGS(67, "01 2711 00000006 01 2711 00000007", base.getMachaCountBySid(10001) == 6 && damaged() == 7);
    advance();
    EXPECT_TRUE(events.were(COMMAND_MECHG_REPAIR));
    EXPECT_BRINGS(74, "01 2711 000a 02", base.getDefTroops().size() == 1);

    // A fleet without its id, which each push puts in front. Kind 71 brings fleet 4 in a list,
    // kind 72 adds fleet 5, and kind 73 takes fleet 4 away by its id, so the size goes 1, 2, 1.
    const std::string march = " 0001 0005 0006 'Bob' 03 01" + at(0) + "00000064 01 2713 00c8 00";
    EXPECT_BRINGS(71, "01 04" + march, base.getFleetList().size() == 1);
    EXPECT_BRINGS(72, "05" + march, base.getFleetList().size() == 2);
    EXPECT_BRINGS(73, "04", base.getFleetList().size() == 1);

    // The numbers that identify a warning come before this text. 9 with 01 and 9 with 02 count as
    // two warnings, so the byte after the 9 matters both when adding and when removing.
    const std::string warning = " 0005 0009 'Bob' 'Ann'" + at(60);
    EXPECT_BRINGS(89, "0001 00000009 01" + warning, player.noticeAttack().datas.size() == 1);
    EXPECT_BRINGS(87, "00000009 02" + warning, player.noticeAttack().datas.size() == 2);
    EXPECT_BRINGS(88, "00000009 01", player.noticeAttack().datas.size() == 1);
    EXPECT_BRINGS(82, "01 'A' 0001 0002 01", player.favoriteBox().getfavorites().size() == 1);
    EXPECT_BRINGS(83, "'B' 0003 0004 01", player.favoriteBox().getfavorites().size() == 2);
    EXPECT_BRINGS(90, "0002 0067 00cc 03 00", model.mapData.getNodeByposition({103, 204}));
    // Answers -1 for a cell without a node, because the condition is asked once before the node
    // exists.
    const auto ownerAt = [&](Cell cell) {
        const auto node = model.mapData.getNodeByposition(cell);
        return node ? node->id : -1;
    };
    // 0067 00cd is the cell 103, 205. The next push names the same cell with 00 in place of 05 and
    // no owner, and that removes the node.
    EXPECT_BRINGS(90, "0001 0067 00cd 05 00000009 'Bob' 00 00000000", ownerAt({103, 205}) == 9);
    EXPECT_BRINGS(90, "0001 0067 00cd 00 00000000 '' 00 00000000", !model.mapData.getNodeByposition({103, 205}));
}

TEST_F(Pushes, ReachTheTasksAndTheAlliance) {
    auto& tasks = player.taskContainer();
    EXPECT_BRINGS(5, "0001 0001 00 00", tasks.getTaskBysid(1));
    // Task 1 must still be there: kind 27 adds to the tasks and doesn't replace them.
    EXPECT_BRINGS(27, "0005 00 00", tasks.getTaskBysid(5) && tasks.getTaskBysid(1));
    EXPECT_BRINGS(44, "00000000 01 0265 00 00", tasks.getDailyBysid(613));
    EXPECT_BRINGS(42, "00000000 01 0264 00 00", tasks.getDailyBysid(612));
    // The container sends this event itself, so a flag set by a listener serves as the condition.
    // Daily task 0264, or 612, was brought by the push before.
    bool updated = false;
    tasks.TASK_UPDATEDAILYONE.addEventListener(handler(this, [&] { updated = true; }));
    EXPECT_BRINGS(43, "00 0264 01 01 0003", updated);
    // Fills the list directly, since the condition below calls front() on it before kind 30 is
    // sent. Achievement 12 then goes from 1 to 2.
    feed(player.achievement(), &achievementContainer::bytesRead, "01 000c 00000001 00");
    EXPECT_BRINGS(30, "000c 00000002 00", player.achievement().list.front()->num == 2);

    EXPECT_BRINGS(84, "01 00000009", player.team().isApply(9));
    // The count isn't the number sent: with 2 in every byte, the first resource answers 3.
    EXPECT_BRINGS(85, "02 02 02 02 02", player.team().getContrbuteCount(ALL_RESOURCES.front()) == 3);
    // Kind 86 is checked through getScience(4), which is read before the push too, so the science
    // has to be in place first.
    player.team().sciences = {ConfigManager::getTeamScience(4)};
    EXPECT_BRINGS(86, "0004 0a 00000001", player.team().getScience(4)->level == 10);
}

TEST_F(Pushes, ReachTheMailbox) {
    auto& box = player.mailContainer();
    const std::string letter = " 'Title' 'Text' 0002 'Bob'" + at(0) + "00000000 00";
    const std::string side = " 00000007 'Ann' '' 0064 00c8 ";
    // side appears twice, once for each party of the fight. The forty zeros are twenty empty
    // bytes.
    const std::string report =
        " 01 00 'Bob' '' 0004 0009" + side + side + at(0) + "01 0000 0000 00" + std::string(40, '0') + "00 00 00";
    EXPECT_BRINGS(63, "00000001 01 00000001" + letter + "00 00", box.mailList.size() == 1);
    EXPECT_BRINGS(78, "00000002" + letter, box.mailList.size() == 2);
    EXPECT_BRINGS(79, "00000003" + report, box.mailFightReportList.size() == 1);
    EXPECT_BRINGS(80, "00000004 'Bob' 'Title' 'Text'" + at(0), box.mailSendList.size() == 1);
    // Mails 1 and 2, report 3 and sent mail 4 lie in three lists, and each list has its own kind
    // for deleting. Each deletion takes a count and then the ids that were given above.
    EXPECT_BRINGS(75, "02 00000001 00000002", box.mailList.empty());
    EXPECT_BRINGS(76, "01 00000003", box.mailFightReportList.empty());
    EXPECT_BRINGS(77, "01 00000004", box.mailSendList.empty());
}

TEST_F(Pushes, AnnounceWhatTheyChanged) {
    const auto power = COMMAND_PLAYER_POWER_CHANGE;
    expectEvents(7, "0b 00000005", COMMAND_PLAYER_LEVEL_CHANGE, COMMAND_PLAYER_LEVEL_UP, power);
    expectEvents(28, "0b 00000006 02", COMMAND_PLAYER_LEVEL_CHANGE, COMMAND_PLAYER_LEADER_LEVEL_CHANGE, power);
    expectEvents(46, "03", COMMAND_PLAYER_LEADER_LEVEL_CHANGE, power);
    expectEvents(10, "0001 0002", COMMAND_PLAYER_POSITION_CHANGE);
    expectEvents(11, "00000001 00000002 00000003 00000004", COMMAND_PLAYER_GLORY_CHANGE);
    expectEvents(13, "00000007", COMMAND_PLAYER_COIN_CHANGE);
    expectEvents(14, "00000007", COMMAND_PLAYER_DIAMOND_CHANGE);
    expectEvents(19, "00000001 00000002 00000003 00000004", COMMAND_PLAYER_SOURCE_CHANGE);
    expectEvents(21, "0012 00000006", COMMAND_PLAYER_STATUS_UPDATE);
    expectEvents(23, "0003 00 00000000", COMMAND_PLAYER_GINGER_CHANGE);
    expectEvents(25, "00000001 00000002 03", COMMAND_PLAYER_CHARGE_CHANGE);
    expectEvents(22, "01 0001 02", COMMAND_SKILLBOX_UPDATE, power);
    expectEvents(45, "0001 03", COMMAND_SKILLBOX_UPDATE, power);

    expectEvents(3, "0064 0001 002a 00000002", COMMAND_BUNDLE_UPDATE, COMMAND_LUCKYCOIN_COUNT_CHANGE);
    expectEvents(4, LoginRecord::emptySlots(EQUIP_SLOT_COUNT), COMMAND_MACHE_EQUIP_UPDATA);

    // What follows the slot and level of a building. Slot 7 climbs from level 2 to 5 here before
    // kind 38 removes it, and only the full list of kind 36 is announced as a change of the whole
    // box.
    const std::string idle = " 00000000 00000000 00";
    expectEvents(36, "01 0006 07 02" + idle, COMMAND_BUILDINGBOX_UPDATE);
    expectEvents(37, "0006 07 03" + idle, COMMAND_BUILDING_UPDATE);
    expectEvents(49, "01 0006 07 04" + idle, COMMAND_BUILDING_UPDATE);
    expectEvents(50, "01 0006 07 05" + idle, COMMAND_BUILDING_UPDATE);
    expectEvents(38, "07", COMMAND_BUILDING_REMOVE);
    expectEvents(39, "01 0010 02", power);
    expectEvents(40, "0010 03", power);
    // A list with no buffs in it is announced all the same.
    expectEvents(41, "00", COMMAND_BUFFBOX_UPDATE);
    expectEvents(29, "0002 0008" + at(0) + "00000100", COMMAND_SINGLE_BUFF_UPDATE);
    expectEvents(32, "0002 0008", COMMAND_BUFFBOX_UPDATE);

    const std::string march = " 0001 0005 0006 'Bob' 03 01" + at(0) + "00000064 01 2713 00c8 00";
    expectEvents(70, "01 2711 00000001", COMMAND_MECHA_COUNT_UPDATE, power);
    expectEvents(69, "01 2711 00000002", power);
    expectEvents(71, "01 04" + march, COMMAND_FLEET_UPDATA);
    expectEvents(72, "05" + march, COMMAND_FLEET_UPDATA);
    expectEvents(73, "04", COMMAND_FLEET_UPDATA);
    expectEvents(90, "0002 0067 00cc 03 00", COMMAND_ONE_MAPNODE_UPDATE);

    // Warnings are announced by their own container, so they are counted by a listener. An empty
    // list, an addition and a removal make three.
    int warnings = 0;
    player.noticeAttack().UPDATE_NOTICE.addEventListener(handler(this, [&] { ++warnings; }));
    send(89, "0000");
    send(87, "00000009 02 0005 0009 'Bob' 'Ann'" + at(60));
    send(88, "00000009 02");
    EXPECT_EQ(warnings, 3);
}

TEST_F(Pushes, OfDiamondsTellWhatWasSpentOrGained) {
    // In decimal the balances are 100, 90 and 95. The first brings no toast, the second tells of
    // 10 spent and the third of 5 gained.
    for (const char* diamonds : {"00000064", "0000005a", "0000005f"}) {
        send(14, diamonds);
    }
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10022, 10), Message::of(10023, 5)));
    EXPECT_THAT(screen.effects, ElementsAre("diamondcost"));
}

TEST_F(Pushes, OfLeadershipTellOnlyOfARise) {
    // A rise to 2, a repeat and a fall: just the rise gives a toast.
    for (const char* level : {"02", "02", "01"}) {
        send(46, level);
    }
    EXPECT_THAT(screen.toasts, ElementsAre(Message::of(10031, 2)));
}

TEST_F(Pushes, OfActivitiesBecomeToastsAndChatLinesUnlessTheActivityIsUnknown) {
    // Seven notices leave three toasts and three chat lines. Those for ffff and the lone 09 add
    // nothing, and one of the four for activity 8 stays silent as well.
    for (const char* notice : {"03 0008 00000001", "02 0008 00000001", "01 0008 00000001", "02 0008 00000001",
                               "01 ffff 00000001", "03 ffff 00000001", "09"}) {
        push(Channel::ACTIVITY_TRANS_CHANNEL, hex(notice));
    }
    EXPECT_THAT(screen.takeToastIds(), ElementsAre(20106, 20104, 20105));
    EXPECT_EQ(model.chatCache.getCache(CHANNEL_WORLD).size(), 3);
}

TEST_F(Pushes, OfChatAndAnnouncementsAreAnnounced) {
    EventLog events(COMMAND_CHAT_UPDATE, COMMAND_PRIVATE_MESSAGE_REC, COMMAND_SYSTEM_NOTICE_UNREAD);
    push(Channel::CHAT_TRANS_CHANNEL, hex("0c 'Bob' 00000009 'Hi' 00 00 00"));
    push(Channel::SYSTEM_TRANS_CHANNEL, hex("04"));
    EXPECT_TRUE(events.were(COMMAND_CHAT_UPDATE, COMMAND_PRIVATE_MESSAGE_REC, COMMAND_SYSTEM_NOTICE_UNREAD));
}

TEST_F(Pushes, OfAnUnknownKindArePassedOverButAShortOneEndsTheConnection) {
    send(200, "ff");
    EXPECT_TRUE(connection.isOpen());
    // Kind 68 needs a second count after the first, and it is missing here.
    send(68, "2711 00000004");
    EXPECT_FALSE(connection.isOpen());
    // The first count had arrived whole, yet it isn't stored: a push that breaks off leaves the
    // troops as they were.
    EXPECT_THAT(base.getTroop(), IsEmpty());
}

} // namespace
} // namespace ironshoal
