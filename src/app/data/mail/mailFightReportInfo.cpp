/*
 * Decodes a battle or arena report from a buffer and words it for display. bytesRead takes the
 * fields in wire order and ends with viewAs, which derives camp and result from attackId and
 * baseresult. The result and honour texts are chosen from these two, so they fit only once a
 * viewer has been set. setPlayerclubID runs viewAs again for another player.
 */
#include "app/data/mail/mailFightReportInfo.h"

#include "app/config/GameTables.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"
#include "framework/xml/Literal.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

constexpr int TEXT_DEFENCE_HONOUR = 1162;
constexpr int TEXT_ATTACK = 2072;
constexpr int TEXT_ATTACKED_BY = 2073;
constexpr int TEXT_ATTACK_HONOUR = 2077;
constexpr int TEXT_ATTACK_WON = 2078;
constexpr int TEXT_ATTACK_LOST = 2079;
constexpr int TEXT_DEFENCE_WON = 2080;
constexpr int TEXT_DEFENCE_LOST = 2081;
constexpr int TEXT_SPIED_ON = 2302;
constexpr int TEXT_FLEET_TURNED_BACK = 2383;
constexpr int TEXT_ARENA_CHALLENGE = 2428;
constexpr int TEXT_ARENA_CHALLENGED_BY = 2429;

// Turns a cell counted from 0 into the number the player sees: 0 becomes 1, and 299 becomes 300.
int readShownCoordinate(ByteBuffer& data) {
    return data.readUnsignedShort() + 1;
}

std::vector<MechaLoss> readLosses(ByteBuffer& data) {
    std::vector<MechaLoss> losses;
    for (int left = data.readUnsignedByte(); left > 0; --left) {
        const MechaRow* mecha = gameTables().mecha_config.find(data.readUnsignedShort());
        // Read even when the table lacks the kind, because the entry takes up these bytes either
        // way; skipping them would shift every later read.
        const int count = data.readInt();
        if (mecha) {
            losses.push_back({display::trans(mecha->name), count});
        }
    }
    return losses;
}

std::string withAlliance(const std::string& name, const std::string& alliance) {
    return literal(alliance.empty() ? name : fmt::format("{}({})", name, alliance));
}

} // namespace

void mailFightReportInfo::bytesRead(ByteBuffer& buffer) {
    id = buffer.readInt();
    type = static_cast<FightReportType>(buffer.readUnsignedByte());
    state = static_cast<MailState>(buffer.readUnsignedByte());

    fightName = buffer.readUTF();
    fightUnion = buffer.readUTF();
    fightX = readShownCoordinate(buffer);
    fightY = readShownCoordinate(buffer);

    attackId = buffer.readInt();
    attackName = buffer.readUTF();
    attackUnion = buffer.readUTF();
    attackX = readShownCoordinate(buffer);
    attackY = readShownCoordinate(buffer);

    defendId = buffer.readInt();
    defendName = buffer.readUTF();
    defendUnion = buffer.readUTF();
    defendX = readShownCoordinate(buffer);
    defendY = readShownCoordinate(buffer);

    time = buffer.readInt();
    baseresult = buffer.readUnsignedByte() == 1 ? FightResult::Won : FightResult::Lost;
    honor = buffer.readShort();
    defhonor = buffer.readShort();
    // The award's bytes follow only after a 1; with any other value the resources come next.
    if (buffer.readUnsignedByte() == 1) {
        award.emplace().bytesRead(buffer);
    }
    for (const Resource kind : ALL_RESOURCES) {
        resource[kind] = buffer.readInt();
    }
    atthurt = readLosses(buffer);
    defhurt = readLosses(buffer);
    isLogFight = buffer.readUnsignedByte() == 1;
    // Has to come after attackId and baseresult are read, since the view is worked out from both.
    viewAs(Player::getInstance().id());
}

// Call this after bytesRead, which turns the report back to the local player.
void mailFightReportInfo::setPlayerclubID(int playerId) {
    playerclubID = playerId;
    viewAs(playerId);
}

void mailFightReportInfo::viewAs(int playerId) {
    // Whoever is not the attacker counts as the defender, even a player who took no part.
    camp = attackId == playerId ? FightCamp::Attacker : FightCamp::Defender;
    // baseresult speaks for the attacker, so the defender's outcome is its reverse: with Lost, the
    // attacker compares true with false and gets Lost, while the defender compares false with
    // false and gets Won.
    result = attacked() == (baseresult == FightResult::Won) ? FightResult::Won : FightResult::Lost;
}

std::string mailFightReportInfo::getFightTitle() const {
    switch (type) {
    case FightReportType::BaseBattle:
    case FightReportType::IslandBattle:
        return attacked() ? display::trans(TEXT_ATTACK) + withAlliance(defendName, defendUnion)
                          : display::trans(TEXT_ATTACKED_BY, withAlliance(attackName, attackUnion));
    case FightReportType::TargetGone:
    case FightReportType::TargetProtected: return display::trans(TEXT_FLEET_TURNED_BACK);
    case FightReportType::ArenaAttack: return display::trans(TEXT_ARENA_CHALLENGE, literal(defendName));
    case FightReportType::ArenaDefence: return display::trans(TEXT_ARENA_CHALLENGED_BY, literal(attackName));
    // Spy entries end up here, as does a type byte outside the enum.
    default: return display::trans(TEXT_SPIED_ON, literal(name));
    }
}

std::string mailFightReportInfo::getResult() const {
    const bool won = result == FightResult::Won;
    if (attacked() || type == FightReportType::ArenaAttack) {
        return display::trans(won ? TEXT_ATTACK_WON : TEXT_ATTACK_LOST);
    }
    return display::trans(won ? TEXT_DEFENCE_WON : TEXT_DEFENCE_LOST);
}

std::string mailFightReportInfo::getFightPositionString() const {
    return fmt::format("{}({},{})", literal(fightName), fightX, fightY);
}

std::string mailFightReportInfo::getHonorName() const {
    return display::trans(attacked() ? TEXT_ATTACK_HONOUR : TEXT_DEFENCE_HONOUR);
}

} // namespace ironshoal
