/*
 * Hands out gifts for redeemed codes, for time spent online and for membership of an alliance. The
 * handlers refuse a claim that is not due, and record what was taken: codes in RedeemedCodes, the
 * other two in statuses. The online awards form a chain through the day, where taking one starts
 * the wait for the next.
 */
#include "server/Domains.h"

#include "app/config/GameTables.h"
#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/core/Words.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

constexpr int TAKE_ONLINE_AWARD = 2;
constexpr int REDEEM_CODE = 1;
constexpr int TAKE_ALLIANCE_AWARD = 8;

struct RedeemedCodes {
    static constexpr auto KIND = "gift codes";
    std::set<std::string> codes;
    STORED_FIELDS(codes)
};

/// The codes are public, and each serves every commander once.
std::optional<Assets> giftFor(std::string_view code) {
    if (code == "ironshoal") {
        return Assets{.diamonds = 100, .items = {{ITEM_LUCKY_COIN, 3}}};
    }
    if (code == "hightide") {
        return Assets{.resources = {.coin = 20'000, .metail = 50'000, .oil = 50'000, .ti = 50'000, .ura = 10'000}};
    }
    if (code == "fullsteam") {
        return Assets{.energy = 20, .items = {{ITEM_LEADER_MEDAL, 2}, {ITEM_SKILL_MEDAL, 5}}};
    }
    return std::nullopt;
}

void redeemCode(Context& context) {
    // The folded text is both looked up and stored, so spellings that fold alike count as one
    // code.
    const std::string code = folded(context.request().readUTF());
    const auto gift = giftFor(code);
    require(gift.has_value(), Result::BadGiftCode);
    // Unknown codes are refused above and never enter the set. For a repeated code insert adds
    // nothing and reports false.
    require(context.state<RedeemedCodes>().codes.insert(code).second, Result::AlreadyTaken);
    grant(context, *gift);
}

/// The day's first wait begins when the commander is first seen on that day.
void beginOnlineWait(Context& context) {
    if (statusOf(context, DAILY_SECRETAWARD_TIME) == 0) {
        setStatus(context, DAILY_SECRETAWARD_TIME, context.now());
    }
}

void takeOnlineAward(Context& context) {
    const int number = statusOf(context, DAILY_SECRETAWARD_COUNT) + 1;
    // Awards are numbered from 1: with two taken today, row 3 is next. Running out of rows is what
    // ends the day's awards.
    const auto& step = existing(context.tables().onlieaward_config.find(number), Result::DailyLimit);
    // A wait of 300 that began at 1000 is over at 1300, and a request up to CLOCK_SLACK earlier is
    // accepted too.
    require(context.now() + CLOCK_SLACK >= statusOf(context, DAILY_SECRETAWARD_TIME) + step.interval, Result::NotYet);
    grant(context, assetsOf(step.award));
    setStatus(context, DAILY_SECRETAWARD_COUNT, number);
    setStatus(context, DAILY_SECRETAWARD_TIME, context.now());
    context.reply().writeByte(number).writeInt(context.now());
}

void takeAllianceAward(Context& context) {
    require(allianceOf(context) != nullptr, Result::NoAlliance);
    // Any value but 0 counts as taken.
    require(statusOf(context, STATUS_ALLAICE_AWARD) == 0, Result::AlreadyTaken);
    grant(context, {.items = {{ITEM_LEADER_MEDAL, 2}}});
    setStatus(context, STATUS_ALLAICE_AWARD, 1);
}

} // namespace

void addGiftRules(Rules& rules) {
    rules.on(Port::GiftCode, REDEEM_CODE, redeemCode);
    rules.on(Port::DailyAward, TAKE_ONLINE_AWARD, takeOnlineAward);
    rules.on(Port::Player, TAKE_ALLIANCE_AWARD, takeAllianceAward);
    rules.onLogin(beginOnlineWait);
    rules.onNewDay([](Context& context) {
        // A commander who is away gets the wait at login instead; begun here, it would run down
        // while they are offline.
        if (context.isOnline()) {
            beginOnlineWait(context);
        }
    });
}

} // namespace ironshoal::server
