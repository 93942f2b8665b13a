#include "server/Domains.h"

#include "server/core/Rules.h"
#include "server/player/Assets.h"
#include "server/player/Profile.h"

namespace ironshoal::server {
namespace {

/// Typed into the chat in debug mode as "gm:" with the command and its numbers.
enum OperatorCommand {
    GIVE_DIAMONDS = 1,   ///< The amount.
    GIVE_RESOURCES = 2,  ///< The amount of each.
    GIVE_ITEM = 3,       ///< The sid and the count.
    GIVE_MECHAS = 4,     ///< The sid and the count.
    GIVE_EXPERIENCE = 5, ///< The amount.
    GIVE_ENERGY = 6,     ///< The amount.
    SEND_AWAY = 7,       ///< A commander's id.
    SEND_TO_UPDATE = 8,  ///< Everyone.
};

SidCount readCounted(ByteBuffer& in) {
    return {in.readInt(), in.readInt()};
}

Assets readGift(OperatorCommand command, ByteBuffer& in) {
    switch (command) {
    case GIVE_DIAMONDS: return {.diamonds = in.readInt()};
    case GIVE_RESOURCES: return {.resources = ResourceAmounts{1, 1, 1, 1, 1} * in.readInt()};
    case GIVE_ITEM: return {.items = {readCounted(in)}};
    case GIVE_MECHAS: return {.mechas = {readCounted(in)}};
    case GIVE_EXPERIENCE: return {.experience = in.readInt()};
    default: return {.energy = in.readInt()};
    }
}

void obey(Context& context, OperatorCommand command) {
    require(context.peek<Profile>().isOperator, Result::NoRight);
    // A person types these, so a missing number is a slip and no breach of the protocol.
    const std::size_t numbers = command == GIVE_ITEM || command == GIVE_MECHAS ? 2 : 1;
    require(context.request().remaining() >= numbers * sizeof(std::int32_t));
    if (command == SEND_AWAY) {
        context.as(context.request().readInt()).dismiss(Dismissal::ByOperator);
    } else if (command == SEND_TO_UPDATE) {
        for (const int id : context.onlineCommanders()) {
            context.as(id).dismiss(Dismissal::Updated);
        }
    } else {
        grant(context, readGift(command, context.request()));
    }
}

} // namespace

void addOperatorRules(Rules& rules) {
    for (int command = GIVE_DIAMONDS; command <= SEND_TO_UPDATE; ++command) {
        rules.on(Port::Operator, command,
                 [command](Context& context) { obey(context, static_cast<OperatorCommand>(command)); });
    }
}

} // namespace ironshoal::server
