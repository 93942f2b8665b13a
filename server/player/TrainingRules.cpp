/*
 * Raises leadership and skills for medals or diamonds, and resets skills for a refund. The means
 * of payment is a template parameter, so both ways share the same checks and effects. Leadership
 * is a throw of the dice that may fail, while a skill that is paid for does rise. The commander's
 * level bounds both.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameConstants.h"
#include "app/config/GameTables.h"
#include "app/config/TrainingPrices.h"
#include "server/ServerOptions.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Skills.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

enum PlayerRequest { LEAD_FOR_MEDAL = 3, LEAD_FOR_DIAMONDS = 6 };
// The numbers run from 1 to 5. Learning and levelling up share a handler, since learning is a rise
// from level 0.
enum SkillRequest { LEARN = 1, LEVEL_UP, RESET, LEARN_FOR_DIAMONDS, LEVEL_UP_FOR_DIAMONDS };

enum class Payment { Medals, Diamonds };

/// An attempt that fails is paid for all the same, so it is no refusal.
template <Payment PAYMENT>
void attemptLeadership(Context& context) {
    const VipRow& vip = vipOf(context);
    Profile& profile = context.state<Profile>();
    // At level 20 with a leaderAppend of 5, an attempt is allowed at leadership 24 and refused at
    // 25.
    require(profile.leadership < profile.level + vip.leaderAppend, Result::LevelTooLow);
    pay(context, PAYMENT == Payment::Medals ? Assets{.items = {{ITEM_LEADER_MEDAL, 1}}}
                                            : Assets{.diamonds = leadershipPrice(context.options().edition)});
    // The chance depends on the leadership held before the attempt, and the VIP bonus is added to
    // it.
    if (context.dice().chance(LEADERUP_PRO(profile.leadership) + vip.leaderup)) {
        context.announce({DeedKind::RaisedLeadership, 0, ++profile.leadership});
        pushLeadership(context);
    }
}

template <Payment PAYMENT>
void raiseSkill(Context& context) {
    // The sid comes from the client, so it is looked up in the table before it can become a key in
    // the commander's skills.
    const int sid = existing(context.tables().skill_config.find(context.request().readUnsignedShort())).sid;
    const int level = numberIn(context.peek<Skills>().levels, sid);
    require(level < context.peek<Profile>().level, Result::LevelTooLow);
    // The price in medals is the level to be reached: going from 3 to 4 takes 4. resetSkills
    // counts on this when it works out the refund.
    pay(context, PAYMENT == Payment::Medals ? Assets{.items = {{ITEM_SKILL_MEDAL, level + 1}}}
                                            : Assets{.diamonds = skillPrice(level)});
    context.state<Skills>().levels[sid] = level + 1;
    pushSkill(context, sid);
    context.announce({DeedKind::RaisedSkill, sid, level + 1});
}

/// Gives back the medals of every level, however it was paid for.
void resetSkills(Context& context) {
    int medals = 0;
    // The exchange empties the skills while the loop walks the old levels. The payment comes
    // later, so this relies on a refusal undoing changes to the state.
    for (const auto& [sid, level] : std::exchange(context.state<Skills>().levels, {})) {
        // The sum of 1 up to the level, which is what raiseSkill charges in medals: level 4 gives
        // 1 + 2 + 3 + 4 = 10.
        medals += level * (level + 1) / 2;
    }
    require(medals > 0, Result::AlreadyDone);
    const int resetsDone = statusOf(context, STATUS_SKILLREST_COUNT);
    // Priced by the resets done before this one; the new count is stored and sent in the reply.
    pay(context, {.diamonds = skillResetPrice(resetsDone)});
    grant(context, {.items = {{ITEM_SKILL_MEDAL, medals}}});
    context.bookedByClient([&] {
        setStatus(context, STATUS_SKILLREST_COUNT, resetsDone + 1);
        pushSkills(context);
    });
    context.reply().writeShort(resetsDone + 1);
}

} // namespace

void addTrainingRules(Rules& rules) {
    rules.on(Port::Player, LEAD_FOR_MEDAL, attemptLeadership<Payment::Medals>);
    rules.on(Port::Player, LEAD_FOR_DIAMONDS, attemptLeadership<Payment::Diamonds>);
    rules.on(Port::Skill, LEARN, raiseSkill<Payment::Medals>);
    rules.on(Port::Skill, LEVEL_UP, raiseSkill<Payment::Medals>);
    rules.on(Port::Skill, LEARN_FOR_DIAMONDS, raiseSkill<Payment::Diamonds>);
    rules.on(Port::Skill, LEVEL_UP_FOR_DIAMONDS, raiseSkill<Payment::Diamonds>);
    rules.on(Port::Skill, RESET, resetSkills);
}

} // namespace ironshoal::server
