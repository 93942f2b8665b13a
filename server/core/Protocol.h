/// The numbers on the wire, as the server knows them: request ports, push channels and push kinds.
#pragma once

#include "base/ByteBuffer.h"

#include <iterator>

namespace ironshoal::server {

enum class Port {
    Time = 6,
    CertifyCode = 201,
    UserCheck = 202,
    Login = 211,
    LoginRecord = 212,
    NewCommander = 1000,
    Binding = 1001,
    RandomName = 1002,
    Energy = 1003,
    Campaign = 1006,
    Arena = 1007,
    Shop = 1008,
    Chat = 1010,
    Task = 1011,
    DailyTask = 1012,
    Player = 1013,
    Activity = 1014,
    Mail = 1016,
    Skill = 1018,
    Buff = 1019,
    DailyAward = 1020,
    Treasure = 1021,
    Achievement = 1022,
    Fight = 2000,
    Item = 2001,
    GiftCode = 2002,
    Army = 2003,
    Map = 2004,
    March = 2005,
    Build = 2006,
    Resources = 2007,
    Bookmark = 2008,
    Ranking = 2009,
    Alliance = 2010,
    Friend = 2011,
    Enhancement = 2012,
    Equipment = 2013,
    Honour = 2014,
    Settings = 2100,
    Notice = 2101,
    Recharge = 2102,
    Operator = 8000,
    VisitorId = 8080,
};

enum class Channel { KeepAlive = 2, State = 2000, Chat = 2001, Activity = 2002, System = 8000 };

/// The kinds of push on `Channel::State`. Their `push...` and `write...` functions stand beside the state.
enum class Push {
    Bag = 3,
    WornEquipment = 4,
    MainTasks = 5,
    Level = 7,
    Item = 8,
    AllianceName = 9,
    Home = 10,
    Glory = 11,
    EquipmentBag = 12,
    Coin = 13,
    Diamonds = 14,
    NewPieces = 16,
    Resources = 19,
    PermanentPool = 20,
    Status = 21,
    Skills = 22,
    Energy = 23,
    Charge = 25,
    MainTask = 27,
    Buff = 29,
    Achievement = 30,
    BuffEnded = 32,
    AllBuildings = 36,
    Building = 37,
    BuildingRemoved = 38,
    AllTechnologies = 39,
    Technology = 40,
    AllBuffs = 41,
    DailyTasks = 42,
    DailyTask = 43,
    Skill = 45,
    Leadership = 46,
    SomeBuildings = 49,
    DailyPool = 61,
    DailyStatus = 62,
    Mailbox = 63,
    SomeItems = 65,
    AllTroops = 67,
    TroopAndDamaged = 68,
    DamagedTroops = 69,
    TroopsAtHome = 70,
    AllFleets = 71,
    Fleet = 72,
    FleetRemoved = 73,
    Defence = 74,
    LettersDeleted = 75,
    ReportsDeleted = 76,
    SentLettersDeleted = 77,
    Letter = 78,
    Report = 79,
    SentLetter = 80,
    Troop = 81,
    Bookmarks = 82,
    Bookmark = 83,
    Applications = 84,
    Donations = 85,
    Science = 86,
    Warning = 87,
    WarningRemoved = 88,
    Warnings = 89,
    MapNode = 90,
    NewPiecesShown = 91,
};

/// The kinds of push on `Channel::System` that end the session.
enum class Dismissal { Updated = 1, LoggedInElsewhere = 2, ByOperator = 3 };

/// Writes a list whose count is one byte: `writeList(out, letters, writeLetter)`.
void writeList(ByteBuffer& out, const auto& list, const auto& writeOne) {
    out.writeByte(std::ssize(list));
    for (const auto& element : list) {
        writeOne(out, element);
    }
}

/// Writes a list whose count is a short.
void writeLongList(ByteBuffer& out, const auto& list, const auto& writeOne) {
    out.writeShort(std::ssize(list));
    for (const auto& element : list) {
        writeOne(out, element);
    }
}

// The elements that many lists share. The pairs are the entries of a map.

inline void writeId(ByteBuffer& out, int id) {
    out.writeInt(id);
}

inline void writeSidAndCount(ByteBuffer& out, std::pair<int, int> entry) {
    out.writeShort(entry.first).writeInt(entry.second);
}

inline void writeSidAndLevel(ByteBuffer& out, std::pair<int, int> entry) {
    out.writeShort(entry.first).writeByte(entry.second);
}

} // namespace ironshoal::server
