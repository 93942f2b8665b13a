/// The numbers of the request ports and of the push channels. They are separate spaces, so some numbers are in both.
#pragma once

namespace ironshoal {

// The port numbers are all written out, so entries can be added or moved without changing the
// others. Requests with several types don't name their port themselves, but get it from their type
// enum through `portOf`.
enum class Port {
    SERVER_TIME_PORT = 6,
    CERTIFY_CODE_PORT = 201,
    VERIFY_USER_PORT = 202,
    LOGIN_PORT = 211,
    PLAYER_LOADING_PORT = 212,
    NEWPLAYER = 1000,
    BINGMAIL = 1001,
    RANDOM_NAME = 1002,
    ENERGY_PORT = 1003,
    FIGHT_PORT = 1006,
    PVP_PORT = 1007,
    SHOP_PROP = 1008,
    CHAT_SEND_PORT = 1010,
    TASK = 1011,
    DAILY = 1012,
    PLAYER_PORT = 1013,
    ACTIVITY_PORT = 1014,
    MAIL = 1016,
    SKILL_PORT = 1018,
    BUFF_PORT = 1019,
    DAILY_SIGN = 1020,
    LOTTERY_PORT = 1021,
    ACHIEVEMENT = 1022,
    FIGHT_ENTER = 2000,
    PROP = 2001,
    EXCHANGEGIFT = 2002,
    REPAIR = 2003,
    MAP_DATA = 2004,
    MAPFIGHT_PORT = 2005,
    BUILD = 2006,
    SOURCE_PORT = 2007,
    FAVORITE_PORT = 2008,
    RANK = 2009,
    TEAM = 2010,
    FRIEND_PORT = 2011,
    MECHA_ENCHANCE = 2012,
    EQUIP_PORT = 2013,
    HONOUR = 2014,
    PUSH = 2100,
    SYSTEM_NOTICE = 2101,
    CHARGE = 2102,
    GM_TOOL = 8000,
    VISITORID_PORT = 8080,
};

// Being a scoped enum of its own, it can't be passed where a port is expected without a cast,
// which matters where the numbers overlap: 2000 is `FIGHT_ENTER` as a port but
// `CUSTOM_RETURN_CHANNEL` here.
enum class Channel {
    ECHO_CHANNEL = 1,
    PING_CHANNEL = 2,
    CUSTOM_RETURN_CHANNEL = 2000,
    CHAT_TRANS_CHANNEL = 2001,
    ACTIVITY_TRANS_CHANNEL = 2002,
    SYSTEM_TRANS_CHANNEL = 8000,
};

} // namespace ironshoal
