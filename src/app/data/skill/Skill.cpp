/*
 * Produces the texts of a skill and its form in a request. Texts are looked up by id and filled
 * with the present level.
 */
#include "app/data/skill/Skill.h"

#include "app/config/IconFolders.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "base/ByteBuffer.h"
#include "framework/Language.h"

namespace ironshoal {
namespace {

constexpr int TEXT_TIP_HEAD = 10000;
// Each condition has one text for unmet and one for met, and getTipsdesc picks between them.
constexpr int TEXT_LEVEL_SHORT = 10001;
constexpr int TEXT_LEVEL_MET = 10002;
constexpr int TEXT_MEDALS_SHORT = 10003;
constexpr int TEXT_MEDALS_MET = 10004;

} // namespace

std::string Skill::getName() const {
    return display::trans(row.name);
}

std::string Skill::getDesc() const {
    return display::trans(row.desc, level);
}

std::string Skill::getIcon() const {
    return iconPath(row.icon);
}

std::string Skill::getTipsdesc() const {
    const Player& player = Player::getInstance();
    // The next level needs a player level and a number of medals that both equal level + 1: a
    // skill at level 4 needs player level 5 and 5 medals.
    const bool hasLevel = level + 1 <= player.level();
    const bool hasMedals = getMedalCost() <= player.bundle().getPropCount(ITEM_SKILL_MEDAL);
    return display::trans(TEXT_TIP_HEAD, getName(), level) + display::trans(row.tipdesc) +
           display::trans(hasLevel ? TEXT_LEVEL_MET : TEXT_LEVEL_SHORT, level + 1) +
           display::trans(hasMedals ? TEXT_MEDALS_MET : TEXT_MEDALS_SHORT, getMedalCost());
}

void Skill::byteWrite(ByteBuffer& data) const {
    // Only the sid is written, as two bytes; the level is not sent.
    data.writeShort(sid);
}

} // namespace ironshoal
