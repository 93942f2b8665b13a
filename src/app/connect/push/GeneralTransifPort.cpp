/*
 * Applies the server's pushes of player state. The first byte names the kind, and the switch
 * passes the same buffer, now standing behind that byte, to the part of the player or base that
 * reads the rest. Kinds that need more than one reader, a comparison with the old value or a
 * message to the player go through the small functions above the switch. Those rely on reading
 * fields in the order sent, since a skipped or swapped read would shift all that follow.
 */
#include "app/connect/push/TransifPorts.h"

#include "app/Presenter.h"
#include "app/data/EventType.h"
#include "app/data/RecordList.h"
#include "app/data/achievement/achievementContainer.h"
#include "app/data/buff/BuffBox.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/favorite/FavoriteBox.h"
#include "app/data/mail/mailContainer.h"
#include "app/data/mail/mailFightReportInfo.h"
#include "app/data/map/MapData.h"
#include "app/data/map/MapNode.h"
#include "app/data/notice/noticeAttackContainer.h"
#include "app/data/player/BundleEquip.h"
#include "app/data/player/MacheEquipBox.h"
#include "app/data/player/Player.h"
#include "app/data/player/StatusPool.h"
#include "app/data/player/island.h"
#include "app/data/skill/SkillBox.h"
#include "app/data/task/taskContainer.h"
#include "app/data/team/teamBox.h"
#include "app/data/technology/TechnologyBox.h"
#include "base/ByteBuffer.h"
#include "base/Log.h"
#include "framework/api/NoticeCenter.h"

namespace ironshoal {
namespace {

// The values are the bytes of the protocol, so they must not be renumbered. Gaps are allowed: a
// byte without an enumerator matches no case.
enum class Kind {
    Bag = 3,
    WornEquipment = 4,
    Tasks = 5,
    Level = 7,
    Item = 8,
    Alliance = 9,
    Position = 10,
    Glory = 11,
    EquipmentBag = 12,
    Coin = 13,
    Diamonds = 14,
    NewEquipment = 16,
    Resources = 19,
    Statuses = 20,
    Status = 21,
    Skills = 22,
    Energy = 23,
    Charge = 25,
    Task = 27,
    LevelAndLeadership = 28,
    Buff = 29,
    Achievement = 30,
    BuffEnded = 32,
    Buildings = 36,
    Building = 37,
    BuildingRemoved = 38,
    Technologies = 39,
    Technology = 40,
    Buffs = 41,
    DailyTasks = 42,
    DailyTask = 43,
    DailyTasksReset = 44,
    Skill = 45,
    Leadership = 46,
    SomeBuildings = 49,
    MoreBuildings = 50,
    DailyStatuses = 61,
    DailyStatus = 62,
    Mailbox = 63,
    NewItems = 65,
    TroopsAndDamaged = 67,
    MechaAndDamaged = 68,
    DamagedTroops = 69,
    Troops = 70,
    Fleets = 71,
    Fleet = 72,
    FleetRemoved = 73,
    Defence = 74,
    LettersRemoved = 75,
    ReportsRemoved = 76,
    SentLettersRemoved = 77,
    Letter = 78,
    Report = 79,
    SentLetter = 80,
    Mecha = 81,
    Bookmarks = 82,
    Bookmark = 83,
    Applications = 84,
    Donations = 85,
    Science = 86,
    Warning = 87,
    WarningRemoved = 88,
    Warnings = 89,
    MapCell = 90,
    AwardedEquipment = 91,
};

constexpr int TEXT_DIAMONDS_SPENT = 10022;
constexpr int TEXT_DIAMONDS_GAINED = 10023;
constexpr int TEXT_LEADERSHIP_RAISED = 10031;

// The name comes before the id in the push. Both are read before either is set.
void readAlliance(Player& player, ByteBuffer& push) {
    std::string name = push.readUTF();
    const int id = push.readInt();
    player.setTeamName(std::move(name));
    player.setTeamid(id);
}

void readDiamonds(Player& player, ByteBuffer& push) {
    // The push holds the new total, not the change, so the old total has to be taken before
    // `setDiamond` overwrites it. From 500 to 380 the gain is -120: the toast shows 120 and the
    // sound plays. From 380 to 500 only the toast for a gain of 120 appears, and an equal total
    // stays silent.
    const std::int64_t before = player.diamond();
    player.setDiamond(push);
    const std::int64_t gain = player.diamond() - before;
    if (gain < 0) {
        showToast(TEXT_DIAMONDS_SPENT, -gain);
        Presenter::getInstance().playEffect("diamondcost");
    } else if (gain > 0) {
        showToast(TEXT_DIAMONDS_GAINED, gain);
    }
}

// Only a rise is announced, with the new level: 3 to 4 shows 4, while an unchanged or lower level
// is stored silently.
void readLeadership(Player& player, ByteBuffer& push) {
    const int before = player.leaderlevel();
    player.setLeaderlevel(push);
    if (player.leaderlevel() > before) {
        showToast(TEXT_LEADERSHIP_RAISED, player.leaderlevel());
    }
}

// Both setters read from the push, level first. Unlike `readLeadership`, this shows no toast when
// the leadership has risen.
void readLevelAndLeadership(Player& player, ByteBuffer& push) {
    player.setLevel(push);
    player.setLeaderlevel(push);
}

void readSomeBuildings(island& base, ByteBuffer& push) {
    // The count is a signed byte; zero or less reads no building. Each entry has the layout of a
    // single `Building` push.
    for (int count = push.readByte(); count > 0; --count) {
        base.getBuildBox().byteReadBuild(push);
    }
}

void readTroopsAndDamaged(island& base, ByteBuffer& push) {
    base.bytesReadTroop(push);
    base.bytesReadhurtTroop(push);
    // Sent only after both lists are read, so that listeners see troops and damaged mechas of the
    // same push. The separate `Troops` and `DamagedTroops` kinds do not send it from here.
    sendEvent(COMMAND_MECHG_REPAIR, Delivery::NextFrame);
}

void readMecha(island& base, ByteBuffer& push) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. With both reads inside the call, the count could be taken from the bytes of the
    // sid.
    const int sid = push.readUnsignedShort();
    base.updateMechaBySid(sid, push.readInt());
}

void readMechaAndDamaged(island& base, ByteBuffer& push) {
    // All three values are read before the base changes, in the order sid, count, damaged. Values
    // of 12, 40 and 5 set the count of kind 12 to 40 and its damaged ones to 5.
    const int sid = push.readUnsignedShort();
    const int count = push.readInt();
    const int damaged = push.readInt();
    base.updateMechaBySid(sid, count);
    base.updateHurtMechaBySid(sid, damaged);
}

/// A base of nobody is a cell that has emptied, as one does when a base moves away.
void readMapCell(ByteBuffer& push) {
    const auto node = std::make_shared<MapNode>();
    node->byteRead(push);
    // Both conditions are needed. A player's node with id 0 clears the cell, one with id 7 is
    // stored, and a node of another type is stored even if its id is 0.
    const bool isEmptied = node->type == MAPNODE_PLAYER && node->id == 0;
    // The cell comes from the node just read, so it is known even when null is stored in its
    // place.
    MapData::getInstance().updataTheMapNode(node->cell(), isEmptied ? nullptr : node);
}

void readAwardedEquipment(Player& player, ByteBuffer& push) {
    // Reads the push just as `NewEquipment` does, but keeps the returned pieces to announce them.
    // They have been through the equipment bag's reader by then.
    const EquipList pieces = player.bundleEquip().modifiBundleByData(push);
    announceAwards({pieces.begin(), pieces.end()});
}

} // namespace

// Add a new kind in two places, the enumerator and a case here. There is no default, so a kind
// with only one of them is ignored.
void GeneralTransifPort(ByteBuffer& push) {
    const int kind = push.readUnsignedByte();
    // Comes before the switch, so the message also names a kind that no case handles.
    ASSERT(fmt::format("<GeneralTransifPort> receive state message , type = {}!!!", kind));
    Player& player = Player::getInstance();
    island& base = player.island();
    // The cast is valid for any byte, as an `enum class` has `int` beneath it. An unlisted value
    // falls out of the switch with the rest of its push unread.
    switch (static_cast<Kind>(kind)) {
    case Kind::Bag: player.bundle().bytesRead(push); break;
    case Kind::WornEquipment: player.macheEquipBox().bytesRead(push); break;
    case Kind::Tasks: player.taskContainer().bytesRead(push); break;
    case Kind::Level: player.setLevel(push); break;
    case Kind::Item: player.bundle().modfifBytesRead(push); break;
    case Kind::Alliance: readAlliance(player, push); break;
    case Kind::Position: player.setXY(push); break;
    case Kind::Glory: player.setGlory(push); break;
    case Kind::EquipmentBag: player.bundleEquip().bytesRead(push); break;
    case Kind::Coin: player.setCoin(push); break;
    case Kind::Diamonds: readDiamonds(player, push); break;
    case Kind::NewEquipment: player.bundleEquip().modifiBundleByData(push); break;
    case Kind::Resources: player.setSource(push); break;
    case Kind::Statuses: player.status().bytesReadStatus(push); break;
    case Kind::Status: player.status().readStatus(push); break;
    case Kind::Skills: player.skillBox().bytesRead(push); break;
    case Kind::Energy: player.setGinger(push); break;
    case Kind::Charge: player.setCharge(push); break;
    case Kind::Task: player.taskContainer().updateTask(push); break;
    // Two fields share this push, so it cannot go to `setLevel` alone as `Level` does.
    case Kind::LevelAndLeadership: readLevelAndLeadership(player, push); break;
    case Kind::Buff: player.buffBox().byteRead(push); break;
    case Kind::Achievement: player.achievement().updateSingle(push); break;
    case Kind::BuffEnded: player.buffBox().buffRemoveBytesRead(push); break;
    case Kind::Buildings: base.getBuildBox().bytesRead(push); break;
    case Kind::Building: base.getBuildBox().byteReadBuild(push); break;
    case Kind::BuildingRemoved: base.getBuildBox().bytesReadDelete(push); break;
    case Kind::Technologies: player.technologyBox().bytesRead(push); break;
    case Kind::Technology: player.technologyBox().byteRead(push); break;
    case Kind::Buffs: player.buffBox().bytesRead(push); break;
    case Kind::DailyTasks: player.taskContainer().bytesDailyRead(push); break;
    case Kind::DailyTask: player.taskContainer().updateDailyTask(push); break;
    case Kind::DailyTasksReset: player.taskContainer().resetDailyRead(push); break;
    case Kind::Skill: player.skillBox().byteRead(push); break;
    case Kind::Leadership: readLeadership(player, push); break;
    // Both kinds carry a counted list and are read alike, whereas `Buildings` goes to the build
    // box's own `bytesRead`.
    case Kind::SomeBuildings:
    case Kind::MoreBuildings: readSomeBuildings(base, push); break;
    case Kind::DailyStatuses: player.dailyStatus().bytesReadDailyStatus(push); break;
    case Kind::DailyStatus: player.dailyStatus().readStatus(push); break;
    // The same reader as for the reply to `mailGetListConnect`, there after the result code.
    case Kind::Mailbox: player.mailContainer().bytesRead(push); break;
    case Kind::NewItems: player.bundle().addPropBytesRead(push); break;
    case Kind::TroopsAndDamaged: readTroopsAndDamaged(base, push); break;
    case Kind::MechaAndDamaged: readMechaAndDamaged(base, push); break;
    case Kind::DamagedTroops: base.bytesReadhurtTroop(push); break;
    case Kind::Troops: base.bytesReadTroop(push); break;
    case Kind::Fleets: base.bytesGroupRead(push); break;
    case Kind::Fleet: base.bytesUpdateFleetRead(push); break;
    // The push holds only the fleet's number, as an unsigned byte.
    case Kind::FleetRemoved: base.deleteFleetBySid(push.readUnsignedByte()); break;
    case Kind::Defence: base.bytesDefenseRead(push); break;
    // The three removal kinds differ only in the list they name. Entries deleted with
    // `mailDeleteConnect` leave the mailbox this way, not on its reply.
    case Kind::LettersRemoved: player.mailContainer().deleteMails(MailList::Received, push); break;
    case Kind::ReportsRemoved: player.mailContainer().deleteMails(MailList::Reports, push); break;
    case Kind::SentLettersRemoved: player.mailContainer().deleteMails(MailList::Sent, push); break;
    // The record type given to `readRecord` decides how the bytes are read, so each of the three
    // kinds must keep its own.
    case Kind::Letter: player.mailContainer().addMail(readRecord<mailInfo>(push)); break;
    case Kind::Report: player.mailContainer().addMail(readRecord<mailFightReportInfo>(push)); break;
    case Kind::SentLetter: player.mailContainer().addMail(readRecord<mailSendInfo>(push)); break;
    case Kind::Mecha: readMecha(base, push); break;
    case Kind::Bookmarks: player.favoriteBox().bytesRead(push); break;
    case Kind::Bookmark: player.favoriteBox().byteRead(push); break;
    case Kind::Applications: player.team().bytesLegionApplysRead(push); break;
    case Kind::Donations: player.team().bytesContributeRead(push); break;
    case Kind::Science: player.team().updateSceienceInfo(push); break;
    case Kind::Warning: player.noticeAttack().add(push); break;
    case Kind::WarningRemoved: player.noticeAttack().remove(push); break;
    // Shares its reader with the reply to `noticeAttackConnect`; `Warning` brings a single one
    // instead.
    case Kind::Warnings: player.noticeAttack().addAll(push); break;
    case Kind::MapCell: readMapCell(push); break;
    case Kind::AwardedEquipment: readAwardedEquipment(player, push); break;
    }
}

} // namespace ironshoal
