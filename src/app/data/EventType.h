/// Every event of the bus, with what it carries.
#pragma once

#include "app/config/StatusKeys.h"
#include "app/data/player/Formation.h"
#include "base/Clock.h"
#include "base/Geometry.h"
#include "framework/api/IEventListener.h"

#include <string>
#include <vector>

namespace ironshoal {

class Activity;
class AwardItem;
class Buff;
class Building;
class ChatElement;
class Enhancement;
class MapNode;
class Warpath;

struct StatusChange {
    StatusKey key;
    int value;
};

/// One cell of the world map, with the first cell of its area.
struct MapNodeChange {
    int areaX = 0;
    int areaY = 0;
    int x = 0;
    int y = 0;
    Ref<MapNode> mapnode; ///< Null for a cell that was emptied.
};

/// Where a marching fleet will be in a second: an area, and a point within it.
struct RouteProgress {
    int areax = 0;
    int areay = 0;
    Vec2 position;
    int id = 0; ///< The route's.
};

// The start of play.
inline constexpr EventId<> COMMAND_PLAYER_BYTESREAD{1};     ///< A login record was read.
inline constexpr EventId<Timestamp> COMMAND_SERVER_DATE{3}; ///< Every second, with the server time.
inline constexpr EventId<> COMMAND_GUIDE_OVER{4};

// The player and the boxes.
inline constexpr EventId<bool> COMMAND_SYSTEM_NOTICE_UNREAD{100}; ///< Whether any is unread.
inline constexpr EventId<bool> COMMAND_ACTIVITY_UNREAD{101};      ///< Whether any is unread.
inline constexpr EventId<Ref<Building>> COMMAND_BUILDING_UPDATE{102};
inline constexpr EventId<Ref<Building>> COMMAND_BUILDING_ADD{103};
inline constexpr EventId<int> COMMAND_BUILDING_REMOVE{104}; ///< The slot.
inline constexpr EventId<> COMMAND_BUILDQUEUE_ADD{105};
inline constexpr EventId<> COMMAND_ONLINEAWARD_UPDATE{106};
inline constexpr EventId<> COMMAND_DAILYSIGN_UPDATE{107};
inline constexpr EventId<> COMMAND_LUCKYCOIN_COUNT_CHANGE{108};
inline constexpr EventId<std::string> COMMAND_PLAYER_NAME_CHANGE{109};
inline constexpr EventId<> COMMAND_PLAYER_LEVEL_CHANGE{110};      ///< Level or experience.
inline constexpr EventId<int> COMMAND_PLAYER_GINGER_CHANGE{111};  ///< The new energy.
inline constexpr EventId<int> COMMAND_PLAYER_DIAMOND_CHANGE{112}; ///< The new balance.
inline constexpr EventId<> COMMAND_PLAYER_POWER_CHANGE{113};      ///< The fight value may have changed.
inline constexpr EventId<> COMMAND_PLAYER_LEADER_LEVEL_CHANGE{114};
inline constexpr EventId<> COMMAND_PLAYER_ENRGY_CHANGE{115};
inline constexpr EventId<> COMMAND_PLAYER_GLORY_CHANGE{116};
inline constexpr EventId<> COMMAND_PLAYER_RANK_CHANGE{117};
inline constexpr EventId<> COMMAND_PLAYER_CHARGE_CHANGE{118};
inline constexpr EventId<> COMMAND_PLAYER_SOURCE_CHANGE{119};  ///< The four raw resources.
inline constexpr EventId<int> COMMAND_PLAYER_COIN_CHANGE{120}; ///< The new balance.
inline constexpr EventId<> COMMAND_PLAYER_USER_BIND{121};
inline constexpr EventId<> COMMAND_PLAYER_POSITION_CHANGE{122};
inline constexpr EventId<> COMMAND_GET_JOIN_ALLIANCE_AWARD{123};
inline constexpr EventId<> COMMAND_SKILLBOX_UPDATE{124};
inline constexpr EventId<> COMMAND_BUFFBOX_UPDATE{125};
inline constexpr EventId<> COMMAND_PRIVATE_MESSAGE_REC{126};
inline constexpr EventId<> COMMAND_BUILDINGBOX_UPDATE{127}; ///< Every building is a new record.
inline constexpr EventId<Ref<Building>> COMMAND_BUILD_CENTER_UPDATE{128};
inline constexpr EventId<Ref<ChatElement>> COMMAND_CHAT_UPDATE{129};
inline constexpr EventId<Ref<ChatElement>> COMMAND_CHAT_RESET{130}; ///< The last message, or null.
inline constexpr EventId<> COMMAND_MAP_UPDATE{131};
inline constexpr EventId<MapNodeChange> COMMAND_ONE_MAPNODE_UPDATE{132};
inline constexpr EventId<> COMMAND_FIRST_ENTER_JJC{133};
inline constexpr EventId<Formation> COMMAND_JJC_TROOP_UPDATE{134}; ///< The arena defence.
inline constexpr EventId<> COMMAND_MACHINE_OPERATE{135};
inline constexpr EventId<> COMMAND_PVP_FIGHTER_INVALID{136};
inline constexpr EventId<> COMMAND_OPEN_SYSTEM{137};
inline constexpr EventId<Ref<Activity>> COMMAND_ACTIVITY_REMIND{138};
inline constexpr EventId<> COMMAND_PLAYER_LEVEL_UP{139}; ///< The level itself.
inline constexpr EventId<> COMMAND_BATTLESTAR_UP{140};
inline constexpr EventId<Ref<Buff>> COMMAND_SINGLE_BUFF_UPDATE{141};
inline constexpr EventId<StatusChange> COMMAND_PLAYER_STATUS_UPDATE{142};
inline constexpr EventId<Ref<Enhancement>> COMMAND_MECHA_ENCHANCE_UP_PER10{143};
inline constexpr EventId<> COMMAND_MECHG_REPAIR{144}; ///< The damaged mechas changed.
inline constexpr EventId<> COMMAND_UNIVERSECOPIES_FIGHT_OVER{145};
inline constexpr EventId<> COMMAND_MECHA_COUNT_UPDATE{146};
inline constexpr EventId<> COMMAND_FLEET_UPDATA{146}; ///< The same event as the one above.
inline constexpr EventId<> COMMAND_MACHE_EQUIP_UPDATA{147};
inline constexpr EventId<bool> COMMAND_MACHE_EQUIP_LOTTERY{148}; ///< Whether a free draw is ready.

// Marches on the world map. Several routes may start or end in one frame, and each one counts.
inline constexpr EventId<Ref<Warpath>> COMMAND_WAR_ROUTE{150, Deferral::Separate};
inline constexpr EventId<int> COMMAND_WAR_ROUTE_COMPLETE{151, Deferral::Separate}; ///< The route's id.
inline constexpr EventId<RouteProgress> COMMAND_WAR_ATTACK_ICON_MOVE{152};

// The item bag.
inline constexpr EventId<> COMMAND_BUNDLE_UPDATE{160};
inline constexpr EventId<> COMMAND_BUNDLE_PROP_UPDATE{161};

// The model's one call on the screens: show the player what was just received.
inline constexpr EventId<std::vector<Ref<AwardItem>>> COMMAND_AWARDS_RECEIVED{170, Deferral::Separate};
/// The player tried the alliance channel without an alliance: a dialog (text 10047) offers to join one.
inline constexpr EventId<> COMMAND_CHAT_NEEDS_ALLIANCE{171};
/// A private message found its recipient away: a dialog (text 10059) offers to send its words as a letter.
inline constexpr EventId<Ref<ChatElement>> COMMAND_CHAT_RECIPIENT_OFFLINE{172};
/// A letter has gone; with its recipient's name.
inline constexpr EventId<std::string> COMMAND_LETTER_SENT{173};

} // namespace ironshoal
