/*
 * Draws random pieces of equipment, free after a cooldown or for diamonds. A draw first settles
 * its time or its price, then rolls a quality, picks a row of that quality, and adds the piece to
 * the bag with random extras. The pieces are written to the reply in the order in which they are
 * drawn, and one deed is announced for the whole draw, however many pieces it gave.
 */
#include "server/Domains.h"

#include "app/config/Balance.h"
#include "app/config/GameTables.h"
#include "app/config/LotteryPrices.h"
#include "server/core/Calendar.h"
#include "server/core/Rules.h"
#include "server/equipment/Equipment.h"
#include "server/player/Assets.h"
#include "server/player/Status.h"

#include <cmath>

namespace ironshoal::server {
namespace {

// The numbers go on after those of the other equipment requests, which share this port and end at
// 5.
enum Request { FREE_DRAW = 6, PAID_DRAW, SUPER_DRAW };

constexpr int SUPER_DRAW_PIECES = 10;

// In percent. A lottery has three qualities; the rest of the draws give its lowest.
constexpr double BEST_CHANCE = 6;
constexpr double MIDDLE_CHANCE = 30;
constexpr double EXTRA_ATTRIBUTE_CHANCE = 35;

constexpr std::array EXTRA_ATTRIBUTES{
    ADD_ATTACK, ADD_LIFE, ADD_ERUPT, ADD_BLOCK, ADD_CRITICAL_DAMAGE, ADD_REDUCE_CRITICAL_DAMAGE};
/// In hundredths, for each step of quality.
constexpr int LEAST_EXTRA_VALUE = 20;
constexpr int MOST_EXTRA_VALUE = 60;

EquipLottery readLottery(Context& context) {
    const auto lottery = EquipLottery{context.request().readUnsignedByte()};
    // The cast takes any byte, so the range is tested before the value chooses a price or a status
    // key.
    require(lottery >= EquipLottery::Low && lottery <= EquipLottery::High, Result::NotFound);
    return lottery;
}

EquipQuality rollQuality(Dice& dice, EquipLottery lottery) {
    const double roll = dice.fraction() * 100;
    // A roll of 5 gives the best quality, 20 the middle one, and 36 or more the lowest.
    const int steps = roll < BEST_CHANCE ? 2 : roll < BEST_CHANCE + MIDDLE_CHANCE ? 1 : 0;
    // Relies on each lottery having the same number as its lowest quality.
    return static_cast<EquipQuality>(static_cast<int>(lottery) + steps);
}

void drawPiece(Context& context, EquipQuality quality) {
    // Tested again for each piece, so a draw of ten needs ten free places.
    require(std::ssize(context.peek<Equipment>().spare) < EQUIPMENT_BAG_CAPACITY, Result::EquipmentBagFull);
    std::vector<const EquipRow*> rows;
    for (const EquipRow& row : context.tables().equip_config) {
        if (row.quality == quality) {
            rows.push_back(&row);
        }
    }
    Dice& dice = context.dice();
    const EquipRow& row = *dice.pick(rows);
    Piece& piece = addPiece(context, row.sid);
    // The table's coefficient is in whole units: 1.25 makes 125 the upper bound of the growth.
    piece.extraGrowth = dice.between(0, static_cast<int>(std::lround(row.maxCoefficient * 100)));
    if (quality >= EQUIP_QUALITY_BLUE && dice.chance(EXTRA_ATTRIBUTE_CHANCE)) {
        piece.extraAttribute = dice.pick(EXTRA_ATTRIBUTES);
        // At quality 3 a roll of 40 stores 120, which counts as 1.2.
        piece.extraValue = quality * dice.between(LEAST_EXTRA_VALUE, MOST_EXTRA_VALUE);
    }
    writePiece(context.reply(), piece);
}

void drawFrom(Context& context, EquipLottery lottery, int count = 1) {
    for (; count > 0; --count) {
        drawPiece(context, rollQuality(context.dice(), lottery));
    }
}

void announceDraw(Context& context, EquipLottery lottery, int count = 1) {
    context.announce({DeedKind::DrewEquipment, static_cast<int>(lottery), count});
}

void drawFree(Context& context) {
    const EquipLottery lottery = readLottery(context);
    const StatusKey lastFree = lotteryDateKey(lottery);
    // The slack admits a client whose clock runs a little ahead of the server's.
    require(context.now() + CLOCK_SLACK >= Timestamp{statusOf(context, lastFree)} + lotteryCooldown(lottery),
            Result::NotYet);
    context.bookedByClient([&] { setStatus(context, lastFree, context.now()); });
    drawFrom(context, lottery);
    announceDraw(context, lottery);
}

void drawPaid(Context& context) {
    const EquipLottery lottery = readLottery(context);
    pay(context, {.diamonds = lotteryPrice(lottery)});
    drawFrom(context, lottery);
    announceDraw(context, lottery);
}

/// The first piece, which the client shows as special, is of the best quality for certain.
void drawSuper(Context& context) {
    pay(context, {.diamonds = SUPER_LOTTERY_PRICE});
    drawPiece(context, EQUIP_QUALITY_ORANGE);
    drawFrom(context, EquipLottery::High, SUPER_DRAW_PIECES - 1);
    announceDraw(context, EquipLottery::High, SUPER_DRAW_PIECES);
}

} // namespace

void addLotteryRules(Rules& rules) {
    rules.on(Port::Equipment, FREE_DRAW, drawFree);
    rules.on(Port::Equipment, PAID_DRAW, drawPaid);
    rules.on(Port::Equipment, SUPER_DRAW, drawSuper);
}

} // namespace ironshoal::server
