/*
 * Wraps one row of the rank table, translating its name and measuring the player against the three
 * amounts it demands.
 */
#include "app/data/player/MilitaryRank.h"

#include "app/config/GameTables.h"
#include "app/config/IconFolders.h"
#include "app/data/bundle/BundleList.h"
#include "app/data/player/Player.h"
#include "framework/Language.h"

namespace ironshoal {

// The rank keeps a reference into the table, not a copy, so the table must outlive it.
MilitaryRank::MilitaryRank(int sid) : row(gameTables().militaryrank_config.at(sid)) {}

std::string MilitaryRank::getName() const {
    return display::trans(row.name);
}

std::string MilitaryRank::getIcon() const {
    return militaryRankIconPath(row.icon);
}

bool MilitaryRank::checkCanLevelup() const {
    const Player& player = Player::getInstance();
    return player.bundle().getPropCount(ITEM_HONOUR_MEDAL) >= row.medal && player.defandGlory() >= row.defendGlory &&
           player.level() >= row.playerlevel;
}

} // namespace ironshoal
