#include "server/Domains.h"

#include "app/config/DailyAwards.h"
#include "app/config/GameTables.h"
#include "base/Strings.h"
#include "server/activities/Activities.h"
#include "server/buffs/Buffs.h"
#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"
#include "server/player/Status.h"

namespace ironshoal::server {
namespace {

enum RechargeRequest { REDEEM = 1 };
enum PlayerRequest { TAKE_CARD_DIAMONDS = 4 };

/// What the card counts for towards the VIP level: the diamonds that its price would buy.
constexpr int MONTHLY_CARD_CHARGE = 250;

/// The latest receipts. A client sends one again when it has missed the reply.
struct Receipts {
    static constexpr auto KIND = "receipts";
    std::vector<std::string> redeemed;
    STORED_FIELDS(redeemed)
};

/// False for one that has been redeemed before.
bool fileReceipt(Context& context, const std::string& receipt) {
    constexpr std::size_t KEPT = 50;
    constexpr std::size_t LONGEST = 64;
    require(!receipt.empty() && receipt.size() <= LONGEST);
    auto& redeemed = context.state<Receipts>().redeemed;
    if (std::ranges::count(redeemed, receipt) > 0) {
        return false;
    }
    redeemed.push_back(receipt);
    if (redeemed.size() > KEPT) {
        redeemed.erase(redeemed.begin());
    }
    return true;
}

/// Gives the diamonds that the product counts for.
int deliver(Context& context, int product) {
    if (product == MONTHLY_CARD_PRODUCT) {
        startBuff(context, BUFF_VIP_MONTH, MONTHLY_CARD_DAYS * DAY);
        return MONTHLY_CARD_CHARGE;
    }
    const int diamonds = existing(context.tables().recharge_config.find(product)).gold;
    grant(context, {.diamonds = diamonds});
    return diamonds;
}

void honourFirstCharge(Context& context) {
    if (statusOf(context, STATUS_FIRST_CHARGE) == 0) {
        if (const ActivityRow* activity = runningService(context, FIRST_CHARGE_ACTIVITY)) {
            grant(context, assetsOf(activity->gifts));
        }
        setStatus(context, STATUS_FIRST_CHARGE, 1);
    }
}

/// The store takes no money, so there is nobody to check a receipt with: every new one is good.
void redeem(Context& context) {
    const auto product = static_cast<int>(parseInteger(context.request().readUTF()).value_or(0));
    if (fileReceipt(context, context.request().readUTF())) {
        const int diamonds = deliver(context, product);
        addCharge(context, diamonds);
        honourFirstCharge(context);
        context.announce({DeedKind::Recharged, product, diamonds});
    }
}

void takeCardDiamonds(Context& context) {
    require(hasBuff(context, BUFF_VIP_MONTH), Result::NoMonthlyCard);
    Buff& card = context.state<Buffs>().running.at(BUFF_VIP_MONTH);
    require(!std::exchange(card.takenToday, true), Result::AlreadyTaken);
    grant(context, {.diamonds = static_cast<int>(context.tables().buff_config.at(BUFF_VIP_MONTH).value)});
}

void renewCard(Context& context) {
    if (hasBuff(context, BUFF_VIP_MONTH)) {
        context.state<Buffs>().running.at(BUFF_VIP_MONTH).takenToday = false;
        pushBuff(context, BUFF_VIP_MONTH);
    }
}

} // namespace

void addRechargeRules(Rules& rules) {
    rules.on(Port::Recharge, REDEEM, redeem);
    rules.on(Port::Player, TAKE_CARD_DIAMONDS, takeCardDiamonds);
    rules.onNewDay(renewCard);
}

} // namespace ironshoal::server
