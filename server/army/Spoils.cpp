/*
 * Keeps at most one unpaid victory for a commander and turns a fight into a reply. A won fight is
 * stored under a new id with its stars and award. A claim naming that id, the next login or the
 * next fight pays it, whichever comes first. Two helpers book fallen mechas as damaged.
 */
#include "server/army/Spoils.h"

#include "server/Domains.h"
#include "server/army/Campaign.h"
#include "server/core/Rules.h"

namespace ironshoal::server {
namespace {

constexpr int CLAIM_AWARD = 3;

/// The most of the winner's mechas, in percent, that may fall for the second star and for the third.
constexpr std::array LOSSES_FOR_A_STAR{45, 15};

struct LastVictory {
    static constexpr auto KIND = "lastVictory";
    // Grows by one with each victory and stays after the payment, so that a late claim still
    // matches.
    int id = 0;
    /// 0 outside the campaign.
    int battle = 0;
    int stars = 0;
    std::optional<Assets> unpaid;
    STORED_FIELDS(id, battle, stars, unpaid)
};

void payLastVictory(Context& context) {
    if (!context.peek<LastVictory>().unpaid) {
        return;
    }
    auto& victory = context.state<LastVictory>();
    if (victory.battle != 0) {
        int& stars = context.state<Campaign>().stars[victory.battle];
        // A weaker repeat keeps the better record, while the deed below carries the stars of this
        // fight.
        stars = std::max(stars, victory.stars);
        context.announce({DeedKind::WonBattle, victory.battle, victory.stars});
    }
    // The award is taken out before grant runs, so it cannot be paid twice.
    grant(context, *std::exchange(victory.unpaid, std::nullopt));
}

/// A claim that comes after a login has paid it succeeds, and pays nothing more.
void claimAward(Context& context) {
    const int id = context.request().readInt();
    // The stored id is 0 until the first victory, so a claim of 0 has to be refused separately.
    require(id != 0 && id == context.peek<LastVictory>().id, Result::NotEarned);
    payLastVictory(context);
}

} // namespace

void replyWithFight(Context& context, const Fight& fight, const Spoils& spoils) {
    // Has to come before the new victory overwrites the old one, or an unclaimed award would be
    // lost.
    payLastVictory(context);
    auto& victory = context.state<LastVictory>();
    if (fight.leftWon) {
        victory = {victory.id + 1, fight.kind == FightKind::Campaign ? spoils.sid : 0, starsOf(fight), spoils.award};
    }
    ByteBuffer& out = context.reply();
    out.writeInt(fight.leftWon ? victory.id : 0).writeShort(spoils.sid).writeByte(spoils.leftDamaged);
    writeCourse(out, fight);
    out.writeByte(fight.leftWon);
    if (fight.leftWon) {
        writeAward(out.writeByte(victory.stars), spoils.award);
    }
}

int starsOf(const Fight& fight) {
    if (!fight.leftWon) {
        return 0;
    }
    const int fallen = sumOf(fight.left.losses());
    const int fielded = fallen + sumOf(mechasIn(fight.left.survivors()));
    // Whole numbers avoid rounding at the limits: of 100 fielded, 15 fallen give three stars, 16
    // give two and 46 give one.
    const auto isKept = [&](int percent) { return fallen * 100 <= fielded * percent; };
    return 1 + static_cast<int>(std::ranges::count_if(LOSSES_FOR_A_STAR, isKept));
}

void addDamaged(Context& context, const Tally& fallen) {
    for (const auto& [sid, count] : fallen) {
        context.state<Army>().damaged[sid] += count;
        pushTroop(context, sid);
    }
}

void damageAtHome(Context& context, const Tally& fallen) {
    for (const auto& [sid, count] : fallen) {
        pay(context, {.mechas = {{sid, count}}});
    }
    addDamaged(context, fallen);
}

void addSpoilsRules(Rules& rules) {
    rules.on(Port::Fight, CLAIM_AWARD, claimAward);
    // Whoever leaves in the middle of a fight has still won it.
    rules.onLogin(payLastVictory);
}

} // namespace ironshoal::server
