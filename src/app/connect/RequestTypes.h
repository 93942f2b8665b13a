/// The type byte of every request, one enum for each port that has several. The type is the body's first byte, and
/// the enum's `portOf` says which port it belongs to, so that a request names its type and gets its port with it.
#pragma once

#include "app/connect/Port.h"

#include <concepts>
#include <cstdint>
#include <tuple>

namespace ironshoal {

// Only the first value is written out and the rest count up from it, so `BIND`, `TELL_BINDING` and
// `CHANGE_PASSWORD` are 1, 2 and 3. Here and in the enums below, a new name belongs at the end or
// needs an explicit number, because a name put in the middle would shift the type byte of those
// after it. A value must also fit in one byte.
enum class BindingRequest { BIND = 1, TELL_BINDING, CHANGE_PASSWORD };
enum class EnergyRequest { REFRESH = 1, BUY };
enum class FightRequest { FIGHT_BATTLE = 1, FIGHT_COPY, END_COOLDOWN };
enum class PvpRequest { STANDING = 1, OPPONENTS, FIGHT, RANKING, FORMATION, AWARD, END_WAIT };
enum class ShopRequest { LIST_OFFERS = 1, BUY, BUY_AND_USE };
// The explicit 2 matters: without it the single entry would be 0, and a different type byte would
// be sent.
enum class TaskRequest { CLAIM_MAIN = 2 };
enum class DailyRequest { CLAIM_DAILY = 1, CLAIM_STAR, GIVE_UP, REFRESH };
// Counting starts at 2 here, so `WORLD_CHAT_LOG` is 5, `ALLIANCE_CHAT_LOG` is 7 and `PROMOTE` is
// 9. The two chat logs share one base request class, which is told by this value which log to ask
// for.
enum class PlayerRequest {
    SAVE_GUIDE_STEP = 2,
    LEAD_FOR_MEDAL,
    TAKE_CARD_DIAMONDS,
    WORLD_CHAT_LOG,
    LEAD_FOR_DIAMONDS,
    ALLIANCE_CHAT_LOG,
    TAKE_ALLIANCE_AWARD,
    PROMOTE,
};
enum class ActivityRequest { LIST = 1, AWARD, DETAIL, DYNAMIC_INFO, ACTION };
// Letters and reports are read and deleted by separate types: `DELETE_LETTERS` is 3 but
// `DELETE_REPORTS` is 6. The run ends with `SHARED_REPLAY` at 11.
enum class MailRequest {
    LIST = 1,
    READ_LETTER,
    DELETE_LETTERS,
    TAKE_ANNEX,
    READ_REPORT,
    DELETE_REPORTS,
    SEND,
    DELETE_SENT,
    OWN_REPLAY,
    SHARED_REPORT,
    SHARED_REPLAY,
};
enum class SkillRequest { LEARN = 1, LEVEL_UP, RESET, LEARN_FOR_DIAMONDS, LEVEL_UP_FOR_DIAMONDS };
enum class BuffRequest { REPORT_END = 1 };
enum class DailySignRequest { SIGN = 1, ONLINE_AWARD };
enum class LotteryRequest { SEARCH_ONCE = 1, SEARCH_TEN_TIMES, SEARCH_FOR_COIN };
enum class AchievementRequest { COMPLETE = 1 };
// The number 2 is skipped, so both values are explicit; without its `= 3`, `CLAIM_AWARD` would
// become 2.
enum class FightEnterRequest { GUIDE_FIGHT = 1, CLAIM_AWARD = 3 };
enum class PropRequest { USE = 1 };
enum class GiftRequest { REDEEM_CODE = 1 };
enum class RepairRequest { REPAIR_ALL = 1, REPAIR_KIND, DEFENCE };
enum class MapRequest {
    AREAS = 1,
    ONE_NODE,
    DETAILS,
    PEEK_BASE,
    PEEK_ISLAND,
    MOVE_BASE,
    WARNINGS,
    LOOK_AT_FLEET,
};
enum class MapFightRequest { SEND = 1, SPEED_UP, RECALL };
// The values run unbroken from 1 to 19: `COMPLETE` is 5, `DELETE_ORDER` 10, `SETTLE_RESOURCES` 13
// and `SWITCH_AUTO_BUILD` 19. Finishing a building and finishing an order are different types, 5
// and 11, and so are the two ways to speed up, 6 and 12.
enum class BuildRequest {
    BUILD = 1,
    UPGRADE,
    CANCEL,
    REMOVE,
    COMPLETE,
    SPEED_UP,
    ORDER_MECHAS,
    ORDER_RESEARCH,
    ORDER_ITEMS,
    DELETE_ORDER,
    ORDER_COMPLETE,
    ORDER_SPEED_UP,
    SETTLE_RESOURCES,
    BUILD_AT_ONCE,
    UPGRADE_AT_ONCE,
    PRODUCE_AT_ONCE,
    REMOULD_AT_ONCE,
    BUY_QUEUE,
    SWITCH_AUTO_BUILD,
};
// `BuildRequest` has an entry of the same name, but this one is type 1 on port 2007 and that one
// is type 13 on port 2006.
enum class SourceRequest { SETTLE_RESOURCES = 1 };
enum class FavoriteRequest { ADD = 1, MODIFY };
enum class RankRequest { FIGHT_VALUE = 1, STARS, HONOUR };
// `REFUSE` is 9 while `REFUSE_ALL` is 16, so the two are not neighbours on the wire; `SIGN_AWARD`
// closes the run at 18.
enum class TeamRequest {
    SCIENCES = 1,
    OWN_ALLIANCE,
    LIST,
    FIND,
    CREATE,
    APPLY,
    CANCEL_APPLICATION,
    AGREE,
    REFUSE,
    EXPEL,
    LEAVE,
    TRANSFER,
    SET_POSITION,
    EDIT,
    DONATE,
    REFUSE_ALL,
    SIGN,
    SIGN_AWARD,
};
enum class FriendRequest { ADD_FRIEND = 1, REMOVE_FRIEND, ADD_BLACK, REMOVE_BLACK, BY_NAME, BY_ID };
enum class EnhanceRequest { RAISE_LINE = 1 };
enum class EquipRequest { PUT_ON = 1, TAKE_OFF, PUT_ON_SEVERAL, LEVEL_UP, ENHANCE, FREE_DRAW, PAID_DRAW, SUPER_DRAW };
enum class HonourRequest { DAILY_MEDALS = 1, PROMOTE, LIST_GOODS, BUY };
// Starts at 3, which makes `NOTIFICATIONS_OFF` 4, `VERSION` 5 and `TIME_ZONE` 6.
enum class PushRequest { NOTIFICATIONS_ON = 3, NOTIFICATIONS_OFF, VERSION, TIME_ZONE };
enum class NoticeRequest { SYSTEM_NOTICES = 1 };
enum class ChargeRequest { REDEEM = 1 };
/// The operator's commands are the numbers that the operator types, so the client names none of them.
enum class OperatorCommand : std::uint8_t {};

// The argument's type alone picks the overload and its value is ignored, so `BIND` and
// `CHANGE_PASSWORD` both give port 1001. Scoped enums don't convert to one another, so a new enum
// without an overload of its own fails to compile where its port is asked for, and can't slip onto
// another enum's port.
constexpr Port portOf(BindingRequest) {
    return Port::BINGMAIL;
}
constexpr Port portOf(EnergyRequest) {
    return Port::ENERGY_PORT;
}
constexpr Port portOf(FightRequest) {
    return Port::FIGHT_PORT;
}
constexpr Port portOf(PvpRequest) {
    return Port::PVP_PORT;
}
constexpr Port portOf(ShopRequest) {
    return Port::SHOP_PROP;
}
constexpr Port portOf(TaskRequest) {
    return Port::TASK;
}
constexpr Port portOf(DailyRequest) {
    return Port::DAILY;
}
constexpr Port portOf(PlayerRequest) {
    return Port::PLAYER_PORT;
}
constexpr Port portOf(ActivityRequest) {
    return Port::ACTIVITY_PORT;
}
constexpr Port portOf(MailRequest) {
    return Port::MAIL;
}
constexpr Port portOf(SkillRequest) {
    return Port::SKILL_PORT;
}
constexpr Port portOf(BuffRequest) {
    return Port::BUFF_PORT;
}
constexpr Port portOf(DailySignRequest) {
    return Port::DAILY_SIGN;
}
constexpr Port portOf(LotteryRequest) {
    return Port::LOTTERY_PORT;
}
constexpr Port portOf(AchievementRequest) {
    return Port::ACHIEVEMENT;
}
constexpr Port portOf(FightEnterRequest) {
    return Port::FIGHT_ENTER;
}
constexpr Port portOf(PropRequest) {
    return Port::PROP;
}
constexpr Port portOf(GiftRequest) {
    return Port::EXCHANGEGIFT;
}
constexpr Port portOf(RepairRequest) {
    return Port::REPAIR;
}
constexpr Port portOf(MapRequest) {
    return Port::MAP_DATA;
}
constexpr Port portOf(MapFightRequest) {
    return Port::MAPFIGHT_PORT;
}
constexpr Port portOf(BuildRequest) {
    return Port::BUILD;
}
constexpr Port portOf(SourceRequest) {
    return Port::SOURCE_PORT;
}
constexpr Port portOf(FavoriteRequest) {
    return Port::FAVORITE_PORT;
}
constexpr Port portOf(RankRequest) {
    return Port::RANK;
}
constexpr Port portOf(TeamRequest) {
    return Port::TEAM;
}
constexpr Port portOf(FriendRequest) {
    return Port::FRIEND_PORT;
}
constexpr Port portOf(EnhanceRequest) {
    return Port::MECHA_ENCHANCE;
}
constexpr Port portOf(EquipRequest) {
    return Port::EQUIP_PORT;
}
constexpr Port portOf(HonourRequest) {
    return Port::HONOUR;
}
constexpr Port portOf(PushRequest) {
    return Port::PUSH;
}
constexpr Port portOf(NoticeRequest) {
    return Port::SYSTEM_NOTICE;
}
constexpr Port portOf(ChargeRequest) {
    return Port::CHARGE;
}
// Since the enum has no named values, its type is all that leads here: whatever number is cast to
// `OperatorCommand` goes to port 8000.
constexpr Port portOf(OperatorCommand) {
    return Port::GM_TOOL;
}

// Holds for an enum with a `portOf` that returns exactly `Port`. `Port` itself has no such
// overload and doesn't satisfy it. An overload declared after this point is found only through the
// enum's own namespace, so it must be in the same one. A new enum also has to be added to
// `RequestTypes` below, or code that walks that tuple will pass it over.
template <class Type>
concept RequestType = std::is_enum_v<Type> && requires(Type type) {
    { portOf(type) } -> std::same_as<Port>;
};

/// Every enum above, for whatever walks all the requests. The ports that no enum names have one request each.
using RequestTypes =
    std::tuple<BindingRequest, EnergyRequest, FightRequest, PvpRequest, ShopRequest, TaskRequest, DailyRequest,
               PlayerRequest, ActivityRequest, MailRequest, SkillRequest, BuffRequest, DailySignRequest, LotteryRequest,
               AchievementRequest, FightEnterRequest, PropRequest, GiftRequest, RepairRequest, MapRequest,
               MapFightRequest, BuildRequest, SourceRequest, FavoriteRequest, RankRequest, TeamRequest, FriendRequest,
               EnhanceRequest, EquipRequest, HonourRequest, PushRequest, NoticeRequest, ChargeRequest, OperatorCommand>;

} // namespace ironshoal
