/*
 * Covers a commander's basics: the clock, the notification setting, progress in the guide, the
 * login time, and the starting state of new and sample commanders. It also empties the daily
 * status pool at midnight, which other domains build on. addPlayerRules ties the handlers to their
 * ports and events.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "server/ServerOptions.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Directory.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

// Request numbers on Port::Player are shared with other domains: TrainingRules.cpp has 3 and 6,
// RechargeRules.cpp 4 and GiftRules.cpp 8. A new one has to differ from these.
enum PlayerRequest { SAVE_GUIDE_STEP = 2 };
enum SettingsRequest { NOTIFICATIONS_ON = 3, NOTIFICATIONS_OFF = 4, TIME_ZONE = 6 };

void tellTime(Context& context) {
    context.reply().writeInt(context.now());
}

void tellTimeZone(Context& context) {
    // The remainder is the time since midnight, and dividing by HOUR leaves the hour from 0 to 23:
    // at 14:30 it is 14.
    context.reply().writeUTF("UTC").writeInt(context.now()).writeByte(context.now() % DAY / HOUR);
}

Handler switchNotifications(bool on) {
    return [on](Context& context) { context.state<Profile>().wantsNotifications = on; };
}

void saveGuideStep(Context& context) {
    // The largest unsigned short is 65535, which is GUIDE_FINISHED, so the client can report the
    // end of the guide in the same way as a step.
    setStatus(context, STATUS_GUIDE_ID, context.request().readUnsignedShort());
}

/// Runs before the other domains' midnight work, which may fill the pool again.
void emptyDailyPool(Context& context) {
    // Missing keys read as 0, so clearing resets the daily counts and flags at once.
    // beginOnlineWait is one that fills the pool again: if it ran first, its start time would be
    // lost here.
    context.state<StatusPools>().daily.clear();
    writePool(context.push(Push::DailyPool), {});
}

void equipNewCommander(Context& context) {
    grant(context, {.resources = {.coin = 2000, .metail = 5000, .oil = 5000, .ti = 5000, .ura = 500}, .diamonds = 50});
    if (context.options().guided) {
        // What the guide has the player use up.
        constexpr int METAL_BOOST = 50;
        grant(context, {.items = {{ITEM_LEADER_MEDAL, 1}, {ITEM_SKILL_MEDAL, 1}, {METAL_BOOST, 1}}});
    } else {
        setStatus(context, STATUS_GUIDE_ID, GUIDE_FINISHED);
    }
}

void developSample(Context& context) {
    auto& profile = context.state<Profile>();
    profile.level = 26;
    // The level has to be set by now. Multiplying before dividing matters with integers: 1000
    // gives 600, whereas 3 / 5 by itself is 0.
    profile.experience = levelExperience(profile.level) * 3 / 5;
    profile.leadership = 20;
    profile.rank = 3;
    profile.attackGlory = 640;
    profile.defenceGlory = 210;
    // Brings the VIP level in line with the charge but gives no diamonds, which are part of the
    // grant below.
    addCharge(context, 1480);
    // Makes honourFirstCharge treat the first charge as done, so a later one brings no gift.
    setStatus(context, STATUS_FIRST_CHARGE, 1);
    setStatus(context, STATUS_GUIDE_ID, GUIDE_FINISHED);
    context.state<Skills>().levels = {{1, 8}, {2, 6}, {3, 5}, {4, 4}, {5, 10}, {6, 7}, {7, 3}, {9, 9}, {10, 5}};
    grant(context,
          {.resources = {.coin = 2'600'000, .metail = 6'400'000, .oil = 5'800'000, .ti = 4'700'000, .ura = 1'900'000},
           .diamonds = 3200,
           .items = {{ITEM_LEADER_MEDAL, 7},
                     {ITEM_SKILL_MEDAL, 41},
                     {ITEM_LUCKY_COIN, 12},
                     {ITEM_ENHANCEMENT_MATERIAL, 85},
                     {ITEM_HONOUR_MEDAL, 150},
                     {ITEM_EQUIP_CORE, 60}}});
    // A few of every boost, so that each tab of the bag has something in it.
    constexpr int LAST_BOOST = 32;
    for (int sid = 1; sid <= LAST_BOOST; ++sid) {
        grant(context, {.items = {{sid, sid % 4}}});
    }
}

} // namespace

void addPlayerRules(Rules& rules) {
    rules.onBare(Port::Time, tellTime);
    rules.on(Port::Settings, TIME_ZONE, tellTimeZone);
    rules.on(Port::Settings, NOTIFICATIONS_ON, switchNotifications(true));
    rules.on(Port::Settings, NOTIFICATIONS_OFF, switchNotifications(false));
    rules.on(Port::Player, SAVE_GUIDE_STEP, saveGuideStep);
    rules.onLogin([](Context& context) { context.state<Profile>().lastLogin = context.now(); });
    rules.onNewDay(emptyDailyPool);
    rules.onNewCommander(equipNewCommander);
    rules.onSample(developSample);
    keepNamesNumbered(rules);
}

} // namespace ironshoal::server
