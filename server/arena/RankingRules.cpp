#include "server/Domains.h"

#include "server/alliance/Alliance.h"
#include "server/core/Rules.h"
#include "server/player/Directory.h"

namespace ironshoal::server {
namespace {

enum Board { FIGHT_VALUE = 1, STARS, HONOUR };

/// A board lists no more than these, but tells everyone their own place.
constexpr int LISTED_PLACES = 100;

void tellPage(Context& context, Board board, int Card::*score) {
    const int first = context.request().readUnsignedByte();
    const int wanted = context.request().readUnsignedByte();
    require(first >= 1);

    std::vector<Card> cards;
    for (const int id : allCommanders(context)) {
        cards.push_back(cardOf(context, id));
    }
    std::ranges::stable_sort(cards, std::greater(), score);

    const int count = std::clamp(LISTED_PLACES - first + 1, 0, wanted);
    ByteBuffer& out = context.reply();
    out.writeShort(std::ranges::find(cards, context.id(), &Card::id) - cards.begin() + 1).writeByte(count);
    for (int place = first; place < first + count; ++place) {
        const Card& card = cards.at(place - 1);
        out.writeByte(place).writeShort(0).writeInt(card.id).writeUTF(card.name).writeShort(card.level);
        out.writeUTF(allianceNameOf(context.as(card.id)));
        if (board == STARS) {
            out.writeShort(card.*score);
        } else {
            out.writeInt(card.*score);
        }
    }
    out.writeBoolean(first + count > LISTED_PLACES);
}

} // namespace

void addRankingRules(Rules& rules) {
    rules.on(Port::Ranking, FIGHT_VALUE, [](Context& context) { tellPage(context, FIGHT_VALUE, &Card::power); });
    rules.on(Port::Ranking, STARS, [](Context& context) { tellPage(context, STARS, &Card::stars); });
    rules.on(Port::Ranking, HONOUR, [](Context& context) { tellPage(context, HONOUR, &Card::attackGlory); });
}

} // namespace ironshoal::server
