/*
 * Keeps a commander's energy points and the timer that restores them. setEnergy stores, limits and
 * pushes the points, and decides from the new total whether refillingSince runs or is 0. The timer
 * rules build on that field: nextPoint turns it into a due time and refillPoint adds the point.
 * Purchases go through pay and grant, and the day's count of them sets both limit and price.
 */
#include "server/player/Energy.h"

#include "app/config/Balance.h"
#include "server/Domains.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

constexpr int MAX_POINTS = 9999;
constexpr int POINTS_PER_PURCHASE = 10;

enum EnergyRequest { REFRESH = 1, BUY = 2 };

void pushEnergy(Context& context) {
    const auto& energy = context.peek<Energy>();
    const int purchases = statusOf(context, DAILY_ENERGY_COUNT_STATUS);
    context.push(Push::Energy).writeShort(energy.points).writeByte(purchases).writeInt(energy.refillingSince);
}

Due nextPoint(const Context& context) {
    const Timestamp since = context.peek<Energy>().refillingSince;
    // A start of 0 means that no refill is running, so there is nothing to wait for.
    return since != 0 ? Due(since + GINGER_REFILL_SECONDS) : std::nullopt;
}

void refillPoint(Context& context) {
    auto& energy = context.state<Energy>();
    // The new wait must start before setEnergy runs, which keeps a nonzero start: with the old one
    // left in place the timer would be due again at once.
    energy.refillingSince = context.now();
    setEnergy(context, energy.points + 1);
}

void buyEnergy(Context& context) {
    const int purchases = statusOf(context, DAILY_ENERGY_COUNT_STATUS);
    require(purchases < vipOf(context).energy, Result::DailyLimit);
    // The count is read before it is raised, so the day's first purchase costs the base price and
    // the third costs three times as much.
    pay(context, {.diamonds = GINGER_BASE_PRICE * (purchases + 1)});
    addToStatus(context, DAILY_ENERGY_COUNT_STATUS);
    grant(context, {.energy = POINTS_PER_PURCHASE});
    context.announce({DeedKind::BoughtEnergy});
}

/// The login record has no field of its own for the refill.
void noteRefillTime(Context& context) {
    setStatus(context, STATUS_ENERGYTIME, context.peek<Energy>().refillingSince);
}

} // namespace

void setEnergy(Context& context, int points) {
    auto& energy = context.state<Energy>();
    energy.points = std::min(points, MAX_POINTS);
    // Reaching the cap stops the refill. Below it a wait that is already running is kept, so
    // spending does not start it over.
    if (points >= MAX_GINGER) {
        energy.refillingSince = 0;
    } else if (energy.refillingSince == 0) {
        energy.refillingSince = context.now();
    }
    pushEnergy(context);
}

void addEnergyRules(Rules& rules) {
    rules.on(Port::Energy, REFRESH, pushEnergy);
    rules.on(Port::Energy, BUY, buyEnergy);
    rules.onTimer(nextPoint, refillPoint);
    rules.onLogin(noteRefillTime);
    rules.onNewCommander([](Context& context) { setEnergy(context, MAX_GINGER); });
    rules.onSample([](Context& context) { pay(context, {.energy = 4}); });
}

} // namespace ironshoal::server
